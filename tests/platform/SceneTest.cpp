/*
 * Checks how objects and components live: when they are created, started, found, copied, moved and
 * destroyed, and how time drives their calls. Small components record what happens to them, as
 * counts or as lines in a journal that is compared in full and in order. The engine advances only
 * when a test runs or steps it, at 60 frames a second, so run(2) means 120 updates and the
 * expected numbers are exact.
 */
#include "platform/scene/EntityTable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes down the call-backs that it gets.
struct Witness : Component {
    explicit Witness(Journal& target) : journal(&target) {}

    void note(const std::string& what) { journal->push_back(object().name() + " " + what); }
    void onCreate() override { note("create"); }
    // The copy is made before the note, so whatever it sets off at once stands ahead of this start
    // in the journal.
    void onStart() override {
        if (spawn)
            spawn->copy();
        note("start");
    }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

    // A pointer, so that a copied Witness writes into the same journal.
    Journal* journal;
    Ref<GameObject> spawn;
};

struct Ticker : Component {
    // Each call arranges the next, so a chain once begun goes on until it is cancelled.
    void tick() {
        ++ticks;
        callLater(period, &Ticker::tick);
    }
    void onUpdate() override { ++updates; }
    void onRealTimeUpdate() override { ++realTimeUpdates; }
    // Doesn't end by itself once held is set, as nothing here clears it. The parameter lives in
    // the routine's frame, so the use count of held tells whether that frame has been freed.
    Routine count(std::shared_ptr<int> held) {
        while (held) {
            co_await waitSeconds(0.5);
            ++ticks;
        }
    }

    float period = 0;
    int ticks = 0;
    int updates = 0;
    int realTimeUpdates = 0;
};

// Holds references in the forms that a copy has to redirect: plain, in a vector and captured by a
// function.
struct Pointer : Component {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    std::vector<Ref<Ticker>> tickers;
    std::function<GameObject*()> captured;
};

class SceneTest : public EngineTest {
protected:
    // The engine's last call-backs still write here.
    static inline Journal journal;

    void SetUp() override { journal.clear(); }
};

TEST_F(SceneTest, ChainsOfDelayedCallsKeepTheirRate) {
    // Ten seconds are 600 frames. 0.02 seconds are 1.2 frames: a chain that counted from the frame
    // of each call would round up to 2 and reach only 300. 0.01 needs several calls in some
    // frames, and 0 has to mean once a frame, not without end.
    const std::pair<float, int> cases[] = {{0.02f, 500}, {0.01f, 1000}, {1.0f / 60, 600}, {1.0f / 15, 150}, {0, 600}};
    for (const auto& [period, expected] : cases) {
        Ticker& ticker = GameObject::create("Ticker").add<Ticker>();
        ticker.period = period;
        ticker.callLater(period, &Ticker::tick);
        engine.run(10);
        EXPECT_EQ(ticker.ticks, expected) << period;
    }
}

TEST_F(SceneTest, DelayedCallsOutlastHidingButNotCancellingOrFreezing) {
    Ticker& ticker = GameObject::create("Ticker").add<Ticker>();
    ticker.period = 1;
    // Called directly, this counts 1 and starts the chain. Two frozen seconds then add only
    // real-time updates, two hidden ones add two calls, and after cancelling only the updates
    // come.
    ticker.tick();
    Time::setFrozen(true);
    engine.run(2);
    EXPECT_EQ(std::tuple(ticker.ticks, ticker.updates, ticker.realTimeUpdates), std::tuple(1, 0, 120));

    Time::setFrozen(false);
    ticker.object().setActive(false);
    engine.run(2);
    EXPECT_EQ(std::tuple(ticker.ticks, ticker.updates), std::tuple(3, 0));

    ticker.cancelCalls(&Ticker::tick);
    ticker.object().setActive(true);
    engine.run(2);
    EXPECT_EQ(std::tuple(ticker.ticks, ticker.updates), std::tuple(3, 120));
}

TEST_F(SceneTest, ARoutineEndsWithItsObject) {
    Ticker& ticker = GameObject::create("Ticker").add<Ticker>();
    const auto held = std::make_shared<int>();
    ticker.startRoutine(ticker.count(held));
    engine.run(2);
    EXPECT_EQ(ticker.ticks, 4);
    ticker.object().destroy();
    engine.run(1);
    // The test's own pointer is the last one left, so the routine's frame went with the object.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SceneTest, CreationComesOnFirstShowingAndAStartFinishesBeforeTheNextBegins) {
    GameObject& avatar = GameObject::createTemplate("Avatar");
    avatar.add<Witness>(journal);
    GameObject& district = GameObject::create("District");
    // Hidden before it gets its component, so that creation waits for the first showing.
    district.setActive(false);
    district.add<Witness>(journal).spawn = avatar;
    EXPECT_TRUE(journal.empty());

    district.setActive(true);
    EXPECT_THAT(journal, ElementsAre("District create"));
    engine.step();
    engine.notifyQuit();
    // The avatar is created inside the district's start, but its own start waits until that one
    // has returned, still within the same step.
    EXPECT_THAT(journal, ElementsAre("District create", "Avatar create", "District start", "Avatar start",
                                     "District quit", "Avatar quit"));
}

TEST_F(SceneTest, ADestroyedObjectAnswersUntilTheFrameEndsButIsNotFound) {
    const int before = liveEntityCount();
    GameObject& list = GameObject::create("List");
    const Ref<GameObject> row = list.addChild("Row");
    const Ref<Ticker> ticker = row->addChild("Label").add<Ticker>();
    // This takes the row out of the list, and its label out of find, at once. The objects
    // themselves stay until the step below, so name() still answers.
    row->destroy();
    EXPECT_EQ(row->name(), "Row");
    EXPECT_EQ(list.childCount(), 0);
    EXPECT_FALSE(GameObject::find("Label"));

    list.destroy();
    engine.step();
    EXPECT_EQ(liveEntityCount(), before);
    // A new object may take over the freed place, and the old references must come up empty rather
    // than point at it.
    GameObject::create("Takes the slot");
    EXPECT_FALSE(row);
    EXPECT_FALSE(ticker);
    EXPECT_THROW(row->name(), std::logic_error);
}

TEST_F(SceneTest, OnlyLookUpsAmongChildrenSeeInactiveObjects) {
    GameObject& panel = GameObject::create("");
    GameObject& hidden = panel.addChild("Hidden");
    GameObject& inner = hidden.addChild("Inner");
    inner.setTag("Tag");
    EXPECT_EQ(GameObject::findWithTag("Tag"), &inner);
    // Inner itself is still switched on; its hidden parent is what takes it out of the global
    // look-ups.
    hidden.setActive(false);
    EXPECT_FALSE(GameObject::find("Inner") || GameObject::findWithTag("Tag") || GameObject::find(""));
    EXPECT_EQ(panel.findChild("Hidden/Inner"), &inner);
    EXPECT_EQ(panel.findDescendant("Inner"), &inner);
}

TEST_F(SceneTest, ACopyPointsAtItsOwnChildren) {
    GameObject& stranger = GameObject::create("Stranger");
    GameObject& original = GameObject::createTemplate("Row");
    Pointer& pointer = original.add<Pointer>();
    pointer.inside = original.addChild("Label");
    pointer.outside = stranger;
    pointer.tickers = {pointer.inside->add<Ticker>()};
    // Captures a Ref and not a bare pointer, which would stay with the original's child. Nothing
    // outside can reach into a function's captures, so the Ref has to be redirected while it is
    // copied.
    pointer.captured = [label = pointer.inside] { return label.get(); };

    GameObject& copy = original.copy();
    const Pointer& copied = *copy.get<Pointer>();
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copied.inside.get(), copy.child(0));
    EXPECT_EQ(copied.captured(), copy.child(0));
    EXPECT_EQ(copied.tickers[0].get(), copy.child(0)->get<Ticker>());
    EXPECT_EQ(copied.outside.get(), &stranger);
    EXPECT_EQ(pointer.inside.get(), original.child(0));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    GameObject& stage = GameObject::create("Stage");
    stage.setLocalPosition({10, 0, 0});
    stage.setLocalEuler({0, 90, 0});
    stage.setLocalScale(Vec3(2));
    GameObject& actor = GameObject::create("Actor");
    actor.setLocalPosition({14, 0, 0});
    actor.setParent(&stage);
    // The actor stands 4 away along x. The stage's turn of 90 degrees lays its z axis on x, and
    // its scale of 2 halves the distance, hence (0, 0, 2).
    EXPECT_LT(glm::distance(actor.localPosition(), Vec3(0, 0, 2)), 1e-4f);
    stage.setLocalPosition(kZero);
    EXPECT_LT(glm::distance(Vec3(actor.worldMatrix()[3]), Vec3(4, 0, 0)), 1e-4f);
    // The actor's local rotation has made up for the stage's turn, so it faces as before.
    EXPECT_LT(glm::distance(actor.forward(), kForward), 1e-4f);
}

TEST_F(SceneTest, AGradualLoadReportsProgressAndReplacesAllButKeptObjects) {
    GameObject::create("Old").add<Witness>(journal);
    GameObject::create("Kept").keepAcrossScenes();
    const auto make = [](std::string name) { return [name] { GameObject::create(name).add<Witness>(journal); }; };
    Scenes::define("Town", [&] { return Scenes::Steps{make("First"), make("Second")}; });
    // Lets Old start now, so that its first notes are cleared away before the load.
    engine.step();
    journal.clear();

    Scenes::loadGradually("Town");
    engine.step();
    // One of two steps is done, but First can't be found yet. As the journal shows, it is created
    // only after Old is destroyed, when the last step is through.
    EXPECT_EQ(Scenes::progress(), 0.5f);
    EXPECT_FALSE(GameObject::find("First"));
    engine.step();
    EXPECT_FALSE(Scenes::loading());
    EXPECT_EQ(Scenes::activeName(), "Town");
    EXPECT_TRUE(GameObject::find("Kept"));
    EXPECT_THAT(journal, ElementsAre("Old destroy", "First create", "Second create", "First start", "Second start"));
}

} // namespace
} // namespace platform
