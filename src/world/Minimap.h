#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

// Keeps a map camera above the avatar.
class Minimap final : public Component {
public:
    bool followForPlayer = false;

    void onUpdate() override;
};

} // namespace game
