/*
 * Moves its object over the avatar while followForPlayer is set, keeping its own height.
 */
#include "world/Minimap.h"

#include "core/MyPlayer.h"

namespace game {

void Minimap::onUpdate() {
    if (!followForPlayer || !hasAvatar())
        return;
    const Vec3 player = avatar().object().position();
    object().setPosition({player.x, object().position().y, player.z});
}

} // namespace game
