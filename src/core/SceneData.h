#pragma once

#include "core/Hub.h"
#include "data/Enums.h"
#include "platform/scene/GameObject.h"

namespace game {

class BuildObject;
class Human;
struct Company;
struct structHumans;

// The registry of what the loaded district offers; reach it with `sceneData()`. It knows the buildings and their
// companies, the item and car models and the templates of people, and it makes the crowd, the contacts' people and a
// few short effects.
class SceneData final : public Component {
public:
    using Objects = std::vector<Ref<GameObject>>;

    // Templates.
    Ref<GameObject> male_object;
    Ref<GameObject> female_object;
    Ref<GameObject> mobile_object;
    Ref<GameObject> effect_inside;
    Ref<GameObject> effect_coming;
    Ref<GameObject> effect_firework;
    Ref<GameObject> effect_trackingArrow;
    Ref<GameObject> minimap_point_target_1;
    Objects list_cars;
    Objects list_humansMaleObjects;
    Objects list_humansFemaleObjects;
    Objects list_items;

    // The parents of the contacts' people and of the street crowd.
    Ref<GameObject> contacts_folder;
    Ref<GameObject> humans_folder;
    Ref<BuildObject> hospital;

    // Car models by catalogue id, item models by name.
    OrderedMap<std::string, Ref<GameObject>> dict_cars;
    OrderedMap<std::string, Ref<GameObject>> dict_items;
    OrderedMap<std::string, Ref<BuildObject>> dict_builds;
    OrderedMap<std::string, std::shared_ptr<Company>> dict_companies;
    OrderedMap<std::string, Ref<Human>> dict_humans;
    OrderedMap<std::string, Ref<GameObject>> dict_contacts;

    // The live tracking arrow, and the live glow at the door of the building that the avatar is in.
    Ref<GameObject> effectArrowTrackingObj;
    Ref<GameObject> effect_inside_object;

    void load_data_items();
    // Rebuilds the tables of buildings, companies and car models.
    void load_data_scene();

    void generateHumans();
    // Restores every saved contact as a person, or files just `newContact`.
    void addContacts(Human* newContact = nullptr);
    // The people in the contacts folder, in its order.
    std::vector<Human*> contactPeople() const;
    // Removes the people who belonged to the record played before.
    void clearContacts();

    // A `firework` or a `circle`, under `parent` or else at `position`, for `timeDel` seconds.
    void createEffect(typeEffect type, GameObject* parent, Vec3 position, float timeDel);
    // The `crystall`, until it is destroyed.
    void createEffectNoDestroy(typeEffect type, Vec3 position);
    void DestroyEffect(GameObject* effect, typeEffect type = typeEffect::none);
    // Replaces the live arrow, if there is one.
    void createTrackingArrow();

    void onLateUpdate() override;

private:
    void load_build_data(GameObject* districtObject);
    void load_cars();
    void spawnPedestrian(const GameObject& walkPoints);
    void restoreContact(const structHumans& saved);
};

} // namespace game
