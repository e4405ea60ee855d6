#pragma once

#include "data/Forward.h"
#include "platform/scene/GameObject.h"

namespace game {

// PENDING
class TutorialManager final : public Component {
public:
    TaskTable dict_tasks;
    Ref<GameObject> buttonTask;

    void fill_tutorial_char() {}
    void startTutorial() {}
    void showTutorial(std::shared_ptr<Task>, bool) {}
    void checkTutorial() {}
    void showTutorial_Action() {}
    void editDarkEffect(const Task&, bool) {}
    std::shared_ptr<Task> getTask(int number) const { return findRow(dict_tasks, number); }
};

} // namespace game
