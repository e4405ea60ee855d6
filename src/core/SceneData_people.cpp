/*
 * Fills the street with random pedestrians and keeps the contacts' people in step with the
 * player's record. Both kinds are copies of the same model lists, each in its own folder and
 * table. A saved contact finds its body again through the model name that a pedestrian is given
 * when made.
 */
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/system/Random.h"
#include "world/Human.h"
#include "world/Npc_AI.h"

#include <algorithm>
#include <ranges>

namespace game {
namespace {

constexpr int kSmallestCrowd = 20;
constexpr int kLargestCrowd = 29;
// In tenths of the model's size.
constexpr int kShortestPerson = 12;
constexpr int kTallestPerson = 16;

} // namespace

void SceneData::generateHumans() {
    const LocationManager& district = *hub().locationManager;
    humans_folder = district.object_humans;
    dict_humans.clear();
    if (!humans_folder || !district.object_roadForHumans || district.object_roadForHumans->childCount() == 0)
        return;
    humans_folder->destroyChildren();
    // The upper bound is exclusive, hence the 1 added: 20 to 29 people.
    for (int count = Random::range(kSmallestCrowd, kLargestCrowd + 1); count > 0; --count)
        spawnPedestrian(*district.object_roadForHumans);
}

void SceneData::spawnPedestrian(const GameObject& walkPoints) {
    const bool woman = Random::range(0, 2) == 1;
    const GameObject& model = *Random::pick(woman ? list_humansFemaleObjects : list_humansMaleObjects);
    GameObject& body = model.copyAt(Npc_AI::pickPlace(walkPoints), model.rotation(), humans_folder);
    // A draw of 12 to 16 divided by 10 gives a scale of 1.2 to 1.6.
    body.setLocalScale(kOne * (float(Random::range(kShortestPerson, kTallestPerson + 1)) / 10));
    body.setName(GlobalFunctions::getRandomID("Human"));

    Human& person = *body.get<Human>();
    // Object name, id and table key are all the same string.
    person.id = body.name();
    person.idModel = model.name();
    person.numberDistrict = 1;
    person.sex = woman ? sex::female : sex::male;
    person.generateData(false);
    person.generateInterests();
    dict_humans.try_emplace(person.id, person);
    GlobalFunctions::disableShadows(body);
}

// A new contact must already be in the player's record, or nothing happens. The living person is
// then moved to the folder, not copied.
void SceneData::addContacts(Human* newContact) {
    const auto& saved = playerData().contacts;
    if (!newContact) {
        for (const auto& [id, contact] : saved)
            if (!dict_contacts.contains(id))
                restoreContact(contact);
    } else if (saved.contains(newContact->id)) {
        newContact->object().setParent(contacts_folder);
        dict_contacts.insert_or_assign(newContact->id, newContact->object());
    }
}

void SceneData::restoreContact(const structHumans& saved) {
    // Searched from the end, so the last of several models with one name is taken.
    const auto models = std::views::reverse(saved.sex == sex::male ? list_humansMaleObjects : list_humansFemaleObjects);
    const auto model = std::ranges::find(models, saved.idModel, [](GameObject* each) { return each->name(); });
    // Without its model a contact gets no person, but its saved record stays.
    if (model == models.end())
        return;

    GameObject& body = (*model)->copy(contacts_folder);
    body.setName(saved.id);
    Human& person = *body.get<Human>();
    MyPlayer::load_Contacts(person, saved);
    // Set after loading, so that a contact comes back sober whatever was saved.
    person.intox = 0;
    person.generateData(true);
    body.setActive(false);
    dict_contacts.try_emplace(saved.id, body);
}

std::vector<Human*> SceneData::contactPeople() const {
    std::vector<Human*> people;
    for (GameObject* child : contacts_folder->childView())
        if (Human* person = child->get<Human>())
            people.push_back(person);
    return people;
}

void SceneData::clearContacts() {
    // Folder and table are emptied together: an id left in the table would make `addContacts` skip
    // that contact in the next record.
    contacts_folder->destroyChildren();
    dict_contacts.clear();
    // Whoever was left on the conversation stage.
    if (Human* talker = std::exchange(hub().choosedHuman, nullptr))
        talker->object().destroy();
}

} // namespace game
