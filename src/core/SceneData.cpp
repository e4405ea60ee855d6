/*
 * Fills the lookup tables from the scene's buildings and the model lists. Where a key occurs
 * twice, the first entry stays.
 */
#include "core/SceneData.h"

#include "data/DataGame.h"
#include "data/Records.h"
#include "world/BuildObject.h"
#include "world/CarObject.h"

namespace game {

void SceneData::load_data_items() {
    dict_items.clear();
    for (GameObject* model : list_items)
        dict_items.try_emplace(model->name(), model);
}

void SceneData::load_data_scene() {
    dict_cars.clear();
    dict_builds.clear();
    dict_companies.clear();
    load_build_data(GameObject::find("LocationBuildings"));
    // Jobs can be attached only once the buildings have filed their companies; a job whose company
    // has no building here is passed over.
    for (const auto& [id, job] : DataGame::dict_Jobs)
        if (dict_companies.contains(job->idCompany))
            dict_companies.at(job->idCompany)->jobs.try_emplace(id, job);
    load_cars();
}

void SceneData::load_build_data(GameObject* districtObject) {
    if (!districtObject)
        return;
    for (GameObject* child : districtObject->children()) {
        BuildObject* building = child->get<BuildObject>();
        if (!building || building->idBuild.empty())
            continue;
        // Must run before `build_data` is read below.
        building->fill_data();
        dict_builds.try_emplace(building->idBuild, building);
        const auto& company = building->build_data->company;
        // The insertion succeeds only for a company's first building, so its upgrades are loaded
        // once per rebuild.
        if (company && !company->id.empty() && dict_companies.try_emplace(company->id, company).second)
            company->loadUpgrades();
    }
}

void SceneData::load_cars() {
    for (GameObject* model : list_cars)
        dict_cars.try_emplace(model->get<CarObject>()->id, model);
}

} // namespace game
