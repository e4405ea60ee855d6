/*
 * Drives each frame for objects, components, time and scenes. A component passes through `enlist`
 * first into the line for `runStarts` and, once started, into the lists that `runUpdates` walks.
 * Destroyed objects wait in `doomed` until `endFrame` retires and deletes them. A load runs its
 * steps from `beginFrame`, then swaps scenes. `Time` and `Scenes` reach this state through
 * `World::current`, so a World must exist before they are used.
 */
#include "platform/scene/World.h"

#include "platform/scene/Time.h"
#include "platform/system/Heap.h"

#include <stdexcept>

namespace platform {
namespace {

World* currentWorld = nullptr;

// Indexed by `World::Update`, so both must keep the same order.
constexpr void (Component::*kUpdateMethods[])() = {&Component::onFixedUpdate, &Component::onUpdate,
                                                   &Component::onLateUpdate, &Component::onRealTimeUpdate};

} // namespace

World::World() {
    if (currentWorld)
        throw std::logic_error("an engine is already running");
    currentWorld = this;
}

World::~World() {
    // A last call-back may make new objects.
    while (!roots.empty() || !templates.empty() || !doomed.empty()) {
        destroyRoots([](const GameObject&) { return true; });
        while (!templates.empty())
            templates.back()->destroy();
        endFrame();
    }
    // Pending actions are dropped while `current` still answers, in case something they captured
    // calls it on destruction.
    scheduler = {};
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld)
        throw std::logic_error("no engine is running");
    return *currentWorld;
}

void World::beginFrame() {
    ++frameCount;
    if (!frozen)
        scheduler.advanceOneFrame();
    if (load)
        continueLoad();
}

void World::enlist(Component& component) {
    if (!component.started_) {
        awaitingStart_.emplace_back(component);
        return;
    }
    for (int kind = 0; kind < kUpdateKinds; ++kind) {
        // One bit per update kind, 4 for `kLate`. The listed bit prevents a second entry when a
        // component stops and runs again before `runUpdates` has dropped it.
        if (((component.unusedUpdates_ | component.listedUpdates_) & 1 << kind) == 0) {
            component.listedUpdates_ |= 1 << kind;
            updated_[kind].emplace_back(component);
        }
    }
}

void World::runStarts() {
    // A start may add to the line.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* component = awaitingStart_[i];
        if (!component || !component->running_ || component->started_ || component->object().destroyed())
            continue;
        // Set before `enlist`, which would otherwise put the component back in this line; it also
        // makes the loop skip a component that lined up twice.
        component->started_ = true;
        enlist(*component);
        component->onStart();
    }
    awaitingStart_.clear();
}

void World::runUpdates(Update kind) {
    std::vector<Ref<Component>>& list = updated_[kind];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component)
            continue;
        if (component->running_ && (component->unusedUpdates_ & 1 << kind) == 0) {
            // Survivors slide down over dropped entries: of A, a destroyed one and C, C moves to
            // slot 1 and the list shrinks to 2. What an update adds to this list lands at the end
            // and runs in the same pass.
            list[kept++] = component;
            (component->*kUpdateMethods[kind])();
        } else {
            // Without this, `enlist` would take the component for listed and not add it again.
            component->listedUpdates_ &= ~(1 << kind);
        }
    }
    list.resize(kept);
}

void World::runDueCalls() {
    // `frozen` is read before each call, so one that freezes time leaves the rest waiting.
    while (!frozen && scheduler.runNextDue()) {
    }
}

void World::endFrame() {
    // Every farewell first, since one may still look at an object that is doomed too, or doom another.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        retire(*doomed[i]);
    // The list is emptied first, so whatever a destructor dooms waits for the next `endFrame`.
    for (GameObject* object : std::exchange(doomed, {}))
        delete object;
}

void World::retire(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        component.refresh();
        // Clearing the flag gives `onDestroy` at most once, and only to a component that was
        // marked created.
        if (std::exchange(component.created_, false))
            component.onDestroy();
    }
    for (GameObject* child : object.children())
        retire(*child);
}

void World::broadcast(const std::function<void(Component&)>& notify) {
    std::vector<Component*> listeners;
    for (const GameObject* root : roots)
        root->visit([&listeners](const GameObject& object) {
            if (object.activeInHierarchy())
                for (const auto& component : object.components())
                    listeners.push_back(component.get());
        });
    for (Component* listener : listeners)
        notify(*listener);
}

void World::beginLoad(const std::string& name, bool gradually) {
    const auto plan = scenePlans.find(name);
    if (plan == scenePlans.end())
        throw std::invalid_argument("there is no scene named \"" + name + "\"");
    // A load still under way is abandoned along with the objects it has built; an unknown name has
    // thrown by now and left it alone.
    destroyRoots([](const GameObject& root) { return root.home_ == GameObject::Home::loadingScene; });
    load = Load{.name = name, .steps = plan->second(), .gradually = gradually};
}

void World::continueLoad() {
    buildingScene = true;
    while (load->stepsDone < load->steps.size()) {
        load->steps[load->stepsDone++]();
        if (load->gradually)
            break;
    }
    buildingScene = false;
    // Tested in the same frame as the last step; a plan without steps switches at once.
    if (load->stepsDone == load->steps.size())
        switchToLoadedScene();
}

void World::switchToLoadedScene() {
    destroyRoots([](const GameObject& root) { return root.home_ == GameObject::Home::scene && !root.kept_; });
    endFrame();
    // A scene leaves much of the heap free, and would otherwise hold on to it for as long as the game runs.
    returnFreeMemory();
    sceneName = load->name;
    sceneLoadTime = scheduler.now();
    // Cleared before the call-backs below, so that a load begun in one of them is not wiped.
    load.reset();

    // The whole scene is there to be found before the first creation call-back looks for it.
    std::vector<Component*> woken;
    for (GameObject* root : roots) {
        root->home_ = GameObject::Home::scene;
        root->updateActivity(woken);
    }
    for (Component* component : woken)
        component->refresh();
}

void World::destroyRoots(const std::function<bool(const GameObject&)>& chosen) {
    // Walks a copy, because destroying a root takes it out of `roots`.
    for (GameObject* root : std::vector(roots))
        if (chosen(*root))
            root->destroy();
}

double Time::now() {
    return World::current().scheduler.now();
}

double Time::sinceSceneLoad() {
    return now() - World::current().sceneLoadTime;
}

std::int64_t Time::frameCount() {
    return World::current().frameCount;
}

bool Time::frozen() {
    return World::current().frozen;
}

void Time::setFrozen(bool value) {
    World::current().frozen = value;
}

void Scenes::define(const std::string& name, std::function<Steps()> plan) {
    World::current().scenePlans[name] = std::move(plan);
}

void Scenes::load(const std::string& name) {
    World::current().beginLoad(name, false);
}

void Scenes::loadGradually(const std::string& name) {
    World::current().beginLoad(name, true);
}

bool Scenes::loading() {
    return World::current().load.has_value();
}

float Scenes::progress() {
    const std::optional<World::Load>& load = World::current().load;
    // 3 of 4 steps give 0.75; with no load, or one without steps, the answer is 1.
    return load && !load->steps.empty() ? static_cast<float>(load->stepsDone) / load->steps.size() : 1;
}

const std::string& Scenes::activeName() {
    return World::current().sceneName;
}

} // namespace platform
