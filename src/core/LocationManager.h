#pragma once

#include "core/Hub.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Light;
class Terrain;
} // namespace platform

namespace game {

// The manager of one district scene. It creates the avatar, plays the train ride of a new game, starts the tutorial,
// keeps the avatar's position in the record and saves every two minutes.
class LocationManager final : public Component {
public:
    // The tags of a street light, and of what is drawn only at night.
    static constexpr char kLampTag[] = "Light";
    static constexpr char kNightTag[] = "WindowLight";

    // Set in the scene.
    Ref<GameObject> point_Start;
    Ref<GameObject> point_StartTrain;
    Ref<GameObject> point_FinishTrain;
    // The ride takes it `introRideLength()` down its parent's z axis, from `point_StartTrain` to `point_FinishTrain`.
    Ref<GameObject> object_train;
    Ref<GameObject> camera_train;
    Ref<Terrain> terrain_;

    // Found at creation: the parent of the crowd's walk points, the parent of the crowd, the street lights.
    Ref<GameObject> object_roadForHumans;
    Ref<GameObject> object_humans;
    std::vector<Ref<Light>> list_lights;

    // How far the train travels in the intro.
    static float introRideLength();

    // The district timer's counter: a second for each of its ticks, and a share of each step of the intro.
    float time_value = 0;
    // The counter's value that ends the intro.
    float time_value_end = 0;
    // The train's step along its local z axis, and the real seconds between two steps.
    float train_speed = -0.1f;
    float time_speed = 0.01f;

    // Makes the avatar from the model of the chosen sex, in place of any earlier one.
    void createPlayer();

    void onCreate() override;
    void onStart() override { fill(); }
    void onDestroy() override;

private:
    // Starts the district.
    void fill();
    void correctRoadPosition();
    void timer();
    void startIntroScene();
    void timer_intro();
    void finishIntroScene();

    Ref<GameObject> avatar_;
    // The steps of the intro so far.
    int introSteps_ = 0;
};

} // namespace game
