/*
 * Holds the moves that longer errands are made of: waiting, pressing, closing screens, opening
 * applications and getting into buildings. wait and waitUntil run the game in short glances and
 * close popups in between, and press builds on them. goOut closes screens until none is left,
 * walkTo starts from there, and enter adds the visit at the door. Failures are thrown as
 * DriverError; only walkTo catches them, to try again.
 */
#include "player/Player.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/Records.h"
#include "tutorial/Reach.h"
#include "world/BuildObject.h"

#include <algorithm>

namespace game {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kPressLimitSeconds = 20;
constexpr double kSlideLimitSeconds = 5;
constexpr int kMostNestedScreens = 12;
constexpr int kWalkAttempts = 4;
constexpr float kStepFromDoor = 3.5f;
constexpr float kHungryBelow = 50;

// From the topmost down.
constexpr const char* kPopupButtons[] = {"AdCard/button_close", "button_closeReward", "button_closeInfo"};

bool phoneIsAtRest() {
    return gameUI().mode_open_mobile_menu == GameUI::kAtRest && gameUI().mode_open_mobile_panel == GameUI::kAtRest;
}

bool isIndoors() {
    return avatar().mode_visible != modeVisiblePlayer::none;
}

bool standsAt(const std::string& idBuild) {
    return avatar().current_buildObject && avatar().current_buildObject->idBuild == idBuild;
}

} // namespace

void Player::createHero(sex gender) {
    // The arrow is pressed for a female hero only, so the screen must start out on the other
    // choice.
    if (gender == sex::female)
        game.tap("button_Gender_Right");
    game.tap("enteredName");
    game.type(gender == sex::female ? "Maya" : "Alex");
    game.tap("button_Begin");
    waitUntil(hasAvatar, "the district");
}

// Each button is tested after the one above it has been dealt with, so one pass can clear a whole
// pile.
void Player::closePopups() {
    for (const char* button : kPopupButtons)
        if (canPress(button))
            game.tap(button);
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what, double limitSeconds) {
    // Popups are closed before each test, and the condition is tested at least once, even with a
    // limit of zero. Only the glances count towards the limit: 5 seconds are about 25 of them.
    for (double waited = 0; closePopups(), !condition(); waited += kGlanceSeconds) {
        if (waited >= limitSeconds)
            throw DriverError(format("waited {} s in vain for {}", limitSeconds, what));
        game.wait(kGlanceSeconds);
    }
}

void Player::wait(double seconds) {
    for (; seconds > 0; seconds -= kGlanceSeconds) {
        // The last slice is cut short: 0.5 seconds run as 0.2, 0.2 and 0.1.
        game.wait(std::min(seconds, kGlanceSeconds));
        closePopups();
    }
}

// Does not throw when the limit passes: the tap is tried all the same, and game.tap has to deal
// with the obstacle.
void Player::press(const std::string& target) {
    closePopups();
    for (double waited = 0; waited < kPressLimitSeconds && !canPress(target); waited += kGlanceSeconds)
        wait(kGlanceSeconds);
    game.tap(target);
}

bool Player::closeScreen() {
    waitUntil(phoneIsAtRest, "the phone to stop sliding", kSlideLimitSeconds);
    GameObject* button = findCloseButton();
    if (button)
        game.tap(*button);
    return button != nullptr;
}

// An open phone is used as it is. Otherwise its button must be within reach, which may take
// leaving the place and, if the button is still absent, moving off from the door.
void Player::openApplication(const std::string& key) {
    if (!game.find("Panel_MobileMenu")) {
        if (!canPress("Button_MobileMenu")) {
            goOut();
            if (!game.find("Button_MobileMenu"))
                stepAwayFromDoor();
        }
        press("Button_MobileMenu");
    }
    press("List_" + key);
    waitUntil(phoneIsAtRest, "the application to slide in", kSlideLimitSeconds);
}

// Measures the straight distance to where the building opens. Of equally near ones the first met
// wins; the id is empty when the town has none of that type.
std::string Player::nearest(typeBuilds type) {
    std::string found;
    float least = std::numeric_limits<float>::max();
    for (const auto& [id, building] : sceneData().dict_builds) {
        const float distance = glm::distance(building->effect_open_pos, avatar().object().position());
        if (building->typeBuild == type && distance < least) {
            least = distance;
            found = id;
        }
    }
    return found;
}

std::string Player::home() {
    // A damaged save may hold a home that stands nowhere in the town.
    for (const auto& [id, home] : playerData().realty)
        if (sceneData().dict_builds.contains(id))
            return id;
    return "";
}

void Player::recoverInHospital() {
    // Below 50 energy, what restores energy counts; from there on, mood gained times duration.
    const Worth healing = [](const ActionMyPlayer& action) {
        return playerData().energy < kHungryBelow ? action.energy : action.emotions * action.time;
    };
    while (playerData().health < PlayerData::kFullNeed)
        if ((playerData().food >= kHungryBelow || !eat()) && !doBestAction(healing))
            throw DriverError("nothing can be done in the hospital");
}

void Player::goOut() {
    if (isInside(typeBuilds::hospital) && game.find("contentActions"))
        recoverInHospital();
    // Twelve screens may close; a thirteenth means that they keep coming back.
    for (int closed = 0; closeScreen(); ++closed)
        if (closed == kMostNestedScreens)
            throw DriverError("the screens do not close");
    if (isIndoors())
        throw DriverError("nothing on the screen leads out");
}

void Player::stepAwayFromDoor() {
    if (const BuildObject* door = avatar().current_buildObject)
        game.walkTo(door->object().position() - kForward * kStepFromDoor);
}

void Player::walkTo(const std::string& idBuild) {
    // A popup, or the ambulance, may break a walk off.
    for (int attempt = 1;; ++attempt) {
        goOut();
        try {
            // goOut may leave the avatar at this very door, and then no walk is needed.
            if (!standsAt(idBuild))
                game.walk(idBuild);
            return waitUntil([&] { return standsAt(idBuild); }, "the door of " + idBuild, kSlideLimitSeconds);
        } catch (const DriverError&) {
            // The last of the four attempts passes its error on to the caller.
            if (attempt == kWalkAttempts)
                throw;
        }
    }
}

void Player::enter(const std::string& idBuild) {
    const GameUI& hud = gameUI();
    // Being inside is not enough: with the goods panel, another tab or the phone open, the avatar
    // goes out and comes in again, which brings back the visitor's list.
    const bool visiting = hud.typePlacePanel == GameUI::kTabActions && !hud.panel_HomeGoods->activeSelf();
    if (isIndoors() && isInside(idBuild) && visiting && !hud.tr_mobilePanel)
        return;
    walkTo(idBuild);
    press("Button_Visit");
    if (!isIndoors())
        throw DriverError(format("{} did not let the avatar in", idBuild));
}

} // namespace game
