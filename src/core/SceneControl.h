#pragma once

#include "core/Hub.h"
#include "data/Enums.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Light;
}

namespace game {

class AdsManager;
class BuildObject;
class DailyGiftManager;
class Human;
class LoadManager;
class LocalizationManager;
class LocationManager;
class ManagerJoystick;
class RatingManager;
class TaskManager;
class TutorialManager;
class VisibilityManager;
struct ActionMyPlayer;

// The hub of the game, alive for the whole run; reach it with `hub()`. It holds the references through which the
// components find each other, runs the game clock with the needs, the running action and the timed events, and
// switches the cameras and lights of the place that the player is in.
class SceneControl final : public Component {
public:
    enum class Lights { followClock, night, day };

    Ref<SoundManager> soundManager;
    Ref<AdsManager> adsManager;
    Ref<GameUI> gameUI;
    Ref<SceneData> sceneData;
    Ref<LoadManager> loadManager;
    Ref<RatingManager> ratingManager;
    Ref<TaskManager> taskManager;
    Ref<TutorialManager> tutorialManager;
    Ref<LocalizationManager> locManager;
    Ref<DailyGiftManager> dailyGiftManager;
    Ref<ManagerJoystick> managerJoystick;
    Ref<VisibilityManager> visibilityManager;
    // These two exist only in a district.
    Ref<LocationManager> locationManager;
    Ref<MyPlayer> myPlayer;

    Ref<GameObject> camera_main;
    Ref<GameObject> camera_minimap_navigation;
    Ref<GameObject> camera_minimap_game;
    Ref<GameObject> camera_boutique;
    Ref<GameObject> camera_beauty_salon;
    Ref<GameObject> camera_dialog;
    Ref<GameObject> light_sun;
    Ref<GameObject> light_boutique;
    Ref<GameObject> light_beauty_salon;
    // These light the models shown in lists.
    Ref<Light> light_items_UI_1;
    Ref<Light> light_items_UI_2;

    // The avatar's parent in the street.
    Ref<GameObject> pointMyPlayer;
    Ref<GameObject> pointPlayerButik;
    Ref<GameObject> pointPlayerBarbershop;
    // The dealership's display.
    Ref<GameObject> pointCarDealership;
    // Where the travel screen shows the player's own car.
    Ref<GameObject> pointChoosedCar;
    Ref<GameObject> point_dialog_player;
    Ref<GameObject> point_dialog_human;
    // Follows the player from door to door, and with it the spots for the cars parked at that building.
    Ref<GameObject> pointParking;
    std::vector<Ref<GameObject>> list_carPoints;

    // The running action, or the row that opened a sub-list.
    std::shared_ptr<ActionMyPlayer> selectedAction;
    // The person the player is talking to.
    Ref<Human> choosedHuman;
    ModeGameScene modeGameScene = ModeGameScene::none;
    modeGame mode = modeGame::none;
    TypePlace type_place = TypePlace::main;
    // Game minutes per real second.
    float speedTime = 1;

    SceneControl();

    // The hub of this run, or null before the start-up scene is built.
    static SceneControl* find();

    // Saves, when there is an avatar.
    void SaveAllData();
    // After `wait` seconds, starts the tutorial of a new game or shows the step at which it was left.
    Routine startTutorial(float wait, bool newGame);
    // The main menu or the pause menu is open.
    bool menuOpen() const;

    // Puts the avatar into a building through the paying visit, while `timeWay` game minutes pass.
    void movePlayerInThePlace(BuildObject& choosedPlace, float timeWay);
    // No action runs any more, and the clock is back at its resting speed.
    void clearAction();
    // Cancels a running pastime of four hours or more, such as sleep.
    void interruptLongAction();
    // With `perSecond`, one game minute of the needs and the status layers; then the need sliders.
    void updateIndicators(bool perSecond);

    // Following the clock, the lights switch only at dusk and at dawn, unless `checkAgain` asks for the present state.
    void checkLightInCity(Lights enableLight = Lights::followClock, bool checkAgain = true);
    // After the player entered or left a building.
    void update_visible_place();
    void update_visible_camera();
    void updateCarsOnThePoints();

    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    void timer();
    void time_action();
    void updateDayTimer();
    void updateAction();
    void events();
    void events_UI();
};

} // namespace game
