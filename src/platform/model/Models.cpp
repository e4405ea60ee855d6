/*
 * Makes scene objects from the node trees of one shared library. Each call asks the library for
 * the tree that belongs to a name and its arguments; create and createTemplate then copy it into
 * objects through fill, while the meshes stay shared by pointer.
 */
#include "platform/model/Models.h"

#include "platform/model/Library.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace platform::Models {
namespace {

// Assets never change, so one library serves every run of the engine.
model::Library& library() {
    static model::Library assets(model::Library::assetFiles());
    return assets;
}

// Sets up the mesh and the children, level by level. The object's own name and place are the
// caller's business, so those of the root node are not applied.
void fill(GameObject& object, const model::Node& node) {
    if (node.mesh)
        object.add<MeshRenderer>(node.mesh);
    for (const model::Node& childNode : node.children) {
        GameObject& child = object.addChild(childNode.name);
        child.setTag(childNode.tag);
        child.setActive(!childNode.hidden);
        child.setLocalPosition(childNode.position);
        child.setLocalRotation(childNode.rotation);
        child.setLocalScale(childNode.scale);
        fill(child, childNode);
    }
}

} // namespace

bool exists(std::string_view name) {
    return library().has(name);
}

std::vector<std::string> namesIn(std::string_view fileOrFolder) {
    return library().namesIn(fileOrFolder);
}

GameObject& create(std::string_view name, GameObject* parent, const ModelArguments& arguments) {
    // Asked for before the object is made, so that a ModelError thrown here leaves no empty object
    // behind.
    const model::Node& nodes = library().nodes(name, arguments);
    GameObject& root = GameObject::create(nodes.name, parent);
    fill(root, nodes);
    return root;
}

GameObject& createTemplate(std::string_view name, const ModelArguments& arguments) {
    const model::Node& nodes = library().nodes(name, arguments);
    GameObject& root = GameObject::createTemplate(nodes.name);
    fill(root, nodes);
    return root;
}

MeshPtr mesh(std::string_view name, const ModelArguments& arguments) {
    // Only the root's own mesh; shapes inside nodes belong to the children.
    return library().nodes(name, arguments).mesh;
}

} // namespace platform::Models
