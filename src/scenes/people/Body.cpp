/*
 * Describes a man and a woman as stacks of rings by height, and turns them into surfaces, into
 * bindings that tie each point to two bones, into a rig and into bare skin. Only the right limbs
 * are measured; the left ones come from mirroring, in the sculpting as in the rig. Each binding
 * also says how far a point moves out at full heaviness, so clothes and skin bound alike swell
 * alike. The rings, the bindings and the joints share the same heights, and a change to one of
 * these has to suit all three. A body also keeps a coarser copy of itself, from which mesh() makes
 * the shapes that cast shadows.
 */
#include "scenes/people/Body.h"

#include "platform/animation/Rig.h"

#include <algorithm>

namespace game {
namespace {

using namespace Height;
using Rings = std::vector<Surface::Ring>;

// Both the sculpted hand and the joint of the fingers hang on this height, so they move together.
constexpr float kKnuckles = 0.785f;

// clang-format off
//                           y      side   front  back   x      z
const Rings kMaleTrunk =   {{0.82f, .060f, .040f, .050f},
                            {0.86f, .156f, .074f, .090f},
                            {kHip,  .166f, .100f, .112f},
                            {kWaist,.152f, .102f, .094f},
                            {1.17f, .163f, .112f, .098f},
                            {1.29f, .182f, .120f, .108f},
                            {1.38f, .178f, .094f, .098f},
                            {1.425f,.140f, .066f, .078f},
                            {kCollar,.060f,.052f, .060f},
                            {1.56f, .054f, .050f, .056f}};
// Has one ring more than the man's, for the bust, where the front reaches 0.134 at a height of
// 1.25.
const Rings kFemaleTrunk = {{0.82f, .060f, .040f, .050f},
                            {0.86f, .160f, .068f, .092f},
                            {kHip,  .156f, .084f, .112f},
                            {kWaist,.122f, .082f, .082f},
                            {1.17f, .122f, .090f, .078f},
                            {1.25f, .140f, .134f, .084f},
                            {1.31f, .148f, .118f, .086f},
                            {1.38f, .146f, .074f, .080f},
                            {1.42f, .118f, .054f, .064f},
                            {kCollar,.048f,.042f, .048f},
                            {1.56f, .043f, .040f, .046f}};
// The centre moves in from 0.262 at the wrist to 0.100 at the top, so the arm hangs slightly away
// from the body. The last ring has no size and closes the shoulder.
const Rings kMaleArm =     {{0.85f, .025f, .030f, .030f, .262f},
                            {1.03f, .045f, .049f, .047f, .246f},
                            {kElbow,.041f, .040f, .046f, .237f},
                            {1.19f, .050f, .056f, .054f, .224f},
                            {1.32f, .057f, .064f, .064f, .198f},
                            {1.375f,.056f, .062f, .062f, .176f},
                            {1.407f,.044f, .050f, .050f, .140f},
                            {1.430f,0,     0,     0,     .100f}};
const Rings kFemaleArm =   {{0.85f, .019f, .023f, .023f, .236f},
                            {1.03f, .035f, .038f, .037f, .214f},
                            {kElbow,.032f, .032f, .036f, .203f},
                            {1.19f, .038f, .042f, .042f, .190f},
                            {1.32f, .044f, .048f, .048f, .166f},
                            {1.374f,.044f, .047f, .047f, .148f},
                            {1.404f,.036f, .038f, .038f, .121f},
                            {1.420f,0,     0,     0,     .090f}};
// Reaches up to 0.93 while the trunk starts at 0.82, so the two shells overlap around the hip.
const Rings kMaleLeg =     {{0.07f, .038f, .040f, .040f, .088f},
                            {0.16f, .039f, .041f, .043f, .088f},
                            {0.38f, .056f, .052f, .068f, .088f},
                            {kKnee, .056f, .062f, .054f, .088f},
                            {0.58f, .065f, .070f, .066f, .088f},
                            {0.82f, .080f, .086f, .092f, .085f},
                            {0.93f, .080f, .086f, .098f, .080f}};
const Rings kFemaleLeg =   {{0.07f, .028f, .031f, .031f, .082f},
                            {0.16f, .029f, .031f, .033f, .082f},
                            {0.38f, .048f, .044f, .060f, .082f},
                            {kKnee, .047f, .052f, .046f, .082f},
                            {0.58f, .057f, .061f, .058f, .083f},
                            {0.82f, .081f, .080f, .094f, .087f},
                            {0.93f, .077f, .072f, .096f, .078f}};
// Shared by both builds and never rounded. The centre moves forward as it goes down, from under
// the ankle to the ball of the foot.
const Rings kFoot =        {{0.004f,.036f, .062f, .040f, .082f, .078f},
                            {0.028f,.038f, .066f, .062f, .082f, .066f},
                            {0.062f,.034f, .062f, .058f, .082f, .016f},
                            {0.11f, .027f, .032f, .034f, .082f, 0}};
const Rings kMaleHead =    {{1.492f,0,     0,     0,     0,     .040f},
                            {1.500f,.046f, .054f, .060f, 0,     .040f},
                            {1.524f,.087f, .094f, .090f, 0,     .024f},
                            {1.563f,.117f, .124f, .112f, 0,     .008f},
                            {1.615f,.133f, .137f, .134f},
                            {1.680f,.137f, .138f, .148f},
                            {1.738f,.128f, .129f, .141f},
                            {1.786f,.100f, .099f, .112f},
                            {1.818f,.056f, .055f, .064f},
                            {1.830f,0,     0,     0}};
// The same as the man's from 1.680 up; the two differ in the jaw and the cheeks.
const Rings kFemaleHead =  {{1.498f,0,     0,     0,     0,     .050f},
                            {1.505f,.036f, .046f, .056f, 0,     .050f},
                            {1.528f,.078f, .088f, .086f, 0,     .028f},
                            {1.563f,.111f, .122f, .110f, 0,     .008f},
                            {1.615f,.131f, .137f, .134f},
                            {1.680f,.137f, .138f, .148f},
                            {1.738f,.128f, .129f, .141f},
                            {1.786f,.100f, .099f, .112f},
                            {1.818f,.056f, .055f, .064f},
                            {1.830f,0,     0,     0}};

// How much wider the body is at full heaviness, as a share, by height.
const Profile kTrunkGrowth = {{0.82f, .30f}, {kHip, .32f}, {kWaist, .48f}, {1.17f, .38f}, {1.30f, .18f}, {1.42f, .12f}, {kCollar, .20f}};
// Comes on top of the trunk's growth, and only in front of the body's middle.
const Profile kBellyGrowth = {{0.84f, 0}, {kHip, .22f}, {kWaist, .55f}, {1.17f, .42f}, {1.30f, .08f}, {1.40f, 0}};
const Profile kArmGrowth =   {{kWrist, .08f}, {kElbow, .25f}, {1.25f, .34f}, {1.42f, .15f}};
// Nothing at 0.12, so that the ankle still meets the foot, which does not swell.
const Profile kLegGrowth =   {{0.12f, 0}, {0.38f, .22f}, {kKnee, .24f}, {0.82f, .32f}};
const Profile kCheekGrowth = {{1.50f, .30f}, {kMouth, .15f}, {1.64f, 0}};
// clang-format on

constexpr std::uint32_t kSkins[kSkinCount] = {0xFCD0AE, 0xF2B98A, 0xD99E6E, 0xB0764C, 0x805036};

// From 0 at `start` to 1 at `end`, which may be the lower.
float ramp(float value, float start, float end) {
    // When the start is the higher, both differences change sign and the share still runs from 0
    // to 1: 1.10 between 1.16 and 1.04 gives 0.5. The two ends must differ, or this divides by
    // zero.
    return std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

// The offset at full heaviness. At the waist the front moves out by 0.48 + 0.55 = 1.03 of its
// depth, so a man's 0.102 grows by about 0.105, while his back grows by 0.48 only.
Vec3 trunkSwell(Vec3 place) {
    const float growth = kTrunkGrowth.at(place.y);
    return {place.x * growth, 0, place.z * growth + std::max(place.z, 0.0f) * kBellyGrowth.at(place.y)};
}

// The way that a slab with rounded sides faces, tilted up by `rise`.
Vec3 slabNormal(Vec3 place, float halfWidth, float halfDepth, float rise) {
    const float across = place.x / halfWidth;
    // Faces fully forward or back from 1 / 1.6 = 0.625 of the depth on, which leaves the slab flat
    // with rounded edges.
    const float forward = std::clamp(1.6f * place.z / halfDepth, -1.0f, 1.0f);
    // The cubic term keeps the middle flat and turns the edge: halfway out gives 0.275, the edge
    // 1.3. The 0.01 keeps the vector from being zero on the axis, where it could not be
    // normalised.
    return glm::normalize(Vec3{across * (0.3f + across * across), 1.5f * rise * rise + 0.01f, forward});
}

void sculptHand(Sculpt& sculpt, const Body& body) {
    const float size = body.female ? 0.86f : 1;
    // Height 0 lies below the arm's lowest ring, so this asks for the centre at its lower end,
    // where the hand belongs.
    const Vec3 knuckles{body.arm.centre(0).x + 0.003f, kKnuckles, 0};
    const auto at = [&](float x, float y, float z) { return knuckles + Vec3{x, y, z} * size; };

    sculpt.bind(rigidly(Bone::handRight));
    // The palm's height is not scaled: it reaches 0.036 + 0.058 above the knuckles, to 0.879, and
    // so overlaps the arm, which ends at 0.85, in both builds.
    sculpt.ball(knuckles + Vec3{0, 0.036f, 0}, {0.024f * size, 0.058f, 0.047f * size}, body.sides(10, 6));
    const auto digit = [&](Vec3 root, Vec3 middle, Vec3 tip, float radius) {
        std::vector<Sculpt::Knot> path{{root, radius}, {middle, radius}, {tip, radius * 0.8f}};
        // A coarse body gets straight digits without the middle knot, though the direction of the
        // tip below still comes from it.
        if (!body.fine)
            path.erase(path.begin() + 1);
        // A last knot of no radius closes the digit with a blunt point.
        path.push_back({tip + glm::normalize(tip - middle) * radius * 0.7f, 0});
        sculpt.tube(path, body.sides(6, 4));
    };
    // The thumb is made before the binding changes, so it stays with the palm when the fingers
    // bend.
    digit(at(-0.004f, 0.058f, 0.022f), at(-0.012f, 0.028f, 0.054f), at(-0.018f, 0, 0.062f), 0.015f * size);

    // From 0.795 down to 0.765 the share passes from the hand to the fingers, which makes the
    // knuckles bend softly.
    sculpt.bind([](Vec3 place) {
        return between(Bone::handRight, Bone::fingersRight, ramp(place.y, kKnuckles + 0.01f, kKnuckles - 0.02f));
    });
    // Each finger is given by its place from front to back and its length, of which the second is
    // the longest.
    for (const auto& [z, length] : {std::pair{0.030f, 0.056f}, {0.010f, 0.064f}, {-0.010f, 0.059f}, {-0.029f, 0.045f}})
        digit(at(0, 0.02f, z * 0.9f), at(0.002f, -length / 2, z), at(-0.008f, -length, z * 1.05f), 0.012f * size);
}

} // namespace

// Within the paired bones the offset from the first is even on the right and odd on the left, so
// flipping its lowest bit swaps them: the right hand, 15, has offset 6, which becomes 7, and so
// 16. The first pair starts at an odd number, hence the subtraction. Bones without a twin come
// back unchanged.
std::uint8_t otherSide(std::uint8_t bone) {
    constexpr int kFirst = static_cast<int>(Bone::browRight);
    const bool paired = bone >= kFirst && bone <= static_cast<int>(Bone::footLeft);
    return paired ? static_cast<std::uint8_t>(kFirst + ((bone - kFirst) ^ 1)) : bone;
}

// A share of 0 leaves the point wholly to the first bone and 1 wholly to the second.
VertexSkin between(Bone first, Bone second, float secondShare, Vec3 heavyOffset) {
    return {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), secondShare, heavyOffset};
}

Binding rigidly(Bone bone) {
    return [bone](Vec3) { return between(bone, bone, 0); };
}

// An avatar casts the shadow of a crowd body, and the others that of a shadow body. The private
// constructor makes no caster, which ends the chain; being private, it is also out of reach of
// make_unique.
Body::Body(bool isFemale, Detail level, float size) : Body(isFemale, level, size, true) {
    caster_.reset(new Body(female, detail == Detail::avatar ? Detail::crowd : Detail::shadow, scale, false));
}

// The surfaces are made with sides() and shaped(), which read the detail and the fine flag, so
// those members must stay declared before them. The ring tables are filled at program start, so no
// body may be made during the static initialisation of another file.
Body::Body(bool isFemale, Detail level, float size, bool decals)
    : female(isFemale), detail(level), fine(level == Detail::avatar), scale(size),
      trunk(shaped({female ? kFemaleTrunk : kMaleTrunk, sides(20, 10), 2.4f})),
      arm(shaped({female ? kFemaleArm : kMaleArm, sides(12, 6)})),
      leg(shaped({female ? kFemaleLeg : kMaleLeg, sides(12, 6)})), foot(kFoot, sides(10, 6)),
      head(shaped({female ? kFemaleHead : kMaleHead, sides(24, 14), 2.2f})), decals_(decals) {}

// Holds a copy of the ring, so the result does not depend on the body's lifetime.
Relight Body::acrossShoulders() const {
    const Surface::Ring shoulder = arm.ringAt(kShoulder);
    return [shoulder](Vec3 place, Vec3 normal) {
        const Vec3 yoke = slabNormal(place, shoulder.x + shoulder.side, shoulder.front, ramp(place.y, 1.3f, 1.44f));
        // Keeps the neck's own shading. Halfway to the shoulder joint this is (0.5 - 0.35) / 0.35,
        // or about 0.43, and from 0.7 of the way it is full.
        const float awayFromNeck = ramp(std::abs(place.x) / shoulder.x, 0.35f, 0.7f);
        return glm::mix(normal, yoke, ramp(place.y, 1.17f, 1.31f) * awayFromNeck);
    };
}

Relight Body::acrossHips() const {
    return [hips = trunk.ringAt(kHip)](Vec3 place, Vec3 normal) {
        // The first ramp fades the effect in up the thigh and the second fades it out from hip to
        // waist, so it is full from 0.8 to 0.92.
        const float share = ramp(place.y, 0.62f, 0.8f) * ramp(place.y, kWaist, kHip);
        // The insides of the thighs keep their shade.
        const float outside = std::max(ramp(normal.x, -0.9f, -0.5f), ramp(std::abs(place.z), 0.05f, 0.075f));
        // Only surfaces that face the middle of the body, with normal and place on opposite sides,
        // are held back.
        const float joined = normal.x * place.x < 0 ? outside : 1;
        return glm::mix(normal, slabNormal(place, hips.side, hips.front, 0), share * joined);
    };
}

Surface Body::skirt(float flare, int columns) const {
    Rings rings;
    const Surface::Ring hips = trunk.ringAt(kHip);
    for (const float y : {0.05f, 0.30f, kKnee, 0.66f, 0.82f}) {
        // With a flare of 0.5 the knee gets 0.43 * 0.5 + 0.006 = 0.221, which adds 0.177 at the
        // sides, 0.279 in front and 0.221 behind. Even without flare the cloth stays clear of the
        // hips.
        const float wider = (kHip - y) * flare + 0.006f;
        rings.push_back({y, hips.side + wider * 0.8f, hips.front + wider * 1.2f + 0.014f, hips.back + wider});
    }
    // From hip to waist the skirt takes the trunk's own rings, so it fits there exactly. They come
    // after the hanging ones because the rings run upwards.
    std::ranges::copy_if(trunk.rings(), std::back_inserter(rings),
                         [](const Surface::Ring& ring) { return ring.y >= kHip && ring.y <= kWaist; });
    rings.push_back(trunk.ringAt(kWaist + 0.1f));
    return {rings, columns, 2.4f};
}

// The zones meet without a jump: at the waist both sides give the spine alone, and at the collar
// both give the chest alone.
Binding Body::onTrunk() const {
    return [](Vec3 place) {
        const Vec3 swell = trunkSwell(place);
        if (place.y > kCollar)
            return between(Bone::chest, Bone::head, ramp(place.y, kCollar + 0.03f, 1.56f), swell);
        if (place.y > kWaist)
            return between(Bone::spine, Bone::chest, ramp(place.y, kWaist, 1.3f), swell);
        return between(Bone::hips, Bone::spine, ramp(place.y, kHip, kWaist), swell);
    };
}

// Refers to this body, which must outlive the binding.
Binding Body::onArm() const {
    return [this](Vec3 place) {
        // Swells away from the arm's own centre, and also shifts outwards by up to 0.018 at the
        // shoulder, as the trunk beside it widens.
        const Vec3 swell = (place - arm.centre(place.y)) * kArmGrowth.at(place.y) +
                           kRight * (0.018f * ramp(place.y, kWrist, kShoulder));
        // At 1.25 both branches give the upper arm alone, so the split does not show.
        if (place.y > 1.25f)
            return between(Bone::upperArmRight, Bone::chest, ramp(place.y, 1.35f, 1.43f), swell);
        return between(Bone::upperArmRight, Bone::forearmRight, ramp(place.y, kElbow + 0.06f, kElbow - 0.06f), swell);
    };
}

Binding Body::onLeg() const {
    return [this](Vec3 place) {
        // The outward shift starts at 0.2 and reaches 0.026 at 0.82, which keeps heavy thighs
        // apart while the feet stay in place.
        const Vec3 swell =
            (place - leg.centre(place.y)) * kLegGrowth.at(place.y) + kRight * (0.026f * ramp(place.y, 0.2f, 0.82f));
        // The limits lie where one bone has the whole share: the thigh at 0.7 and the shin at 0.2.
        // Moving a ramp across its limit would tear the surface.
        if (place.y > 0.7f)
            return between(Bone::thighRight, Bone::hips, ramp(place.y, 0.79f, 0.94f), swell);
        if (place.y > 0.2f)
            return between(Bone::thighRight, Bone::shinRight, ramp(place.y, kKnee + 0.08f, kKnee - 0.08f), swell);
        return between(Bone::shinRight, Bone::footRight, ramp(place.y, 0.15f, 0.09f), swell);
    };
}

// Each half goes with its leg, and the cloth in the middle is stretched between them.
Binding Body::onSkirt() const {
    return [waist = onTrunk()](Vec3 place) {
        // From just below the hip upwards the skirt follows the trunk, like the clothes and skin
        // it meets there.
        if (place.y > kHip - 0.02f)
            return waist(place);
        const Vec3 swell = trunkSwell(place) * std::lerp(1.0f, 0.85f, ramp(place.y, 0.8f, kKnee));
        // The left leg's share across 12 cm of cloth: 0.5 in the middle and 0.25 at x = 0.03.
        const float left = ramp(place.x, 0.06f, -0.06f);
        // Below the knee the middle, within about 0.048 of the centre, still goes with both
        // thighs, so that the shins cannot pull it apart.
        if (place.y > kKnee - 0.1f || (left > 0.1f && left < 0.9f))
            return between(Bone::thighRight, Bone::thighLeft, left, swell);
        // Below the knee the cloth hangs on from the thigh, and a shin only nudges it.
        constexpr float kNudge = 0.5f;
        return left > 0.5f ? between(Bone::thighLeft, Bone::shinLeft, kNudge, swell)
                           : between(Bone::thighRight, Bone::shinRight, kNudge, swell);
    };
}

// The head moves as one piece. Heaviness only widens the cheeks sideways and lowers the jaw, by
// nothing at 1.53 and by 0.012 from 1.50 down.
Binding Body::onHead() const {
    return [](Vec3 place) {
        const float jowl = 0.012f * ramp(place.y, 1.53f, 1.50f);
        return between(Bone::head, Bone::head, 0, {place.x * kCheekGrowth.at(place.y), -jowl, 0});
    };
}

// A vertex names its bones by their number, so the bones must be added in exactly the order of the
// Bone enum.
std::shared_ptr<const Rig> Body::makeRig() const {
    auto rig = std::make_shared<Rig>();
    rig->scale = scale;
    // The first bone has no parent and gets -1, whatever is passed for it. Joints are scaled here
    // because all heights are at the avatar's size.
    const auto add = [&](Rig::Bone bone, Bone parent) {
        bone.parent = rig->bones.empty() ? -1 : static_cast<int>(parent);
        bone.joint *= scale;
        rig->bones.push_back(std::move(bone));
    };
    // Adds the right bone and then the left, as the enum has them. A parent without a twin is its
    // own other side, so both thighs hang from the hips.
    const auto addPair = [&](Rig::Bone bone, Bone parent) {
        // Copied before the suffix is added, or the left bone would carry both.
        Rig::Bone left = bone;
        bone.name += ".R";
        left.name += ".L";
        left.joint.x = -left.joint.x;
        left.bend.x = -left.bend.x;
        left.heavyTurn = -left.heavyTurn;
        add(bone, parent);
        add(left, static_cast<Bone>(otherSide(static_cast<std::uint8_t>(parent))));
    };
    // Lies on the front of the face and serves the mouth, the smile, the jaw and the blush alike.
    const Vec3 mouth = head.frontPoint({0, kMouth}, 0);
    const Vec3 knuckles{arm.centre(0).x, kKnuckles, 0};

    add({.name = "Hips", .joint = {0, kHip, 0}}, Bone::hips);
    add({.name = "Spine", .joint = {0, kWaist, 0}}, Bone::hips);
    add({.name = "Chest", .joint = {0, 1.18f, 0}}, Bone::spine);
    add({.name = "Head", .joint = {0, 1.51f, 0}}, Bone::chest);
    add({.name = "Eyes", .joint = {0, kEyes - 0.008f, 0}}, Bone::head);
    add({.name = "Mouth", .joint = mouth}, Bone::head);
    add({.name = "Smile", .joint = mouth}, Bone::mouth);
    add({.name = "Jaw", .joint = mouth}, Bone::mouth);
    add({.name = "Blush", .joint = mouth}, Bone::head);
    addPair({.name = "Brow", .joint = head.frontPoint({0.058f, kBrows}, 0)}, Bone::head);
    addPair({.name = "UpperArm", .joint = arm.centre(kShoulder), .heavyTurn = {0, 0, 7}}, Bone::chest);
    addPair({.name = "Forearm", .joint = arm.centre(kElbow)}, Bone::upperArmRight);
    addPair({.name = "Hand", .joint = arm.centre(kWrist), .bend = {0, -1, -1}}, Bone::forearmRight);
    addPair({.name = "Fingers", .joint = knuckles}, Bone::handRight);
    // Takes its x from the knee, so that thigh and shin turn about joints at the same distance
    // from the middle.
    addPair({.name = "Thigh", .joint = {leg.centre(kKnee).x, kHip, 0}}, Bone::hips);
    addPair({.name = "Shin", .joint = leg.centre(kKnee)}, Bone::thighRight);
    addPair({.name = "Foot", .joint = leg.centre(kAnkle), .bend = kForward, .planted = true}, Bone::shinRight);
    // The knuckles are those of the right hand, so x is mirrored to reach the left one.
    add({.name = "Bag", .joint = knuckles * Vec3{-1, 1, 1}, .planted = true}, Bone::handLeft);
    return rig;
}

int Body::sides(int forAvatar, int forCrowd) const {
    constexpr int kFewest = 3;
    switch (detail) {
    case Detail::avatar: return forAvatar;
    case Detail::crowd: return forCrowd;
    case Detail::shadow: break;
    }
    // A crowd count of 14 becomes 9. A count of 4 would become 2, too few to enclose anything, and
    // is raised to 3.
    return std::max(kFewest, forCrowd * 2 / 3);
}

// The recipe runs later, when the mesh is first drawn, so it must hold copies of what it needs or
// refer only to things that last.
MeshPtr Body::mesh(std::function<void(Sculpt&, const Body&)> recipe) const {
    // Takes the body as an argument, so that one recipe can serve both this body and its caster.
    const auto sculpted = [recipe = std::move(recipe)](const Body& body) {
        return [&body, recipe] {
            Sculpt sculpt(body.decals_);
            recipe(sculpt, body);
            return sculpt.finish(body.scale);
        };
    };
    // This body is itself a caster, so its meshes get no shadow mesh of their own.
    if (!caster_)
        return std::make_shared<const Mesh>(sculpted(*this));
    return std::make_shared<const Mesh>(sculpted(*this), std::make_shared<const Mesh>(sculpted(*caster_)));
}

// Widens this to cover what either leaves bare. Arms and legs are bare below their height, so the
// higher one counts; the trunk is bare above its height, so the lower one does.
void Bareness::include(const Bareness& other) {
    armsBelow = std::max(armsBelow, other.armsBelow);
    legsBelow = std::max(legsBelow, other.legsBelow);
    trunkAbove = std::min(trunkAbove, other.trunkAbove);
    feet = feet || other.feet;
}

// The index is not checked and must be from 0 to kSkinCount - 1.
Color skinColor(int skin) {
    return Color::hex(kSkins[skin]);
}

void sculptSkin(Sculpt& sculpt, const Body& body, int skin, const Bareness& bare) {
    const Color color = skinColor(skin);
    // The neck darkens from the collar up, by 0.3 at 1.56, where the head shades it.
    const auto underChin = [color](Vec3 place) { return shaded(color, 0.3f * ramp(place.y, kCollar, 1.56f)); };
    sculpt.paint(color).bind(body.onTrunk());
    // The skin sinks by 4 mm at 1.42 and is back on the surface at the collar.
    sculpt.shell(body.trunk, {.from = bare.trunkAbove,
                              .lift = {{1.42f, -0.004f}, {kCollar, 0}},
                              .relight = body.acrossShoulders(),
                              .tint = underChin});
    // Describes the right side only. Paint and binding stay in force until changed, so the hand
    // takes the skin's colour, and the leg must be bound anew after it.
    sculpt.bothSides([&] {
        sculpt.bind(body.onArm()).shell(body.arm, {.to = bare.armsBelow, .relight = body.acrossShoulders()});
        sculptHand(sculpt, body);
        // With legsBelow at its default of 0, which is under the leg's lowest ring at 0.07, no leg
        // is bare.
        sculpt.bind(body.onLeg()).shell(body.leg, {.to = bare.legsBelow});
        if (bare.feet)
            sculpt.bind(rigidly(Bone::footRight)).shell(body.foot, {.from = 0.028f});
    });
}

} // namespace game
