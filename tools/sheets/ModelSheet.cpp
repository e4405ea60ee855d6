/*
 * Adds cells for every model that the subjects lead to, each labelled with the model's name and
 * its triangles, summed over all the mesh renderers in the object and its children.
 */
#include "Kinds.h"
#include "platform/base/Text.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace sheets {
namespace {

std::size_t triangleCount(const GameObject& object) {
    std::size_t count = 0;
    for (const MeshRenderer* renderer : object.getAllInChildren<MeshRenderer>())
        count += renderer->mesh->data().indices.size() / 3;
    return count;
}

} // namespace

void addModels(Sheet& sheet) {
    for (const std::string& subject : sheet.options().subjects) {
        std::vector<std::string> names = Models::namesIn(subject);
        // A subject with no names under it is taken as the name of a model itself.
        if (names.empty())
            names = {subject};
        for (const std::string& name : names) {
            const GameObject& model = Models::createTemplate(name, sheet.options().arguments);
            sheet.add(format("{}  {}", name, triangleCount(model)), model);
        }
    }
}

} // namespace sheets
