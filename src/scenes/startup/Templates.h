#pragma once

namespace game {

class SceneData;

// Gives the registry what it makes copies of: the avatars, the crowd, items, cars and effects.
void createTemplates(SceneData& registry);

} // namespace game
