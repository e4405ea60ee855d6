/*
 * Sews everything worn on the upper body by laying shells, bands and decals over the trunk and arm
 * surfaces at growing distances from the skin. Top::sew is the way in: it sews the shirt with its
 * neck and patterns, then sleeves, then an outer layer if there is one. The helpers share the
 * sculpt's current paint and binding, so many of them rely on what the caller set last. Code that
 * binds to the arm or the skirt has to bind to the trunk again before more trunk pieces follow.
 */
#include "scenes/people/Garments.h"

namespace game {
namespace {

using namespace Height;
using Neck = Top::Neck;
using Outer = Top::Outer;

// How far each layer lies from the skin. Waistbands lie between the first two.
constexpr float kTuckedLift = 0.007f;
constexpr float kLooseLift = 0.021f;
constexpr float kOuterLift = 0.026f;
constexpr float kChestLift = 0.009f;
constexpr float kDecal = 0.003f;
constexpr float kLooseHem = 0.935f;

// Hangs away from the waist and closes in on the chest; above 1.29 it stays at kChestLift.
const Profile kLoose = {{kWaist, kLooseLift}, {1.29f, kChestLift}};
// Flares below the hip and narrows to 0.018 at the shoulders, which still clears a loose shirt's
// 0.009 there.
const Profile kOuter = {{0.89f, 0.034f}, {kHip, kOuterLift}, {1.17f, kOuterLift}, {1.38f, 0.018f}};

// Gives the upper edge of a shirt as heights by angle. The lists start at 0, so Profile::around
// uses them for both sides alike.
Profile neckline(Neck neck) {
    switch (neck) {
    case Neck::vee: return {{0, 1.35f}, {18, 1.41f}, {36, 1.445f}};
    case Neck::scoop: return {{0, 1.372f}, {18, 1.384f}, {36, 1.41f}, {54, 1.424f}, {90, 1.428f}, {180, 1.41f}};
    case Neck::strapless: return {{0, 1.285f}, {25, 1.32f}, {90, 1.29f}, {180, 1.25f}};
    case Neck::roll: return 1.5f;
    default: return {{0, 1.448f}, {90, kCollar}};
    }
}

// Sews both sleeves from the height top.sleeve upwards, with the hollow at the lower edge closed.
// A cuff of the sleeve's own colour means no cuff. The binding is back on the trunk afterwards,
// but the paint stays changed.
void sewSleeves(Sculpt& sculpt, const Body& body, const Top& top, Color color, Color cuff, float lift) {
    if (top.sleeve == Top::kSleeveless)
        return;
    sculpt.bothSides([&] {
        // Set inside the lambda, so that each run starts with the sleeve's colour and not with the
        // cuff's.
        sculpt.bind(body.onArm()).paint(color, top.trims & Trim::shine ? Finish::glossy : Finish::matte);
        sculpt.shell(body.arm, {.from = top.sleeve, .lift = lift, .floor = true, .relight = body.acrossShoulders()});
        if (top.trims & Trim::puffs)
            sculpt.ball(body.arm.centre(1.335f) + kRight * 0.006f, {0.066f, 0.082f, 0.07f}, body.sides(12, 6));
        if (cuff != color)
            sculpt.paint(cuff).band(body.arm, top.sleeve - 0.002f, top.sleeve + 0.026f, lift + kDecal);
    });
    sculpt.bind(body.onTrunk());
}

// Overlaps the shirt's upper edge from outside and sinks from 0.012 to 0.001 at the top, so that
// the band runs into the neck without a visible gap. Uses the caller's paint.
void sewNeckband(Sculpt& sculpt, const Body& body) {
    constexpr float kTop = kCollar + 0.012f;
    const Profile lift = {{kCollar, kChestLift + kDecal}, {kTop, 0.001f}};
    sculpt.shell(body.trunk, {.from = {{0, 1.434f}, {90, 1.448f}}, .to = kTop, .lift = lift});
}

void sewCollar(Sculpt& sculpt, const Body& body) {
    sculpt.shell(body.trunk, {.from = 1.446f, .to = {{0, 1.45f}, {40, 1.482f}}, .lift = 0.013f});
    sculpt.bothSides([&] {
        // One collar point, narrowing as it runs down and outwards; it lies over the stand, at
        // 0.017 against 0.013.
        sculpt.ribbon(body.trunk, {{{0.002f, 1.446f}, {0.05f, 1.456f}}, {{0.036f, 1.396f}, {0.062f, 1.425f}}}, 0.017f);
    });
}

void sewButtons(Sculpt& sculpt, const Body& body, std::initializer_list<float> heights, float lift, float size) {
    for (const float y : heights)
        sculpt.disc(body.trunk, {0, y}, Vec2{size}, lift + kDecal, body.sides(6, 4));
}

void sewHood(Sculpt& sculpt, const Body& body, Color color, Color cords) {
    constexpr float kRoll = 0.027f;
    // The roll is fitted to the neck's own cross-section, so it follows the body's build.
    const Surface::Ring neck = body.trunk.ringAt(kCollar);
    sculpt.paint(shaded(color, 0.1f));
    sculpt.hoop({0, kCollar + 0.006f, -0.002f}, Vec2{neck.side, neck.back} + kRoll * 0.8f, kRoll, body.sides(14, 7),
                {16, 0, 0});
    sculpt.ball({0, 1.41f, -0.105f}, {0.1f, 0.075f, 0.05f}, body.sides(12, 6));
    sculpt.bothSides([&] { sculpt.paint(cords).patch(body.trunk, {0.026f, 1.29f}, {0.035f, 1.43f}, 0.015f); });
}

void sewBowTie(Sculpt& sculpt, const Body& body) {
    const Vec3 knot = body.trunk.frontPoint({0, 1.43f}, 0.024f);
    sculpt.paint(Color::hex(0x1C1A22)).ball(knot, Vec3{0.011f}, 5);
    sculpt.bothSides([&] {
        // Each wing swells from the knot to 0.021, then shrinks to nothing within 0.004, which
        // gives it a blunt, closed end.
        sculpt.tube({{knot, 0.005f}, {knot + kRight * 0.04f, 0.021f}, {knot + kRight * 0.044f, 0}}, 4);
    });
}

void sewJewels(Sculpt& sculpt, const Body& body) {
    sculpt.paint(kGold, Finish::glossy).band(body.trunk, kWaist, kWaist + 0.034f, 0.016f);
    sculpt.ball(body.trunk.frontPoint({0, 1.262f}, 0.012f), {0.016f, 0.022f, 0.01f}, 4);
}

// Whatever lies on the front of a shirt, or runs round it.
void sewPatterns(Sculpt& sculpt, const Body& body, const Top& top, Color cloth, Color trim) {
    const Profile lift = top.tucked ? kTuckedLift : kLoose;
    // A band has a single lift, so the value at its lower edge is used: a loose shirt only comes
    // closer to the skin higher up, and the stripe cannot sink into it.
    const auto stripe = [&](float from, float to) { sculpt.band(body.trunk, from, to, lift.at(from) + 0.005f); };
    sculpt.paint(trim);
    if (top.trims & Trim::stripes)
        for (const float y : {1.06f, 1.13f, 1.2f, 1.27f})
            stripe(y, y + 0.03f);
    if (top.trims & Trim::chestBand)
        stripe(1.22f, 1.285f);
    if (top.trims & Trim::zip)
        sculpt.patch(body.trunk, {-0.005f, kLooseHem}, {0.005f, 1.445f}, kLooseLift + kDecal);
    // The lowest button decides the lift for all four, since a loose shirt stands off furthest
    // there.
    if (top.trims & Trim::buttons)
        sewButtons(sculpt, body, {1.37f, 1.29f, 1.21f, 1.13f}, lift.at(1.13f), 0.007f);
    if (top.trims & Trim::print) {
        // A sun that sets behind two lines of sea.
        const float y = body.female ? 1.305f : 1.27f;
        const float size = body.female ? 0.034f : 0.05f;
        sculpt.disc(body.trunk, {0, y}, Vec2{size}, lift.at(y) + 0.005f, body.sides(20, 12));
        // Cuts two strips in the shirt's colour out of the disc by lying 0.002 above it. For a
        // size of 0.05 at 1.27 the first runs from 1.2475 to 1.255.
        for (const float depth : {0.3f, 0.62f})
            sculpt.paint(cloth).patch(body.trunk, {-size, y - size * (depth + 0.15f)}, {size, y - size * depth},
                                      lift.at(y) + 0.007f);
    }
    if (top.trims & Trim::ribbing)
        stripe(kLooseHem - 0.002f, kLooseHem + 0.035f);
    if (top.trims & Trim::hood)
        sculpt.paint(shaded(cloth, 0.14f))
            .ribbon(body.trunk, {{{-0.095f, 0.99f}, {0.095f, 0.99f}}, {{-0.065f, 1.1f}, {0.065f, 1.1f}}},
                    kLooseLift + kDecal);
}

void sewShirt(Sculpt& sculpt, const Body& body, const Top& top, Color cloth, Color trim) {
    // Under an outer layer the shine belongs to that layer, which sewOuter paints glossy.
    const bool shiny = top.trims & Trim::shine && top.outer == Outer::none;
    sculpt.bind(body.onTrunk()).paint(cloth, shiny ? Finish::glossy : Finish::matte);
    // A tucked shirt starts at 1.0 with its lower edge left open; a loose one hangs to 0.935,
    // where its hollow can be seen and is closed.
    sculpt.shell(body.trunk, {.from = top.tucked ? 1.0f : kLooseHem,
                              .to = neckline(top.neck),
                              .lift = top.tucked ? kTuckedLift : kLoose,
                              .floor = !top.tucked,
                              .relight = body.acrossShoulders()});
    // One neck finish at most: a collar wins over a hood, and a hood over the band of a crew neck.
    // Ribbing gives collar and band the trim colour.
    if (top.trims & Trim::collar)
        sewCollar(sculpt.paint(top.trims & Trim::ribbing ? trim : lightened(cloth, 0.25f)), body);
    else if (top.trims & Trim::hood)
        sewHood(sculpt, body, cloth, trim);
    else if (top.neck == Neck::crew)
        sewNeckband(sculpt.paint(top.trims & Trim::ribbing ? trim : shaded(cloth, 0.15f)), body);

    sewPatterns(sculpt, body, top, cloth, trim);
    if (top.trims & Trim::tie)
        sewTie(sculpt, body, trim);
    if (top.trims & Trim::bowTie)
        sewBowTie(sculpt, body);
    if (top.trims & Trim::jewels)
        sewJewels(sculpt, body);
}

// Lays a lapel along each edge of the opening. `from` has to be below 1.29, as the rungs run
// upwards.
void sewLapels(Sculpt& sculpt, const Body& body, const Profile& gap, float from) {
    std::vector<Sculpt::Rung> rungs;
    for (const auto& [y, width] : {std::pair{from, 0.004f}, {1.29f, 0.04f}, {1.38f, 0.052f}, {1.425f, 0.025f}}) {
        // The opening is an angle, so it is turned into a distance sideways on this body; the
        // lapel's inner edge then follows the gap whatever the build.
        const float edge = body.trunk.point(gap.at(y), y).x;
        rungs.push_back({{edge, y}, {edge + width, y}});
    }
    sculpt.bothSides(
        [&] { sculpt.ribbon(body.trunk, rungs, kOuterLift + kDecal, body.fine || body.female ? 0.05f : 0.1f); });
}

} // namespace

void sewOuter(Sculpt& sculpt, const Body& body, const Top& top, Color color) {
    const bool open = top.outer == Outer::jacket;
    const Finish finish = top.trims & Trim::shine ? Finish::glossy : Finish::matte;
    // Half angles: an open jacket shows 34 degrees of shirt from 1.29 down to the hem. The others
    // are shut between the waist and 1.17 and part again at the hip.
    const Profile gap = open ? Profile{{1.29f, 17}, {1.425f, 26}, {kCollar, 55}}
                             : Profile{{kHip, 9}, {kWaist, 0}, {1.17f, 0}, {1.38f, 19}, {1.425f, 26}, {kCollar, 55}};
    const float hem = top.outer == Outer::blazer && !body.female ? 0.895f : kHip;
    sculpt.bind(body.onTrunk()).paint(color, finish);
    sculpt.shell(body.trunk,
                 {.from = hem, .to = 1.468f, .lift = kOuter, .gap = gap, .relight = body.acrossShoulders()});
    if (top.outer == Outer::coat) {
        // The tails take up the coat where it ends, with the same lift of 0.026 and the same half
        // angle of 9 at the hip, and part further towards the hem. The skirt surface is given the
        // trunk's column count.
        const Shell tails{.from = 0.6f, .to = kHip, .lift = kOuterLift, .gap = {{0.6f, 20}, {kHip, 9}}};
        sculpt.bind(body.onSkirt()).shell(body.skirt(0.12f, body.trunk.columns()), tails);
        // Back to the trunk's binding, which the belt and all that follows need.
        sculpt.bind(body.onTrunk()).paint(shaded(color, 0.25f)).band(body.trunk, 1.03f, 1.07f, kOuterLift + 0.002f);
    }

    // Shading would hardly show on dark cloth, so a channel sum below 0.8 is lightened instead:
    // 0.2 each is lightened, 0.3 each is shaded.
    const Color facing = color.r + color.g + color.b < 0.8f ? lightened(color, 0.12f) : shaded(color, 0.18f);
    // A waistcoat has no lapels, and its sleeves are the shirt's, sewn by Top::sew.
    if (top.outer != Outer::waistcoat) {
        // The lapels of a closed front begin at 1.16, just below the point where its gap starts to
        // open.
        sewLapels(sculpt.paint(facing, finish), body, gap, open ? 1.24f : 1.16f);
        const bool shirtCuffs = top.outer == Outer::blazer && top.trims & Trim::collar;
        sewSleeves(sculpt, body, top, color, shirtCuffs ? Color{} : facing, 0.015f);
    }
    sculpt.bothSides([&] {
        sculpt.paint(facing).patch(body.trunk, {0.065f, 0.99f}, {0.115f, 1.008f}, kOuterLift + kDecal);
    });
    if (!open)
        sewButtons(sculpt.paint(kGold, Finish::glossy), body, {1.14f, 1.075f}, kOuterLift + 0.002f, 0.009f);
    // Stands outside bothSides, so it is on the figure's left only.
    if (top.trims & Trim::pockets)
        sculpt.paint(Color{}).ribbon(body.trunk,
                                     {{{-0.135f, 1.27f}, {-0.095f, 1.27f}}, {{-0.122f, 1.297f}, {-0.12f, 1.297f}}},
                                     kOuterLift + 0.004f);
}

// Sets its own binding and paint, so it can be called at any point. The blade starts as a tip of
// no width at 1.1, is widest at 1.13 and narrows up to the knot. At 0.016 it stays beneath an
// outer layer, whose lift is nowhere under 0.018.
void sewTie(Sculpt& sculpt, const Body& body, Color color) {
    const auto rung = [](float y, float half) { return Sculpt::Rung{{-half, y}, {half, y}}; };
    sculpt.bind(body.onTrunk()).paint(color);
    sculpt.ribbon(body.trunk,
                  {rung(1.1f, 0), rung(1.13f, 0.025f), rung(1.29f, 0.02f), rung(1.38f, 0.012f), rung(1.42f, 0.008f)},
                  0.016f, 0.1f);
    sculpt.ball(body.trunk.frontPoint({0, 1.424f}, 0.014f), {0.016f, 0.018f, 0.012f}, 5);
}

void sewApron(Sculpt& sculpt, const Body& body, Color color) {
    const auto rung = [](float y, float half) { return Sculpt::Rung{{-half, y}, {half, y}}; };
    sculpt.bind(body.onTrunk()).paint(color).band(body.trunk, kWaist, kWaist + 0.025f, 0.024f);
    sculpt.ribbon(body.trunk, {rung(kWaist, 0.1f), rung(1.17f, 0.085f), rung(1.25f, 0.08f), rung(1.31f, 0.075f)},
                  0.022f);
    sculpt.bothSides([&] { sculpt.patch(body.trunk, {0.055f, 1.31f}, {0.073f, 1.44f}, 0.018f); });
    // The lower edge jumps from 0.68 to 2 within one degree, passing 1.34 at 72.5. Past 73 it lies
    // above the waist, which leaves no cloth at the back.
    const Profile frontOnly = {{72, 0.68f}, {73, 2}};
    sculpt.bind(body.onSkirt())
        .shell(body.skirt(0.1f, body.trunk.columns()), {.from = frontOnly, .to = kWaist, .lift = 0.024f});
}

// Skin is counted as bare from 0.03 inside the cloth, so that no gap shows at an edge: a vee gives
// 1.35 - 0.03 = 1.32. A strapless top is lowest at the back, so that height of 1.25 is used
// instead of the front's.
Bareness Top::bareness() const {
    return {.armsBelow = sleeve + 0.03f, .trunkAbove = neck == Neck::strapless ? 1.25f : neckline(neck).at(0) - 0.03f};
}

void Top::sew(Sculpt& sculpt, const Body& body, Dye dye) const {
    const Color main = Color::hex(dye.main);
    const Color trim = Color::hex(dye.trim);
    // Without an outer layer the main colour is the shirt's. Ribbing or stripes give the sleeves a
    // cuff in the trim colour; otherwise cuff and sleeve match and none is sewn.
    if (outer == Outer::none) {
        sewShirt(sculpt, body, *this, main, trim);
        sewSleeves(sculpt, body, *this, main, trims & (Trim::ribbing | Trim::stripes) ? trim : main,
                   tucked ? kTuckedLift : kChestLift);
        return;
    }
    // Under a tie the shirt is white, and the trim is the tie's.
    const Color shirt = trims & Trim::tie ? Color::hex(Dye{}.trim) : trim;
    sewShirt(sculpt, body, *this, shirt, trim);
    // The other outer layers bring sleeves of their own, so the shirt's would only be hidden
    // beneath them.
    if (outer == Outer::waistcoat)
        sewSleeves(sculpt, body, *this, shirt, shirt, 0.008f);
    sewOuter(sculpt, body, *this, main);
}

} // namespace game
