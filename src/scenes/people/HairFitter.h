#pragma once

#include "platform/scene/Component.h"
#include "scenes/people/Hair.h"

#include <array>
#include <functional>
#include <optional>

namespace game {

// Sits on each of the avatar's hairstyles, heads, beards, hats and headphones. Whenever one of them is put on or taken
// off, the hair is pressed under whatever is worn over it, and brows and beard take the colour of the hair.
class HairFitter final : public Component {
public:
    // A hairstyle's meshes, by `Pressure`, and its colour.
    struct Hairdo {
        std::array<MeshPtr, 3> meshes;
        Color color;
    };

    // One of these is set.
    std::shared_ptr<const Hairdo> hairdo;
    // Makes a head or a beard to go with hair of that colour.
    std::function<MeshPtr(Color)> dye;
    Pressure pressure = Pressure::none;

    void onEnable() override { refit(); }
    void onDisable() override { refit(); }

private:
    void refit() const;

    std::optional<Color> dyed_;
};

} // namespace game
