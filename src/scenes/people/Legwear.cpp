/*
 * Builds trousers, skirts, tights and shoes as shells lifted off a surface, where what lies
 * further out has the larger lift. Bottom::sew takes the skirt or the trouser path and adds the
 * belt last; Shoes::sew adds a shaft, then a heeled shoe on the body's foot or a flat one on a
 * surface of its own. Binding and paint stay in the Sculpt until changed, so they are set before
 * the shapes that need them.
 */
#include "scenes/people/Garments.h"

#include <algorithm>

namespace game {
namespace {

using namespace Height;

constexpr float kWaistLift = 0.012f;
constexpr float kWaistline = kWaist + 0.005f;
constexpr float kTightsLift = 0.003f;
// Lies between a kSkinny hem at 0.005, which goes into the boot, and a kJeans hem at 0.018, which
// falls over it.
constexpr float kShaftLift = 0.01f;

Finish finishOf(unsigned trims) {
    return trims & Trim::shine ? Finish::glossy : Finish::matte;
}

// The layers stack outwards: cloth at 0.012, belt at 0.015, buckle at 0.0165.
void sewBelt(Sculpt& sculpt, const Body& body, Color color) {
    sculpt.bind(body.onTrunk()).paint(color).band(body.trunk, 1.008f, kWaist, 0.015f);
    sculpt.paint(kGold, Finish::glossy).patch(body.trunk, {-0.018f, 1.01f}, {0.018f, 1.038f}, 0.0165f);
}

void sewSkirt(Sculpt& sculpt, const Body& body, const Bottom& cut, Dye dye) {
    const bool pleated = cut.trims & Trim::pleats;
    // Two columns make one fold, since a shell sinks the odd ones. The doubled count is always
    // even, so the first and last column, which share a place, are both ridges and the seam
    // closes.
    const Surface surface = body.skirt(cut.ease, body.trunk.columns() * (pleated ? 2 : 1));
    // At the waist the folds lie flat, on the faces of the trunk.
    const float flat = body.fine ? 0.003f : 0.008f;
    Shell cloth{.from = cut.hem,
                .to = kWaistline,
                .lift = kWaistLift,
                .floor = cut.hem > kKnee,
                .fluting = pleated ? Profile{{cut.hem, 0.024f}, {kHip, flat}} : 0,
                .flutingShade = 0.22f};
    sculpt.bind(body.onSkirt()).paint(Color::hex(dye.main), finishOf(cut.trims)).shell(surface, cloth);
    // The hem strip keeps the cloth's fluting, so it follows the same folds 0.004 further out.
    if (cut.trims & Trim::ribbing) {
        cloth.to = cut.hem + 0.035f;
        cloth.lift = kWaistLift + 0.004f;
        cloth.floor = false;
        sculpt.paint(Color::hex(dye.trim), finishOf(cut.trims)).shell(surface, cloth);
    }
}

void sewTrousers(Sculpt& sculpt, const Body& body, const Bottom& cut, Dye dye) {
    const Color color = Color::hex(dye.main);
    sculpt.bind(body.onTrunk()).paint(color, finishOf(cut.trims));
    sculpt.shell(
        body.trunk,
        {.to = kWaistline, .lift = {{0.86f, 0.006f}, {kHip, kWaistLift}}, .floor = true, .relight = body.acrossHips()});

    const float knee = std::max(cut.ease * 0.6f, 0.005f);
    // Keeps the knots rising with height. kFlares, with ease 0.044, narrow to 0.0264 at 0.38;
    // kBermudas, cut at 0.54, begin above that knot and leave it out.
    const Profile lift = cut.hem < 0.38f ? Profile{{0.16f, cut.ease}, {0.38f, knee}, {0.82f, 0.007f}}
                                         : Profile{{cut.hem, cut.ease}, {0.82f, 0.007f}};
    // Runs once and is then mirrored, so paint set for the trims does not reach the other leg.
    sculpt.bothSides([&] {
        sculpt.bind(body.onLeg())
            .shell(body.leg, {.from = cut.hem, .lift = lift, .floor = true, .relight = body.acrossHips()});
        if (cut.trims & Trim::ribbing)
            sculpt.paint(lightened(color, 0.3f)).band(body.leg, cut.hem - 0.002f, cut.hem + 0.04f, cut.ease + 0.003f);
        if (cut.trims & Trim::pockets)
            sculpt.paint(shaded(color, 0.16f)).box(body.leg.point(90, 0.66f, 0.008f), {0.026f, 0.11f, 0.08f});
        if (cut.trims & Trim::stripes) {
            std::vector<Sculpt::Knot> seam;
            for (const Surface::Ring& ring : body.leg.rings()) {
                const float y = std::clamp(ring.y, cut.hem, 0.88f);
                // Rings below the hem or above 0.88 clamp to one height. Asking for a rise of 0.02
                // skips the repeats, as a tube needs distinct neighbours.
                if (seam.empty() || y > seam.back().place.y + 0.02f)
                    seam.push_back({body.leg.point(90, y, lift.at(y) - 0.003f), 0.011f});
            }
            sculpt.paint(Color::hex(dye.trim)).tube(seam, 4);
        }
    });
}

Surface shoeSurface(const Body& body, bool slim) {
    const float x = body.leg.centre(kAnkle).x;
    const float size = body.female ? 0.9f : 1;
    const float width = (slim ? 0.049f : 0.055f) * size;
    const float ankle = body.leg.ringAt(kAnkle).front + 0.008f;
    return {{{0, width, 0.125f * size, 0.098f * size, x, 0.04f},
             {0.028f, width, 0.128f * size, 0.1f * size, x, 0.04f},
             {slim ? 0.052f : 0.062f, width * 0.92f, 0.108f * size, 0.096f * size, x, 0.036f},
             {0.085f, ankle, 0.066f * size, 0.066f * size, x, 0.014f},
             {0.118f, ankle, ankle, ankle, x, 0}},
            body.sides(12, 8),
            2.4f};
}

void sewHeeled(Sculpt& sculpt, const Body& body, bool boot) {
    // Keyed by angle, not height, as Shell::to is read with around(): the edge climbs from 0.036
    // at 0 degrees to 0.088 at 180.
    const Profile opening = {{0, 0.036f}, {70, 0.038f}, {120, 0.064f}, {180, 0.088f}};
    sculpt.shell(body.foot, {.to = boot ? Profile{2} : opening, .lift = 0.005f, .floor = true});
    const float x = body.foot.centre(0).x;
    sculpt.tube({{{x, 0, -0.028f}, boot ? 0.016f : 0.007f}, {{x, 0.062f, -0.022f}, 0.022f}}, 5);
}

} // namespace

void sewTights(Sculpt& sculpt, const Body& body, Color color) {
    sculpt.bothSides(
        [&] { sculpt.bind(body.onLeg()).paint(color).shell(body.leg, {.to = 0.82f, .lift = kTightsLift}); });
}

Bareness Bottom::bareness() const {
    // kPencilSkirt with its hem at 0.53 gives 0.69, and kMiniSkirt reaches 0.82, where tights end
    // too; kJeans at 0.10 give 0.13.
    return {.legsBelow = skirt ? std::min(hem + 0.16f, 0.82f) : hem + 0.03f};
}

void Bottom::sew(Sculpt& sculpt, const Body& body, Dye dye) const {
    (skirt ? sewSkirt : sewTrousers)(sculpt, body, *this, dye);
    if (trims & Trim::belt)
        sewBelt(sculpt, body, Color::hex(0x3E2A20));
}

Bareness Shoes::bareness() const {
    return {.legsBelow = 0.16f, .feet = last == Last::heeled};
}

void Shoes::sew(Sculpt& sculpt, const Body& body, Dye dye) const {
    sculpt.bothSides([&] {
        sculpt.paint(Color::hex(dye.main), finishOf(trims));
        if (shaft > 0)
            sculpt.bind(body.onLeg()).shell(body.leg, {.to = shaft, .lift = kShaftLift, .lid = true});
        sculpt.bind(rigidly(Bone::footRight));
        // Leaves only this lambda, before the sole and laces; bothSides still mirrors the shoe.
        if (last == Last::heeled)
            return sewHeeled(sculpt, body, shaft > 0);

        const Surface shoe = shoeSurface(body, last == Last::slim);
        const float sole = last == Last::slim ? 0.014f : 0.028f;
        sculpt.shell(shoe, {.from = sole, .lid = body.fine});
        sculpt.paint(Color::hex(dye.trim)).shell(shoe, {.to = sole, .lift = 0.002f, .floor = true});
        if (trims & Trim::laces)
            for (const float y : {0.067f, 0.077f, 0.09f})
                sculpt.patch(shoe, {shoe.centre(0).x - 0.018f, y}, {shoe.centre(0).x + 0.018f, y + 0.005f}, 0.003f);
    });
}

} // namespace game
