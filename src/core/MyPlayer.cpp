/*
 * Starts the avatar on a new or a saved record and writes that record back. `onStart` obtains
 * `player_data` first, then refreshes the world, places the avatar and dresses it. It stops early
 * in two cases: without a record it goes back to the menu, and with a model of the wrong sex it
 * has the avatar made again. When saving, position and contacts are copied from the scene into the
 * record before `SaveController` is called.
 */
#include "core/MyPlayer.h"

#include "core/GameUI.h"
#include "core/LoadManager.h"
#include "core/LocationManager.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "data/SaveController.h"
#include "panels/Panel_BuildActions.h"
#include "panels/Panel_Moving.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "services/RatingManager.h"
#include "world/BuildObject.h"
#include "world/CameraController.h"
#include "world/Human.h"

namespace game {
namespace {

constexpr float kHealthToLeaveHospital = 99;
// The stages lie beyond this x, and nothing lies below this height.
constexpr float kEdgeOfTheCity = 2500;
constexpr float kBelowTheCity = -5;

// The last test refuses a point within 0.00001 of the origin, such as the (0, 0, 0) of coordinates
// that were never filled in. The limits themselves are outside: x = 2500 fails, and so does y =
// -5.
bool inTheCity(Vec3 position) {
    return position.x < kEdgeOfTheCity && position.y > kBelowTheCity && lengthSquared(position) >= 1e-10f;
}

} // namespace

void MyPlayer::onStart() {
    findParts();
    hub().camera_main->get<CameraController>()->follow(object());
    // The catalogues come before the record, because the goals of a new game are copied from them.
    DataGame::loadData();
    sceneData().load_data_scene();
    sceneData().clearContacts();

    // `buildNewGame` sets this value to 0, so an avatar made later reads the save instead.
    if (DefaultsData::firstLaunchValue == 1)
        buildNewGame();
    else
        loadData();
    if (!player_data)
        return returnToCharacterCreation();
    if ((player_data->sex == sex::male) != maleIsChosen()) {
        // The preferences were lost, or belong to a character that never reached the save file.
        Preferences::setInt("gender", static_cast<int>(player_data->sex));
        // The new avatar runs its own `onStart`, finds the preference in agreement and goes on
        // from there, so this one does nothing more.
        return hub().locationManager->createPlayer();
    }
    setModeTestData();
    if (player_data->currentDistrictID.empty())
        player_data->currentDistrictID = LoadManager::kFirstDistrictScene;
    // A patient well enough to walk out is let out at the door, where the avatar is put.
    if (!keptInHospital() || !sceneData().hospital)
        player_data->currentBuild = nullptr;

    refreshWorld();
    setPlayerPosition();
    updateVisualFatness();
    addClothes();
    // During the train ride the avatar counts as inside a building; `finishIntroScene` sets the
    // mode back to none.
    if (DefaultsData::introMode)
        mode_visible = modeVisiblePlayer::insideInABuilding;
    if (!current_buildObject)
        updateVisiblePlayer();
    GlobalFunctions::disableShadows(object());
}

bool MyPlayer::maleIsChosen() {
    return Preferences::getInt("gender") == static_cast<int>(sex::male);
}

void MyPlayer::findParts() {
    bag = object().findDescendant("Bag");
    camera = object().findDescendant("Camera");
    footstepEffect1 = object().findDescendant("Footstep1");
    footstepEffect2 = object().findDescendant("Footstep2");
    GameObject* hand_right = object().findDescendant("Fingers.R");
    mobile_object = sceneData().mobile_object->copy(hand_right);
    camera->setActive(false);
    mobile_object->setActive(false);
    showFootsteps(false);
}

void MyPlayer::returnToCharacterCreation() {
    DefaultsData::saveUnreadable = true;
    object().destroy();
    gameUI().panel_Loading->setActive(true);
    hub().loadManager->loadScene(LoadManager::kMenuScene);
}

void MyPlayer::refreshWorld() {
    SceneControl& control = hub();
    GameUI& ui = gameUI();
    // The hub outlives the game that was played before this one.
    control.clearAction();
    control.type_place = TypePlace::main;

    ui.firstFillUI();
    sceneData().generateHumans();
    control.update_visible_place();
    control.updateCarsOnThePoints();
    control.checkLightInCity();
    ui.updateTime();
    ui.updateInfo();
    control.updateIndicators(false);
    ui.updateActions();
    ui.updateBalance();
    sceneData().addContacts();
    control.ratingManager->DownloadScores();
    ui.updateVisibleUI();
    ui.openPanelActualTasks();
}

bool MyPlayer::keptInHospital() const {
    return isInside(typeBuilds::hospital) && player_data->health < kHealthToLeaveHospital;
}

void MyPlayer::setPlayerPosition() {
    const PlayerData& player = *player_data;
    BuildObject* hospital = sceneData().hospital;
    if (hospital && keptInHospital()) {
        // A patient's saved position is passed over. The avatar is put at the door, and the panel
        // must hold the building before its action runs.
        Panel_BuildActions& door = *gameUI().panel_BuildActions->get<Panel_BuildActions>();
        door.build_obj = hospital;
        setPosition(hospital->effect_open_pos);
        return door.action_visitPlace(false, false);
    }

    const Vec3 saved{player.currentLocation_pos_x, player.currentLocation_pos_y, player.currentLocation_pos_z};
    // Coordinates count only in the district they were saved in; in another scene the avatar
    // begins at `point_Start`.
    const bool usable = player.currentDistrictID == Scenes::activeName() && inTheCity(saved);
    setPosition(usable ? saved : hub().locationManager->point_Start->position());
}

void MyPlayer::loadData() {
    // Without a save `player_data` stays null on a fresh avatar, and `onStart` acts on that.
    if (const auto saved = SaveController::loadMyPlayer()) {
        player_data = saved->player_data;
        DataGame::nameAsCatalogue(*player_data);
    }
}

void MyPlayer::saveData(bool backup_data) {
    if (!player_data)
        return;
    savePositionHero();
    // A record without its bank account is not a whole game, and would replace one on the disk.
    if (!player_data->bankData)
        return;
    Preferences::setInt("District", player_data->numberDistrict);
    Preferences::save();
    // Contacts enter the record before the write; otherwise the file would miss what changed in
    // them since the last save.
    saveAllContacts();
    SaveController::saveMyPlayer(object(), backup_data);
}

void MyPlayer::savePositionHero() {
    // A ride is paid for when it starts, so a game that is left on the way goes on at the far door.
    const BuildObject* destination = gameUI().panel_Moving->get<Panel_Moving>()->destination();
    const Vec3 position = destination ? destination->effect_open_pos : object().position();
    // Outside the city the last good position stays in the record.
    if (!inTheCity(position))
        return;
    player_data->currentLocation_pos_x = position.x;
    player_data->currentLocation_pos_y = position.y;
    player_data->currentLocation_pos_z = position.z;
}

// Each person in the folder is stored, known or not. The talker is stored only when already a
// contact, so a chat with a stranger adds nobody.
void MyPlayer::saveAllContacts() {
    saveAllContactsForDistrict(*sceneData().contacts_folder);
    // A contact on the conversation stage is away from the folder.
    if (const Human* talker = hub().choosedHuman; talker && player_data->contacts.contains(talker->id))
        save_Contacts(*talker);
}

void MyPlayer::saveAllContactsForDistrict(const GameObject& folder) {
    for (const GameObject* child : folder.childView())
        if (const Human* person = child->get<Human>())
            save_Contacts(*person);
}

void MyPlayer::save_Contacts(const Human& human) {
    // Just the `structHumans` part of the person is stored, replacing an earlier entry with that
    // id; `load_Contacts` puts the same part back.
    player_data->contacts.insert_or_assign(human.id, static_cast<const structHumans&>(human));
}

void MyPlayer::load_Contacts(Human& target, const structHumans& saved) {
    static_cast<structHumans&>(target) = saved;
}

} // namespace game
