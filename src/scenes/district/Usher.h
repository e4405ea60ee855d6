#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

// Keeps the avatar's street busy with a small crowd. People who stand hidden far from the camera would stay there for
// good, so while few are near, one of them at a time is put on the pavement just out of sight and sent past the avatar.
class Usher final : public Component {
public:
    void onUpdate() override;

private:
    double nextTime_ = 0;
    float lastX_ = 0;
    int turns_ = 0;
};

} // namespace game
