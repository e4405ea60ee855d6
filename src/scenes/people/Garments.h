#pragma once

#include "scenes/people/Body.h"

namespace game {

// The colour of a garment, and of its trimmings.
struct Dye {
    std::uint32_t main = 0;
    std::uint32_t trim = 0xF6F3EC;
};

// What can be sewn on. Each kind of garment has a use for some of them.
namespace Trim {
// clang-format off
enum : unsigned {
    collar = 1 << 0, buttons = 1 << 1, hood = 1 << 2, stripes = 1 << 3, ribbing = 1 << 4, print = 1 << 5, zip = 1 << 6,
    pockets = 1 << 7, tie = 1 << 8, bowTie = 1 << 9, puffs = 1 << 10, jewels = 1 << 11, chestBand = 1 << 12,
    belt = 1 << 13, pleats = 1 << 14, laces = 1 << 15, shine = 1 << 16,
};
// clang-format on
} // namespace Trim

// The pattern of whatever is worn above the waist.
struct Top {
    enum class Neck { crew, vee, scoop, strapless, roll };
    // Worn over a shirt. The garment's main colour is then this layer's, and its trim the shirt's.
    enum class Outer { none, waistcoat, jacket, blazer, coat };

    // The heights at which sleeves end.
    static constexpr float kSleeveless = 2;
    static constexpr float kShort = 1.21f;
    static constexpr float kRolled = 1.04f;
    static constexpr float kLong = 0.88f;

    Neck neck = Neck::crew;
    float sleeve = kShort;
    bool tucked = false;
    unsigned trims = 0;
    Outer outer = Outer::none;

    Bareness bareness() const;
    void sew(Sculpt& sculpt, const Body& body, Dye dye) const;
};

// The pattern of trousers or a skirt.
struct Bottom {
    bool skirt = false;
    float hem = 0.1f;
    // Trousers: the room at the hem. A skirt: how much wider it grows for each metre that it falls.
    float ease = 0.02f;
    unsigned trims = 0;

    Bareness bareness() const;
    void sew(Sculpt& sculpt, const Body& body, Dye dye) const;
};

// The pattern of a pair of shoes. Their trim is the colour of the sole.
struct Shoes {
    enum class Last { sporty, slim, heeled };

    Last last = Last::sporty;
    // The height of a boot's shaft.
    float shaft = 0;
    unsigned trims = 0;

    Bareness bareness() const;
    void sew(Sculpt& sculpt, const Body& body, Dye dye) const;
};

// Worn by the crowd as parts of their own.
void sewOuter(Sculpt& sculpt, const Body& body, const Top& top, Color color);
void sewTie(Sculpt& sculpt, const Body& body, Color color);
void sewApron(Sculpt& sculpt, const Body& body, Color color);
void sewTights(Sculpt& sculpt, const Body& body, Color color);

inline constexpr Color kGold = Color::hex(0xF2C14E);
inline constexpr Color kSilver = Color::hex(0xD5DAE2);

} // namespace game
