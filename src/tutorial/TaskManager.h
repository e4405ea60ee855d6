#pragma once

#include "data/Forward.h"
#include "platform/scene/Component.h"

namespace game {

// Follows the player's goal lists: every two seconds it measures the open targets against the player record, pays the
// rewards of a finished list and opens the next one.
class TaskManager final : public Component {
public:
    void checkTasks();
    // Measures one target of a list of that district, and completes it once it has reached its count.
    static void setCountActions(Task& task, int district, const PlayerData& player);

    void onStart() override { timer(); }

private:
    void timer();
};

} // namespace game
