#pragma once

#include "data/Prelude.h"
#include "platform/base/Color.h"

// The visual effects.
namespace game::Effects {

// Templates, made anew at each call. Those of the street stand on their origin.
GameObject& firework();
GameObject& arrivalCircle();
GameObject& doorGlow();
// Points along +z.
GameObject& trackingArrow();
// A pin on the map layer, turned to face a camera that looks straight down. Its tip is its origin, and it looks right
// at a scale of 4 by 5.
GameObject& minimapMarker(Color color);

// These add an active child to `parent` and return it.
// "Effect_Open", the green ring before a door. Put it on the ground.
GameObject& addOpenIndicator(GameObject& parent);
// The dust under a runner's foot.
GameObject& addFootstep(GameObject& parent, std::string name);

// The hidden children "Effect_Friend", "Effect_Love" and "Effect_Sex", around a person who stands on its origin.
void addConversationEffects(GameObject& parent);

} // namespace game::Effects
