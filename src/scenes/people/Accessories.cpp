/*
 * Sculpts what a figure wears or carries, placed by heights and rings of its Body so that it fits
 * the figure. sculptAccessory picks the routine, and the variant, counted from 0 and below
 * variantCount, picks colours and shapes. Binding and paint are state of the Sculpt that lasts
 * until set again, so the order of calls within a routine matters. The bag and the phone have no
 * variants and are entered directly.
 */
#include "scenes/people/Accessories.h"

#include "scenes/people/Garments.h"

namespace game {
namespace {

using namespace Height;

constexpr Color kBlack = Color::hex(0x22222A);
constexpr Color kWhite = Color::hex(0xF6F3EC);
constexpr Color kRed = Color::hex(0xD8433A);
constexpr Color kBrown = Color::hex(0x6B4226);
constexpr Color kTeal = Color::hex(0x22A7A0);
constexpr Color kPink = Color::hex(0xF27BA5);

// Each entry is one hat variant, as variantCount returns the length of this list. A colour added
// at the end gets its shape from its index.
constexpr Color kHatColors[] = {
    kRed,  Color::hex(0xE3A32E), Color::hex(0x8A9A5B), Color::hex(0x4A4A55), Color::hex(0x2F5FA8),
    kTeal, Color::hex(0xE8D9B5), Color::hex(0xB98B56)};

// Serves both kinds of glasses. With dark set, the third frame is white instead of brown, and
// lenses are filled in.
void sculptSpectacles(Sculpt& sculpt, const Body& body, int variant, bool dark) {
    const Color frames[] = {kBlack, kGold, dark ? kWhite : kBrown, kRed};
    const Color lenses[] = {Color::hex(0x1A1D28), Color::hex(0x4A3018), Color::hex(0x24508C), Color::hex(0x38203C)};
    // Odd variants get nearly round lenses, even ones wider and flatter ones.
    const Vec2 lens = variant % 2 ? Vec2{0.037f, 0.035f} : Vec2{0.041f, 0.031f};
    const Vec3 centre{0.057f, kEyes + 0.002f, 0.149f};
    const float wire = variant == 1 ? 0.003f : 0.005f;
    const Vec3 hinge = centre + Vec3{lens.x, 0.008f, -0.008f};
    sculpt.bind(rigidly(Bone::head)).bothSides([&] {
        sculpt.paint(frames[variant], Finish::glossy).hoop(centre, lens, wire, body.sides(16, 8), {90, 11, 0});
        // Half of the bridge, from the middle of the face to the lens's inner edge, at 0.057 -
        // 0.037 = 0.020 for a round lens. bothSides mirrors it, and the halves meet at x = 0.
        sculpt.tube({{{0, kEyes + 0.014f, 0.156f}, wire}, {centre + Vec3{-lens.x, 0.008f, 0.007f}, wire}}, 3);
        sculpt.tube({{hinge, wire}, {{0.132f, 1.662f, 0.085f}, wire}, {{0.145f, 1.664f, -0.005f}, wire}}, 3);
        if (dark)
            sculpt.paint(lenses[variant], Finish::glossy).ball(centre, {lens.x, 0.005f, lens.y}, 8, {90, 11, 0});
    });
}

void sculptHat(Sculpt& sculpt, const Body& body, int variant) {
    const Color color = kHatColors[variant];
    // The variant gives the colour directly and the shape by remainder, so neighbouring colours
    // come in different shapes.
    const int shape = variant % kHatShapes;
    const bool brimmed = shape >= 2;
    // Rings of a height and three radii, closing to a point at 1.872. A brimmed hat is still 0.130
    // wide at 1.855 and so has a flat top, while the others have drawn in to 0.074 and end in a
    // dome.
    const Surface crown =
        body.shaped({{{1.67f, .164f, .168f, .176f},
                      {1.74f, .160f, .164f, .172f},
                      {1.80f, brimmed ? .148f : .130f, brimmed ? .152f : .134f, brimmed ? .158f : .142f},
                      {1.855f, brimmed ? .130f : .074f, brimmed ? .136f : .078f, brimmed ? .140f : .082f},
                      {1.872f, 0, 0, 0}},
                     body.sides(20, 12)});
    // Heights by angle: the rim runs from 1.732 over the brow, at 0 degrees, down to 1.675 at the
    // back of the head, at 180.
    const Profile edge = {{0, 1.732f}, {90, 1.70f}, {180, 1.675f}};
    const Profile bandTop = {{0, 1.775f}, {90, 1.748f}, {180, 1.725f}};
    sculpt.bind(rigidly(Bone::head)).paint(color).shell(crown, {.from = edge, .floor = true});

    const int sides = body.sides(14, 8);
    if (shape == 0) {
        sculpt.paint(shaded(color, 0.2f)).ball({0, 1.734f, 0.16f}, {0.118f, 0.012f, 0.115f}, sides, {6, 0, 0});
        sculpt.paint(kWhite).disc(crown, {0, 1.782f}, {0.026f, 0.02f}, 0.004f, 8);
    } else if (shape == 1) {
        // The band follows the crown's own surface, and the lift holds it outside; without it the
        // two would coincide.
        sculpt.paint(shaded(color, 0.18f)).shell(crown, {.from = edge, .to = bandTop, .lift = 0.008f, .lid = true});
        // The bobble reaches down to 1.858, below the crown's tip at 1.872, so no gap shows
        // between them.
        sculpt.paint(kWhite).ball({0, 1.892f, -0.004f}, Vec3{0.034f}, 7);
    } else {
        const float brim = shape == 2 ? 0.215f : 0.25f;
        // Still in the crown's paint. The tilt of 9 degrees follows the rim, which falls by 0.057
        // over a depth of about 0.34.
        sculpt.ball({0, 1.712f, 0}, {brim, shape == 2 ? 0.026f : 0.012f, brim + 0.008f}, sides + 2, {-9, 0, 0});
        sculpt.paint(shaded(color, 0.55f)).shell(crown, {.from = edge, .to = bandTop, .lift = 0.003f});
    }
}

// A female figure wears them over the head, any other round the neck, and place, path and binding
// all follow from that.
void sculptHeadphones(Sculpt& sculpt, const Body& body, int variant) {
    const Color color = std::array{kWhite, kRed, kBlack, body.female ? kPink : kTeal}[variant];
    const bool worn = body.female;
    const Vec3 cup = worn ? Vec3{0.168f, 1.64f, 0} : Vec3{0.082f, 1.452f, 0.078f};
    const Vec3 turn = worn ? Vec3{0, 0, 90} : Vec3{52, 50, 0};
    // Close enough to the skull to go under a hat.
    const std::vector<Sculpt::Knot> overHead{{cup + Vec3{-0.008f, 0.025f, 0}, 0.014f},
                                             {{0.143f, 1.745f, 0}, 0.018f},
                                             {{0.109f, 1.802f, 0}, 0.018f},
                                             {{0.058f, 1.838f, 0}, 0.018f},
                                             {{-0.004f, 1.848f, 0}, 0.018f}};
    const std::vector<Sculpt::Knot> roundNeck{
        {cup, 0.013f}, {{0.104f, 1.478f, 0}, 0.013f}, {{0.07f, 1.49f, -0.08f}, 0.013f}, {{0, 1.492f, -0.104f}, 0.013f}};
    // Round the neck, each point is bound as if it were 1.44 high, so the cups at 1.452 and the
    // band at 1.492 do not move apart because of their heights.
    sculpt.bind(worn ? rigidly(Bone::head) : [&body](Vec3 place) { return body.onTrunk()({place.x, 1.44f, place.z}); });
    sculpt.bothSides([&] {
        sculpt.paint(color, Finish::glossy)
            .tube(worn ? overHead : roundNeck, 4, 0.6f, worn ? Vec3{0, 1.68f, 0} : Vec3{0, 1.47f, 0});
        // On the head the turn makes up point to -x, so the factor -0.012 moves the coloured cap
        // outwards, from 0.168 to 0.18, and the dark cushion stays nearer the ear.
        sculpt.ball(cup + fromEuler(turn) * kUp * (worn ? -0.012f : 0.012f), {0.04f, 0.02f, 0.038f}, body.sides(10, 6),
                    turn);
        sculpt.paint(Color::hex(0x383842)).ball(cup, {0.049f, 0.019f, 0.046f}, body.sides(10, 6), turn);
    });
}

// Round the right wrist, over any sleeve.
void sculptWristband(Sculpt& sculpt, const Body& body, float y, float thickness) {
    const Surface::Ring wrist = body.arm.ringAt(y);
    // Goes 0.007 beyond the arm's radii at that height. The caller sets the paint beforehand.
    sculpt.bind(body.onArm()).hoop(body.arm.centre(y), Vec2{wrist.side, wrist.front} + 0.007f, thickness, 8);
}

void sculptWatch(Sculpt& sculpt, const Body& body, int variant) {
    constexpr float kHeight = 0.868f;
    const Color metal = variant % 2 ? kGold : kSilver;
    // On the other wrist from the bracelet, whose hoops at 0.858 and 0.872 would run into a strap
    // at 0.868.
    sculpt.leftSide([&] {
        sculptWristband(sculpt.paint(std::array{kBlack, kGold, kSilver, kBrown}[variant], Finish::glossy), body,
                        kHeight, 0.0095f);
        const Vec3 dial = body.arm.point(90, kHeight, 0.015f);
        sculpt.paint(metal, Finish::glossy).ball(dial, {0.022f, 0.008f, 0.022f}, body.sides(8, 6), {0, 0, 90});
        // Moved out by 0.005, the face reaches 0.010 from the dial's centre and the metal 0.008,
        // so the white stands clear of it.
        sculpt.paint(kWhite).ball(dial + kRight * 0.005f, {0.016f, 0.005f, 0.016f}, 6, {0, 0, 90});
    });
}

void sculptBracelet(Sculpt& sculpt, const Body& body, int variant) {
    sculptWristband(sculpt.paint(std::array{kGold, kSilver, kTeal, kPink}[variant], Finish::glossy), body, 0.858f,
                    0.006f);
    sculptWristband(sculpt.paint(variant == 1 ? kSilver : kGold, Finish::glossy), body, 0.872f, 0.004f);
}

void sculptEarrings(Sculpt& sculpt, const Body& body, int variant) {
    constexpr Vec3 kLobe{0.143f, 1.602f, 0.004f};
    // Ignores the place and gives every point the binding of the lobe, so the earring moves as one
    // piece and is not bent.
    sculpt.bind([lobe = body.onHead()(kLobe)](Vec3) { return lobe; }).bothSides([&] {
        sculpt.paint(std::array{kGold, kWhite, kSilver, kTeal}[variant], Finish::glossy);
        // A hoop hangs its own radius of 0.022 below the lobe, so its top touches it. Odd variants
        // are studs, round for 1 and drawn out into a drop for 3.
        if (variant % 2 == 0)
            sculpt.hoop(kLobe - kUp * 0.022f, Vec2{0.022f}, 0.004f, 8, {90, 50, 0});
        else
            sculpt.ball(kLobe - kUp * 0.012f, {0.011f, variant == 1 ? 0.011f : 0.022f, 0.011f}, 6);
    });
}

void sculptChoker(Sculpt& sculpt, const Body& body, int variant) {
    sculpt.bind(body.onTrunk()).paint(std::array{kBlack, kGold, kWhite, kRed}[variant], Finish::glossy);
    sculpt.band(body.trunk, 1.468f, 1.484f, 0.005f);
    // The gold choker gets a red pendant, as a gold one would not show against it.
    sculpt.paint(variant == 1 ? kRed : kGold, Finish::glossy);
    sculpt.ball(body.trunk.point(0, 1.464f, 0.014f), {0.011f, 0.014f, 0.007f}, 5);
}

void sculptFannyPack(Sculpt& sculpt, const Body& body, int variant) {
    // The lift of 0.028 carries the belt over clothing, and the pouch is centred a little further
    // out, at 0.04, in front.
    sculpt.bind(body.onTrunk()).paint(kBlack).band(body.trunk, 0.985f, 1.005f, 0.028f);
    sculpt.paint(std::array{kPink, kTeal, kGold, kRed}[variant]);
    sculpt.ball(body.trunk.point(0, 0.985f, 0.04f), {0.085f, 0.046f, 0.04f}, 8);
}

} // namespace

int variantCount(Accessory accessory) {
    // The 4 has to match the arrays of four in the routines above, which are indexed by the
    // variant directly.
    return accessory == Accessory::hat ? static_cast<int>(std::size(kHatColors)) : 4;
}

void sculptAccessory(Sculpt& sculpt, const Body& body, Accessory accessory, int variant) {
    switch (accessory) {
    case Accessory::glasses:
    case Accessory::sunglasses: return sculptSpectacles(sculpt, body, variant, accessory == Accessory::sunglasses);
    case Accessory::watch: return sculptWatch(sculpt, body, variant);
    case Accessory::headphones: return sculptHeadphones(sculpt, body, variant);
    case Accessory::hat: return sculptHat(sculpt, body, variant);
    case Accessory::earrings: return sculptEarrings(sculpt, body, variant);
    case Accessory::choker: return sculptChoker(sculpt, body, variant);
    case Accessory::bracelet: return sculptBracelet(sculpt, body, variant);
    case Accessory::fannyPack: return sculptFannyPack(sculpt, body, variant);
    }
}

void sculptBag(Sculpt& sculpt, const Body& body) {
    const Vec3 grip{-body.arm.centre(0).x, 0.775f, 0};
    // The bag's open top, 0.13 below the hand. The box is 0.28 high and centred 0.14 below this
    // point, so its upper side is exactly here, and the food placed around this height sticks out.
    const Vec3 mouth = grip + Vec3{-0.03f, -0.13f, 0};
    const Color paper = Color::hex(0xD2A468);
    sculpt.bind(rigidly(Bone::bag)).paint(paper).box(mouth - kUp * 0.14f, {0.13f, 0.28f, 0.27f});
    sculpt.paint(Color::hex(0x4CA64C)).ball(mouth + Vec3{-0.064f, -0.14f, 0}, {0.06f, 0.004f, 0.06f}, 10, {0, 0, 90});
    sculpt.ball(mouth + Vec3{0, 0.02f, -0.085f}, Vec3{0.052f}, 6);
    sculpt.paint(kRed).ball(mouth + Vec3{-0.01f, 0.005f, 0}, Vec3{0.036f}, 6);
    sculpt.paint(Color::hex(0xE9B35F)).ball(mouth + Vec3{0, 0.03f, 0.11f}, {0.03f, 0.14f, 0.03f}, 6, {22, 0, 0});
    // Each handle is one loop from the front edge to the back edge through the grip, set just
    // inside the box's half width of 0.065.
    for (const float side : {-0.062f, 0.062f})
        sculpt.paint(shaded(paper, 0.3f))
            .tube({{mouth + Vec3{side, 0, -0.06f}, 0.006f},
                   {grip - kForward * 0.025f, 0.006f},
                   {grip + kForward * 0.025f, 0.006f},
                   {mouth + Vec3{side, 0, 0.06f}, 0.006f}},
                  3);
}

// Sets no binding of its own, so the one in force on the Sculpt applies.
void sculptPhone(Sculpt& sculpt) {
    constexpr Vec3 kCentre{-0.024f, -0.03f, -0.004f};
    sculpt.paint(kBlack, Finish::glossy).box(kCentre, {0.016f, 0.19f, 0.1f});
    // Shifted by half the body's thickness of 0.016, the screen is centred on its surface, and
    // half of its own 0.002 stands out.
    sculpt.paint(Color::hex(0x7CC4F5), Finish::glowing).box(kCentre - kRight * 0.008f, {0.002f, 0.17f, 0.088f});
}

} // namespace game
