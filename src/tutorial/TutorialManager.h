#pragma once

#include "data/Forward.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Button;
}

namespace game {

// Leads a new game through the tutorial's numbered steps, one at a time. A step is a line of the hero, a hint on an
// element that the player must press, or a condition to bring about; four steps offer a choice between two branches.
// The current step's number is in the player record, 0 while no tutorial runs.
class TutorialManager final : public Component {
public:
    using Step = std::shared_ptr<Task>;

    TaskTable dict_tasks;
    // Goals beside the steps, which each set-up copies into the player record.
    TaskTable dict_mainTasks;
    TaskTable dict_dynamicTasks;

    // The HUD's tutorial button.
    Ref<GameObject> buttonTask;
    // Templates: the ring for an element and for a list's row, the hint bubble, the arrow.
    Ref<GameObject> highlightEffect_target;
    Ref<GameObject> highlightEffect_cell;
    Ref<GameObject> panel_miniTutorial;
    Ref<GameObject> arrowObject;
    // A hint waits for these elements while they are away; for any other that is missing it is skipped.
    std::vector<std::string> list_hiddenNameObjectsForFinding;

    // A bubble waits for the press of its element, and the step's condition is not tested meanwhile.
    bool modeMiniTutor = false;

    // The set-up at every district start. One of the next two follows it.
    void fill_tutorial_char();
    void startTutorial();
    // Shows `task_`, or else the current step. With `firstLaunch`, a run of hints is taken up from the step before it.
    void showTutorial(const Step& task_, bool firstLaunch);
    // Shows the current step again.
    void showTutorial_Action();

    // Drives the current step: puts back missing guidance, offers its choice, and completes it when it is done.
    void checkTutorial();
    bool checkEvent(const Task& task) const;
    Step getTask(int task_tutorial_number) const { return findRow(dict_tasks, task_tutorial_number); }
    Step currentStep() const;
    // The current step waits for a time that has not come yet.
    bool waitsForTime() const;

    // Lifts the step's listed elements onto the dark layer or, with `del`, puts them back.
    void editDarkEffect(const Step& task_, bool del);
    // The first ring that is on the screen, or null.
    GameObject* shownRing() const;

private:
    struct Listener {
        Ref<Button> button;
        int id = 0;
    };

    struct LiftedElement {
        Ref<GameObject> element;
        Ref<GameObject> parent;
        int siblingIndex = 0;
    };

    // The steps (TutorialManager_steps.cpp).
    void fill();
    void addTask(int number, Task step);

    // The engine (TutorialManager.cpp).
    bool ready() const;
    void timer();
    void checkTutorialTasks();
    void loadMainTasks();
    void loadDynamicsTasks();
    void setDoneTask(const Step& step);
    void raiseTaskNumber();
    void setPreviousTaskForMiniTutor();

    // The way on for a player who has strayed from the hints (TutorialManager_detours.cpp).
    bool mustSkip(const Task& step) const;
    Step stepToShow(const Step& step) const;
    // The step just before that one, if it sends the player to a door.
    Step walkBefore(const Task& step) const;
    // The step after the hints from this one on, if it sends the player to a door.
    Step walkAfter(const Task& step) const;
    // The step is a hint whose element can be pressed.
    bool canFollow(const Step& step) const;

    // The guidance (TutorialManager_guidance.cpp).
    void showTutorialChar(const std::string& text_, const std::string& title_);
    // Some active object carries that tag.
    static bool DoesTagExist(const std::string& aTag);
    // The active object of the step's element name, or else all with that tag.
    std::vector<GameObject*> findElements(const Task& step) const;
    GameObject* findElement(const Task& step) const;
    GameObject* findBubbleParent(const Task& step) const;
    // Puts up the ring and the bubble that are missing. False when the step had to be skipped instead.
    bool guide(const Step& step);
    void showTutorialMini(const Step& task_);
    void createEffectUI(const Step& task_);
    void showArrowUI(const Task& task_);
    void clickButtonUI(GameObject& objUI, const Step& task_);
    void clickButtonUIListener(const GameObject& objUI, const Step& task_);
    void closeBubble();
    // Removes the rings and the listeners that go with them.
    void reset();
    void clearGuidance();
    void lowerElement(const std::string& name);

    // The avatar that the steps were built for. Until the set-up has seen a new one, the tutorial rests.
    Ref<MyPlayer> preparedFor_;
    int time_value = 0;
    std::string name_tutorialUnit;

    // The hint on whichever button closes what is in the way. It is no step of the table.
    Step closingHint_;
    // The step whose ring and bubble are up, which on a detour is not the current one, and its element.
    Step guiding_;
    Ref<GameObject> guidedElement_;
    Ref<GameObject> panel_miniTutorial_scene;
    Ref<GameObject> arrowObject_scene;
    std::vector<Ref<GameObject>> list_effects;
    std::vector<Listener> listeners_;
    OrderedMap<std::string, LiftedElement> dict_parentDarkUI;
};

} // namespace game
