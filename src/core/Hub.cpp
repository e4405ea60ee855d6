/*
 * Short ways to the scene's shared objects, reached through SceneControl::find() anew on each
 * call, so no pointer is kept here. Ask hasAvatar first where the player may be missing, since the
 * other functions take it for granted.
 */
#include "core/Hub.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel_Dialog.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/Records.h"

namespace game {

SceneControl& hub() {
    return *Ref<SceneControl>(SceneControl::find());
}

GameUI& gameUI() {
    return *hub().gameUI;
}

SceneData& sceneData() {
    return *hub().sceneData;
}

SoundManager& sounds() {
    return *hub().soundManager;
}

// Tests each link before using the next, so without a scene control or a player it answers false.
bool hasAvatar() {
    const SceneControl* control = SceneControl::find();
    const MyPlayer* player = control ? control->myPlayer.get() : nullptr;
    return player && player->player_data && !player->object().destroyed();
}

MyPlayer& avatar() {
    return *hub().myPlayer;
}

PlayerData& playerData() {
    const auto& record = avatar().player_data;
    if (!record)
        throw std::logic_error("the avatar has no record yet");
    return *record;
}

// Matches any building of the kind, where the overload below wants one particular id; with no
// current building both are false.
bool isInside(typeBuilds type) {
    const auto& building = playerData().currentBuild;
    return building && building->typeBuild == type;
}

bool isInside(const std::string& idBuild) {
    const auto& building = playerData().currentBuild;
    return building && building->idBuild == idBuild;
}

bool isInsideHome() {
    const auto& building = playerData().currentBuild;
    return building && building->isHome();
}

void showMessage(const std::string& text, const std::string& title) {
    gameUI().panel_dialog->updateTextInfo(text, title);
}

} // namespace game
