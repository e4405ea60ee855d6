/*
 * Sculpts a bald head from a row of the table of faces and binds its features to the bones that
 * move them. The skull and nose come first, then the features that exist twice, which are
 * described for one side and repeated by bothSides(), and last the glints and the mouth, which
 * cover both sides themselves. Eyes, brows, lips and freckles are flat decals on the head's
 * surface, kept in order by their layer. A piece that sets no binding or paint uses what was set
 * before it, so the order of calls matters.
 */
#include "scenes/people/Face.h"

#include <cmath>

namespace game {
namespace {

using namespace Height;

// One row of the table of faces. The sizes are scaled by sex where they are used: a woman's eyes
// grow by 1.08 and her nose shrinks to 0.78.
struct Features {
    // Half the width and height of an eye, and how far its outer corner is raised.
    Vec2 eye;
    // Added in proportion to the distance from the middle of the eye, so the inner corner sinks as
    // far as the outer one rises. A negative slant makes the outer corner droop.
    float slant;
    std::uint32_t iris;
    float browThickness;
    float browArch;
    Vec3 nose;
    // Half the width of the mouth, and how far its corners are raised at rest.
    float mouth;
    float smile;
    bool freckles;
};

// clang-format off
constexpr Features kFaces[kFaceCount] = {
    {{.027f, .020f}, .004f, 0x4A2C1A, .0065f, .003f, {.017f, .019f, .019f}, .039f, .009f, false},
    {{.026f, .027f}, 0,     0x3F8A4E, .0050f, .007f, {.016f, .014f, .020f}, .038f, .012f, true},
    {{.028f, .022f}, -.002f,0x5C4030, .0080f, .002f, {.024f, .018f, .020f}, .045f, .010f, false},
    {{.027f, .023f}, .002f, 0x5F7F95, .0055f, .006f, {.016f, .025f, .024f}, .040f, .008f, false},
    {{.028f, .026f}, .001f, 0x3878B4, .0065f, .005f, {.019f, .017f, .021f}, .043f, .012f, false},
};
// clang-format on

constexpr float kEyeX = 0.057f;
constexpr float kNoseHeight = 1.607f;
// Decals are stacked this far apart, above the first.
constexpr float kFirstLayer = 0.002f;
constexpr float kLayer = 0.0007f;
constexpr Color kInk = Color::hex(0x24161A);
constexpr Color kRose = Color::hex(0xE8606A);
constexpr Color kInsideMouth = Color::hex(0x421219);
constexpr Color kBrownEyes = Color::hex(0x6B4020);

// Layer 0 lies 0.002 above the skin and layer 4, the highest in use, 0.0048. A decal that must
// cover another needs the higher number.
float layer(int number) {
    return kFirstLayer + kLayer * float(number);
}

// Rungs for a decal that runs from left to right; `span` gives its lower and upper edge for a share from -1 to 1.
std::vector<Sculpt::Rung> across(float centre, float halfWidth, int pieces, const std::function<Vec2(float)>& span) {
    std::vector<Sculpt::Rung> rungs;
    for (int i = 0; i <= pieces; ++i) {
        // The cosine sets the rungs closer together towards both ends, where a round outline bends
        // most. Four pieces give the shares -1, -0.71, 0, 0.71 and 1.
        const float share = -std::cos(glm::pi<float>() * float(i) / float(pieces));
        const float x = centre + halfWidth * share;
        rungs.push_back({{x, span(share).x}, {x, span(share).y}});
    }
    return rungs;
}

// The height of a half circle over its diameter: 1 in the middle, 0.8 at a share of 0.6 and 0 at
// the ends. The clamp matters for places beyond the ends, such as the flick of the lashes, where
// the root would not be a number.
float roundness(float share) {
    return std::sqrt(std::max(0.0f, 1 - share * share));
}

void sculptEye(Sculpt& sculpt, const Body& body, const Features& face, Color iris) {
    const Vec2 eye = face.eye * (body.female ? 1.08f : 0.96f);
    const int pieces = body.sides(10, 5);
    // The height of the lid at a share of the eye's width, where a side of 1 is the upper lid and
    // -1 the lower.
    const auto lid = [&](float share, float side) {
        return kEyes + face.slant * share + side * eye.y * roundness(share);
    };

    sculpt.bind(rigidly(Bone::eyes)).paint(Color::hex(0xFFFFFF));
    sculpt.ribbon(body.head,
                  across(kEyeX, eye.x, pieces,
                         [&](float t) {
                             return Vec2{lid(t, -0.8f), lid(t, 1)};
                         }),
                  layer(0), 1);
    const Vec2 centre{kEyeX - 0.002f, kEyes + 0.0025f};
    const Vec2 irisSize{eye.x * 0.66f, eye.y * 0.9f};
    sculpt.paint(iris).disc(body.head, centre, irisSize, layer(1), body.sides(16, 8));
    sculpt.paint(kInk).disc(body.head, centre, irisSize * 0.6f, layer(2), body.sides(12, 6));

    const float lash = body.female ? 0.0065f : 0.004f;
    // The line starts a little inside the white to leave no gap, and its height above the lid
    // grows from half of `lash` at the inner corner to 1.1 times at the outer.
    const auto lashes = [&](float t) { return Vec2{lid(t, 0.82f) - 0.001f, lid(t, 1) + lash * (0.8f + 0.3f * t)}; };
    std::vector<Sculpt::Rung> line = across(kEyeX, eye.x + 0.001f, pieces, lashes);
    if (body.female) {
        // Both ends of the last rung are the same point, so the ribbon closes in a tip. The rung
        // before it is raised to lead up to the flick.
        const Vec2 flick{kEyeX + eye.x + 0.009f, lid(1, 0) + 0.013f};
        line.back().to.y += 0.007f;
        line.push_back({flick, flick});
    }
    // The lashes keep some of their height, and draw the curve of a shut eye.
    sculpt.bind([&](Vec3 place) {
        // A binding is given nothing but a place, so the upper edge is told by its height. It lies
        // at least 0.002 above the lid, clear of the 0.001 allowed here. The lambda refers to
        // locals of this function, and the brow that follows sets its own binding.
        const bool upperEdge = place.y > lid((place.x - kEyeX) / (eye.x + 0.001f), 1) + 0.001f;
        return between(Bone::eyes, Bone::head, upperEdge ? 0.2f : 0);
    });
    sculpt.ribbon(body.head, line, layer(3), 1);
}

void sculptGlints(Sculpt& sculpt, const Body& body) {
    sculpt.bind(rigidly(Bone::eyes)).paint(Color::hex(0xFFFFFF), Finish::glowing);
    // Not mirrored: both glints are shifted by 0.006 in the same direction, as if from one light.
    // They end up at x = -0.048 and 0.060.
    for (const float x : {-kEyeX + 0.003f, kEyeX - 0.003f})
        sculpt.disc(body.head, {x + 0.006f, kEyes + 0.009f}, Vec2{0.0045f}, layer(4), body.sides(6, 4));
}

void sculptBrow(Sculpt& sculpt, const Body& body, const Features& face, Color color) {
    const float thickness = face.browThickness * (body.female ? 0.62f : 1);
    const auto span = [&](float t) {
        const float middle = kBrows + face.browArch * (1 - t * t) + 0.001f * t;
        // The product t * |t| keeps its sign, so the brow tapers outwards, from 1.2 times the
        // thickness at the inner end through 0.8 in the middle to 0.4.
        const float half = thickness * (0.8f - 0.4f * t * std::abs(t));
        return Vec2{middle - half, middle + half};
    };
    sculpt.bind(rigidly(Bone::browRight)).paint(color);
    sculpt.ribbon(body.head, across(kEyeX + 0.002f, 0.029f, body.sides(5, 3), span), layer(3), 1);
}

// Its corners follow the smile, and the middle of its lower edge the jaw.
void sculptMouth(Sculpt& sculpt, const Body& body, const Features& face, Color skin) {
    const float width = face.mouth * (body.female ? 0.9f : 1);
    const auto line = [&](float t) { return kMouth + face.smile * t * t; };
    // Takes the offset from the head's own binding, so that the lips shift together with the skin
    // under them.
    const auto swell = [onHead = body.onHead()](Vec3 place) { return onHead(place).heavyOffset; };
    // Places more than `depth` below the line of the lips follow the jaw, the others the mouth,
    // and both give way to the smile bone towards the corners. A depth of 0 splits a strip along
    // the line. A depth of 1 is far more than the mouth's height, so nothing follows the jaw.
    const auto partedAt = [&](float depth) -> Binding {
        return [=](Vec3 place) {
            const float t = std::min(1.0f, std::abs(place.x) / width);
            const bool lower = place.y < kMouth + face.smile * t * t - depth;
            return between(lower ? Bone::jaw : Bone::mouth, Bone::smile, t * t, swell(place));
        };
    };
    const auto strip = [&](float halfWidth, float below, float above, int number, int pieces) {
        // Rescaling t keeps a narrower strip on the same curve as the lips. The fullness runs from
        // 1 in the middle to 0.25 at the corners, so a strip never quite closes.
        const auto span = [&](float t) {
            const float fullness = 0.25f + 0.75f * roundness(t);
            return Vec2{line(t * halfWidth / width)} + Vec2{-below, above} * fullness;
        };
        sculpt.ribbon(body.head, across(0, halfWidth, pieces, span), layer(number), 1);
    };

    const int pieces = body.sides(10, 5);
    sculpt.bind(partedAt(0)).paint(body.female ? mix(skin, Color::hex(0xD03A52), 0.7f) : mix(skin, kRose, 0.3f));
    strip(width, body.female ? 0.012f : 0.010f, body.female ? 0.008f : 0.003f, 0, pieces);
    sculpt.paint(kInsideMouth);
    // Still bound by partedAt(0): its lower edge drops with the jaw while the upper one stays,
    // which stretches this thin strip into an open mouth.
    strip(width, 0.002f, 0.0016f, 1, pieces);
    // The teeth are a sliver, behind the line of the lips, until the jaw draws them out.
    sculpt.paint(Color::hex(0xFFFFFF)).bind([=](Vec3 place) {
        const float t = place.x / width;
        // Four pieces put the rungs at 0, 0.47 and 0.66 of the lips' half width. The lower edge of
        // the middle three follows the jaw by 0.65, and the outermost stay up, which rounds off
        // the row of teeth.
        const bool lower = place.y < kMouth + face.smile * t * t && std::abs(t) < 0.55f;
        return between(Bone::mouth, lower ? Bone::jaw : Bone::smile, lower ? 0.65f : t * t, swell(place));
    });
    strip(width * 0.66f, 0.0001f, 0.0001f, 2, 4);
    sculpt.paint(kInsideMouth).bind(partedAt(1));
    // The line between the lips goes on top of the teeth and stays with the upper lip when the jaw
    // drops.
    strip(width, 0.0026f, 0.0022f, 4, pieces);
}

void sculptEar(Sculpt& sculpt, const Body& body, Color skin) {
    const Vec3 turn{-8, -25, -8};
    sculpt.paint(skin).ball({0.138f, 1.632f, -0.006f}, {0.013f, 0.033f, 0.023f}, body.sides(8, 5), turn);
    if (body.fine)
        sculpt.paint(shaded(mix(skin, kRose, 0.25f), 0.15f))
            .ball({0.146f, 1.632f, 0}, {0.006f, 0.02f, 0.012f}, 6, turn);
}

// It waits just under the skin until its bone moves it forward.
void sculptBlush(Sculpt& sculpt, const Body& body, Color skin) {
    constexpr float kHiddenDepth = 0.0135f;
    sculpt.paint(mix(skin, kRose, 0.6f)).bind([onHead = body.onHead()](Vec3 place) {
        // Naming the same bone twice makes the binding rigid, yet leaves room for the head's
        // offset.
        return between(Bone::blush, Bone::blush, 0, onHead(place).heavyOffset);
    });
    sculpt.disc(body.head, {0.076f, 1.601f}, {0.023f, 0.013f}, -kHiddenDepth, body.sides(10, 6));
}

} // namespace

void sculptHead(Sculpt& sculpt, const Body& body, int face, int skin, Color hair) {
    // From this skin on, the eyes are brown whatever iris the face has.
    constexpr int kFirstDarkSkin = 2;
    const Features& features = kFaces[face];
    const Color color = skinColor(skin);
    const auto cheeks = [&](Vec3 place) {
        // The absolute x lets one point serve both cheeks. The rose fades to nothing at a distance
        // of 0.06: halfway there, a woman's share is 0.15 of at most 0.3.
        const float distance = glm::distance(Vec3{std::abs(place.x), place.y, place.z}, Vec3{0.085f, 1.6f, 0.11f});
        return mix(color, kRose, (body.female ? 0.3f : 0.17f) * std::max(0.0f, 1 - distance / 0.06f));
    };
    // A jaw that faced the ground would look unshaven.
    const auto liftJaw = [](Vec3, Vec3 normal) { return normal.y < 0 ? normal * Vec3{1, 0.5f, 1} : normal; };
    sculpt.bind(body.onHead()).shell(body.head, {.relight = liftJaw, .tint = cheeks});

    const Vec3 nose = features.nose * (body.female ? 0.78f : 1);
    sculpt.paint(mix(color, kRose, 0.13f));
    sculpt.ball(body.head.frontPoint({0, kNoseHeight}, 0.002f), nose, body.sides(10, 6), {-20, 0, 0});

    sculpt.bothSides([&] {
        // The ear and the freckles set no binding and count on the head's, so they come before the
        // blush, the eye and the brow, which replace it.
        sculptEar(sculpt, body, color);
        if (features.freckles)
            for (const Vec2 spot : {Vec2{0.045f, 1.608f}, Vec2{0.062f, 1.6f}, Vec2{0.076f, 1.611f}})
                sculpt.paint(shaded(mix(color, kBrownEyes, 0.4f), 0.05f))
                    .disc(body.head, spot, Vec2{0.003f}, layer(1), 4);
        sculptBlush(sculpt, body, color);
        sculptEye(sculpt, body, features, skin >= kFirstDarkSkin ? kBrownEyes : Color::hex(features.iris));
        sculptBrow(sculpt, body, features, shaded(hair, 0.42f));
    });
    sculptGlints(sculpt, body);
    sculptMouth(sculpt, body, features, color);
}

} // namespace game
