#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

#include <map>
#include <optional>

namespace platform {

// The state behind objects, components, time and scenes for one run of the engine. Private to the platform's core.
class World {
public:
    enum Update : std::uint8_t { kFixed, kRegular, kLate, kRealTime, kUpdateKinds };

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();

    // The steps of a frame, in their order.
    void beginFrame();
    void runStarts();
    void runUpdates(Update kind);
    void runDueCalls();
    void endFrame();

    // Calls `notify` on every component whose object is active.
    void broadcast(const std::function<void(Component&)>& notify);

    // Puts a component that has just begun to run in line for its start or its updates.
    void enlist(Component& component);
    void beginLoad(const std::string& name, bool gradually);

    struct Load {
        std::string name;
        Scenes::Steps steps;
        std::size_t stepsDone = 0;
        bool gradually = false;
    };

    Scheduler scheduler;
    std::int64_t frameCount = 0;
    bool frozen = false;

    std::vector<GameObject*> roots;
    std::vector<GameObject*> templates;
    // Out of the hierarchy, waiting for the end of the frame.
    std::vector<GameObject*> doomed;

    std::map<std::string, std::function<Scenes::Steps()>> scenePlans;
    std::optional<Load> load;
    bool buildingScene = false;
    std::string sceneName;
    double sceneLoadTime = 0;

private:
    void continueLoad();
    void switchToLoadedScene();
    void destroyRoots(const std::function<bool(const GameObject&)>& chosen);
    void retire(GameObject& object);

    std::vector<Ref<Component>> awaitingStart_;
    std::array<std::vector<Ref<Component>>, kUpdateKinds> updated_;
};

} // namespace platform
