#include "scenes/items/Items.h"

#include "data/DataGame.h"
#include "data/Items.h"
#include "platform/model/Models.h"
#include "platform/scene/GameObject.h"
#include "world/CarObject.h"

namespace game::Items {
namespace {

// A card is looked at along +z, and each model carries its own tilt and turn for one who stands in front of it.
constexpr Vec3 kFacingTheViewer{0, 180, 0};

// Named, so that a lost file is an error at launch and not a row of empty cards.
constexpr const char* kItemFiles[] = {"arcade", "books", "dishes", "drinks", "groceries", "home", "sport", "work"};

} // namespace

std::vector<Ref<GameObject>> createItemTemplates() {
    std::vector<Ref<GameObject>> templates;
    for (const char* file : kItemFiles) {
        const std::string path = format("items/{}.model", file);
        const std::vector<std::string> names = Models::namesIn(path);
        if (names.empty())
            throw ModelError(path + ": the file is missing or holds no model");
        for (const std::string& name : names)
            templates.emplace_back(Models::createTemplate(name))->setLocalEuler(kFacingTheViewer);
    }
    return templates;
}

std::vector<Ref<GameObject>> createCarTemplates() {
    // The rest of the catalogue is not loaded until a district starts.
    DataGame_Fill::loadCars();
    std::vector<Ref<GameObject>> templates;
    for (const auto& [id, car] : DataGame::dict_Cars) {
        if (!car->forSale)
            continue;
        auto& marker = templates.emplace_back(Models::createTemplate(id))->add<CarObject>();
        marker.id = id;
        marker.car_data = car;
    }
    return templates;
}

} // namespace game::Items
