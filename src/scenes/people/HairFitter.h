#pragma once

#include "platform/scene/Component.h"
#include "scenes/people/Hair.h"

#include <array>

namespace game {

// Sits on each of the avatar's hairstyles, beards, hats and headphones. Whenever one of them is put on or taken off,
// the hair is pressed under whatever is worn over it, and the beard takes the colour of the hair.
class HairFitter final : public Component {
public:
    // A hairstyle's meshes, by `Pressure`, and its number among the avatar's hairstyles.
    struct Hairdo {
        std::array<MeshPtr, 3> meshes;
        std::size_t number = 0;
    };

    // One of these is set.
    std::shared_ptr<const Hairdo> hairdo;
    // By the number of the hairstyle.
    std::shared_ptr<const std::vector<MeshPtr>> beards;
    Pressure pressure = Pressure::none;

    void onEnable() override { refit(); }
    void onDisable() override { refit(); }

private:
    void refit() const;
};

} // namespace game
