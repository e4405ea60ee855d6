#pragma once

#include "scenes/people/Accessories.h"
#include "scenes/people/Hair.h"

// What the avatar's and the crowd's models share.
namespace game::Figure {

const Body& bodyOf(bool female, Body::Detail detail);

// A template with a skeleton, an animator and a `ModularCharacter`, and nothing to be seen yet.
GameObject& create(std::string name, const Body& body);

MeshPtr skinMesh(const Body& body, int skin, const Bareness& bare);
// Heads come in groups of five, one for each skin.
MeshPtr headMesh(const Body& body, int head, Color hair);
MeshPtr hairMesh(const Body& body, Hairstyle style, Color color, Pressure pressure);
MeshPtr beardMesh(const Body& body, Beard beard, Color color);
MeshPtr accessoryMesh(const Body& body, Accessory accessory, int variant);

Pressure pressureOf(Accessory accessory, const Body& body);

inline constexpr int kHeadCount = 25;
inline constexpr Beard kBeards[] = {Beard::full,      Beard::trimmed,   Beard::goatee,
                                    Beard::moustache, Beard::chinStrap, Beard::bushy};

} // namespace game::Figure
