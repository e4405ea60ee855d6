/*
 * Sculpts hair and beards. A hairstyle is a cap around the skull with locks, spikes, curls, buns
 * or tails laid on it, and `Hairdresser` holds the sculpt, body and colour that these pieces
 * share. Its constructor sets the binding, dress() adds the pieces of one style, and sculptHair()
 * then presses the result down under a hat or headband, which has to come last to reach all of
 * them. Beards are shells grown from the surface of the head itself.
 */
#include "scenes/people/Hair.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using Rings = std::vector<Surface::Ring>;

// With the radii below, the ellipsoid that stands for the skull. Locks are laid out on it and hats
// press towards it, so a change here moves both.
constexpr Vec3 kSkullCentre{0, 1.68f, -0.004f};
constexpr Vec3 kSkullRadii{0.139f, 0.152f, 0.145f};
constexpr Color kHairTie = Color::hex(0xE8506E);

// clang-format off
const Rings kCrown = {{1.680f, .141f, .139f, .149f},
                      {1.738f, .129f, .130f, .142f},
                      {1.786f, .101f, .100f, .113f},
                      {1.818f, .057f, .056f, .065f},
                      {1.831f, 0,     0,     0}};
// The ways that hair falls below the crown.
const Rings kCropped =  {{1.54f, .106f, .110f, .092f}, {1.615f, .134f, .138f, .136f}};
// Rings are listed from the bottom up and stop below 1.68, the first ring of the crown, because
// cap() appends the crown to them.
const Rings kToTheJaw = {{1.49f, .122f, .115f, .122f}, {1.53f, .146f, .134f, .148f}, {1.61f, .156f, .140f, .156f}};
const Rings kDownBack = {{1.22f, .095f, .030f, .045f, 0, -.105f}, {1.36f, .138f, .060f, .080f, 0, -.085f},
                         {1.48f, .146f, .115f, .125f, 0, -.030f}, {1.61f, .156f, .140f, .156f}};

// Where hair ends, by angle.
const Profile kShortLine =  {{0, 1.758f}, {45, 1.752f}, {60, 1.71f}, {75, 1.635f}, {90, 1.672f}, {105, 1.66f}, {125, 1.59f}, {180, 1.555f}};
// Angle 0 is the front and 180 the back. The dip at 75 degrees is a sideburn, and the rise at 90
// goes over the ear, whose top is at about 1.665.
const Profile kDrawnBack =  {{0, 1.765f}, {30, 1.75f}, {60, 1.70f}, {75, 1.655f}, {90, 1.67f}, {105, 1.655f}, {125, 1.59f}, {180, 1.56f}};
const Profile kMopLine =    {{0, 1.722f}, {45, 1.715f}, {75, 1.65f}, {90, 1.665f}, {105, 1.64f}, {135, 1.58f}, {180, 1.56f}};
// The steep drop between 45 and 60 degrees leaves the face open while the sides hang to the jaw.
// The shaggy and the long line do the same less abruptly.
const Profile kBobLine =    {{0, 1.716f}, {45, 1.712f}, {60, 1.51f}, {90, 1.495f}, {180, 1.50f}};
const Profile kShaggyLine = {{0, 1.77f}, {45, 1.73f}, {60, 1.62f}, {75, 1.55f}, {120, 1.52f}, {180, 1.50f}};
const Profile kLongLine =   {{0, 1.775f}, {45, 1.72f}, {60, 1.52f}, {90, 1.45f}, {105, 1.40f}, {135, 1.26f}, {180, 1.22f}};
// clang-format on

// A direction from the middle of the skull: degrees round from the front, and degrees up from the level of the brows.
Vec3 bearing(Vec2 angles) {
    // The pitch is negated so that positive degrees point up: {0, 0} looks straight ahead, and
    // {180, 34} up and to the back.
    return fromEuler({-angles.y, angles.x, 0}) * kForward;
}

// The lift is added to the radii, so it expects a direction of length 1. Straight up with a lift
// of 0.012 gives a height of 1.68 + 0.164 = 1.844.
Vec3 onSkull(Vec3 direction, float lift) {
    return kSkullCentre + direction * (kSkullRadii + lift);
}

// Cuts the corners of a path.
std::vector<Sculpt::Knot> flowing(const std::vector<Sculpt::Knot>& path) {
    // Each inner knot gives way to two, a quarter of the way towards either neighbour, and the
    // ends stay where they are. Six knots become ten. The path must not be empty.
    std::vector<Sculpt::Knot> cut{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        for (const Sculpt::Knot& next : {path[i - 1], path[i + 1]})
            cut.push_back({glm::mix(path[i].place, next.place, 0.25f), std::lerp(path[i].radius, next.radius, 0.25f)});
    cut.push_back(path.back());
    return cut;
}

// Builds a hairstyle from a cap that covers the scalp and the locks, buns and tails laid on it.
class Hairdresser {
public:
    Hairdresser(Sculpt& sculpt, const Body& body, Color color) : sculpt_(sculpt), body_(body), color_(color) {
        // Whatever hangs below the neck lies on the shoulders, and stays with them.
        sculpt.bind([onHead = body.onHead()](Vec3 place) {
            // 0 down to a height of 1.56, 1 from 1.38 downwards, and a half at 1.47. Hair passes
            // gradually from the head to the chest, so that a turn of the head bends it instead of
            // tearing it off.
            const float lying = std::clamp((1.56f - place.y) / 0.18f, 0.0f, 1.0f);
            // The head's sideways offset fades out on the way down, and one along z takes its
            // place: hair in front moves forwards and hair behind moves back.
            const float besideCheek = onHead(place).heavyOffset.x * (1 - lying);
            return between(Bone::head, Bone::chest, lying, Vec3{besideCheek, 0, place.z * 0.18f * lying});
        });
    }

    void dress(Hairstyle style, Pressure pressure);

private:
    // Takes the rings by value, since the crown is added to them. The default top of 2 is above
    // the crown's 1.831, so the cap is closed unless a style says otherwise.
    void cap(Rings fall, const Profile& line, float volume, const Profile& top = 2) {
        fall.insert(fall.end(), kCrown.begin(), kCrown.end());
        const auto sheen = [this](Vec3 place) {
            return place.y > 1.7f ? lightened(color_, place.y < 1.82f ? 0.07f : 0.02f) : shaded(color_, 0.1f);
        };
        // The cap is thin at its lower edge and reaches its full volume near the top. A volume of
        // 0.022 gives 0.008 at 1.56, about 0.016 at 1.68 and 0.022 at 1.78.
        const Profile lift = {{1.56f, 0.008f}, {1.68f, 0.006f + volume * 0.45f}, {1.78f, volume}};
        // The grooves fade to nothing where the rings meet in a point.
        const Profile strands = {{1.6f, 0.004f}, {1.79f, volume * 0.15f}, {1.83f, 0}};
        sculpt_.paint(color_).shell(body_.shaped({fall, 24, 2.2f}), {.from = line,
                                                                     .to = top,
                                                                     .lift = lift,
                                                                     .floor = true,
                                                                     .fluting = strands,
                                                                     .flutingShade = 0.13f,
                                                                     .tint = sheen});
    }

    // Neighbouring locks differ a little in shade.
    Sculpt& strand() { return sculpt_.paint(++strands_ % 2 ? lightened(color_, 0.08f) : color_); }

    // From its root to its tip; `lift` is its distance from the skull at the root, halfway and at the tip.
    void lock(Vec2 root, Vec2 tip, float width, Vec3 lift = {0.012f, 0.027f, 0.012f}) {
        const Profile widths = {{0, 0.55f}, {0.17f, 0.86f}, {0.33f, 1}, {0.67f, 0.85f}, {0.84f, 0.52f}, {1, 0}};
        const int pieces = body_.sides(6, 3);
        std::vector<Sculpt::Knot> path;
        for (int i = 0; i <= pieces; ++i) {
            const float t = float(i) / float(pieces);
            // A straight line between the end lifts plus a parabola that is 0 at both ends and 1
            // halfway, so the middle is exactly `lift.y`. The default lifts give 0.012, 0.023 at a
            // quarter and 0.027 halfway.
            const float height = std::lerp(lift.x, lift.z, t) + (lift.y - (lift.x + lift.z) / 2) * 4 * t * (1 - t);
            // Mixing two directions and normalising follows the curve of the skull. Root and tip
            // must not be opposite each other, or the mix passes through zero and has no
            // direction.
            path.push_back(
                {onSkull(glm::normalize(glm::mix(bearing(root), bearing(tip), t)), height), width * widths.at(t)});
        }
        strand().tube(path, body_.sides(6, 4), 0.45f, kSkullCentre);
    }

    void spike(Vec2 root, Vec2 tip, float width, float length) {
        strand().tube({{onSkull(bearing(root), 0), width}, {onSkull(bearing(tip), length), 0}}, 5);
    }

    // Curls spread evenly over the scalp, down to `lowest` degrees at the back.
    void addCurls(int count, float size, float lift, float lowest) {
        // Successive curls turn by the golden angle, so they don't line up in rows.
        constexpr float kGoldenAngle = 137.5f;
        for (int i = 0; i < count; ++i) {
            const float round = kGoldenAngle * float(i);
            // The lower limit depends on the side: 42 degrees up at the front, to keep the
            // forehead free, and `lowest` at the back. With a `lowest` of 18, it is about 26
            // beside the ears.
            const float edge = std::lerp(lowest, 42.0f, std::pow(0.5f + 0.5f * std::cos(glm::radians(round)), 1.5f));
            // The square root spaces the curls evenly by area, as rings further from the top have
            // more room. The division needs a count of at least 2.
            const float up = std::lerp(90.0f, edge, std::sqrt(float(i) / float(count - 1)));
            strand().ball(onSkull(bearing({round, up}), lift), Vec3{size}, body_.sides(6, 5), {90 - up, round, 0});
        }
    }

    void addBun(Vec2 where, float size) {
        // Lifted by a little less than its size, so that the bun sinks into the cap and no gap
        // shows.
        strand().ball(onSkull(bearing(where), size * 0.9f), {size, size * 0.85f, size}, body_.sides(10, 7),
                      {90 - where.y, where.x, 0});
        tie(where, size * 0.9f);
    }

    void tie(Vec2 where, float radius) {
        // This changes the paint, which is harmless to later pieces because strand() sets it
        // again.
        sculpt_.paint(body_.female ? kHairTie : shaded(color_, 0.6f));
        sculpt_.hoop(onSkull(bearing(where), 0.026f), Vec2{radius}, 0.011f, 8, {90 - where.y, where.x, 0});
    }

    void tail(const std::vector<Sculpt::Knot>& path) {
        // On a fine body the path gets extra knots to round its bends. Otherwise the knots are
        // used as they are, which keeps the mesh small.
        strand().tube(body_.fine ? flowing(path) : path, body_.sides(8, 6));
    }

    void sweptFringe() {
        // All three locks start near a parting about 30 degrees to one side. Two sweep across the
        // forehead and the third covers the short side.
        lock({-28, 58}, {62, 4}, 0.046f);
        lock({-30, 50}, {28, 14}, 0.040f);
        lock({-34, 56}, {-66, 2}, 0.036f);
    }

    void partedFringe() {
        sculpt_.bothSides([this] { lock({2, 50}, {66, -8}, 0.042f); });
    }

    void wisps() {
        sculpt_.bothSides([this] { lock({58, 22}, {68, -42}, 0.016f, {0.01f, 0.016f, 0.024f}); });
    }

    void frontLengths(float wave) {
        sculpt_.bothSides([&] {
            // `wave` pushes the knots outwards and inwards by turns, and 0 leaves the hair
            // straight. Along z the strand moves from 0.05 to 0.145 as it falls, to come to lie in
            // front of the chest.
            tail({{{0.122f, 1.69f, 0.05f}, 0.02f},
                  {{0.138f + wave * 0.5f, 1.62f, 0.05f}, 0.029f},
                  {{0.136f + wave, 1.56f, 0.052f}, 0.034f},
                  {{0.122f, 1.51f, 0.06f}, 0.036f},
                  {{0.114f - wave, 1.46f, 0.076f}, 0.036f},
                  {{0.112f + wave * 0.6f, 1.40f, 0.106f}, 0.032f},
                  {{0.108f + wave, 1.35f, 0.128f}, 0.022f},
                  {{0.096f, 1.30f, 0.145f}, 0}});
        });
    }

    void addHighPonytail() {
        tie({180, 34}, 0.027f);
        tail({{{0, 1.765f, -0.125f}, 0.02f},
              {{0, 1.795f, -0.185f}, 0.038f},
              {{0, 1.74f, -0.235f}, 0.054f},
              {{0, 1.63f, -0.232f}, 0.05f},
              {{0, 1.53f, -0.205f}, 0.032f},
              {{0, 1.44f, -0.215f}, 0}});
    }

    // Tied at the nape, below the edge of a hat.
    void addLowPonytail() {
        tie({180, -26}, 0.027f);
        tail({{{0, 1.625f, -0.125f}, 0.02f},
              {{0, 1.595f, -0.175f}, 0.032f},
              {{0, 1.52f, -0.185f}, 0.048f},
              {{0, 1.43f, -0.16f}, 0.034f},
              {{0, 1.34f, -0.155f}, 0}});
    }

    // From behind the ear, over the shoulder.
    void addBraid() {
        constexpr Vec3 kPlaits[] = {{0.108f, 1.585f, -0.045f}, {0.112f, 1.535f, -0.002f}, {0.108f, 1.488f, 0.04f},
                                    {0.112f, 1.445f, 0.078f},  {0.102f, 1.398f, 0.104f},  {0.108f, 1.352f, 0.126f}};
        float size = 0.042f;
        for (const Vec3 plait : kPlaits) {
            // strand() has already advanced the counter when the tilt is worked out, so shade and
            // tilt alternate together. The plaits shrink from 0.042 to 0.027 before the tail
            // closes the braid.
            strand().ball(plait, {size, 0.044f, size}, body_.sides(7, 5), {-30, 0, strands_ % 2 ? 20 : -20});
            size -= 0.003f;
        }
        tail({{{0.106f, 1.33f, 0.134f}, 0.01f}, {{0.106f, 1.295f, 0.148f}, 0.02f}, {{0.104f, 1.25f, 0.156f}, 0}});
    }

    Sculpt& sculpt_;
    const Body& body_;
    Color color_;
    // Its parity chooses the shade, so an added or removed lock swaps the shades of those laid
    // after it.
    int strands_ = 0;
};

void Hairdresser::dress(Hairstyle style, Pressure pressure) {
    using enum Hairstyle;
    // The cap comes first and the other pieces lie on it. Only the ponytail looks at the pressure,
    // since the other styles are left to the warp in sculptHair().
    switch (style) {
    case tousled:
        cap(kCropped, kShortLine, 0.022f);
        lock({-60, 66}, {52, 16}, 0.046f, {0.014f, 0.038f, 0.02f});
        lock({-45, 58}, {20, 18}, 0.042f, {0.014f, 0.036f, 0.016f});
        lock({-42, 52}, {-12, 20}, 0.032f);
        lock({-50, 58}, {-58, 14}, 0.034f);
        lock({-100, 70}, {62, 42}, 0.05f, {0.012f, 0.04f, 0.045f});
        lock({-150, 62}, {110, 52}, 0.046f, {0.012f, 0.034f, 0.045f});
        break;
    case buzz: cap(kCropped, kShortLine, 0.008f); break;
    case quiff:
        cap(kCropped, kShortLine, 0.016f);
        // The locks rise from the hairline and run back, fanning out to one side: roots at -30,
        // -10, 10 and 30 degrees have tips at -35, 5, 45 and 85. The middle ones stand highest, at
        // 0.045 against 0.035.
        for (const float side : {-30.0f, -10.0f, 10.0f, 30.0f})
            lock({side, 29}, {side * 2 + 25, 74}, 0.038f, {0.002f, 0.05f - std::abs(side) * 0.0005f, 0.05f});
        lock({0, 62}, {170, 55}, 0.07f, {0.02f, 0.028f, 0.012f});
        break;
    case spiky:
        cap(kCropped, kShortLine, 0.016f);
        // Ten spikes in a ring that lean a little round and upwards, then five near the top that
        // fill the gap within.
        for (int i = 0; i < 10; ++i)
            spike({36.0f * float(i), 42}, {36.0f * float(i) + 8, 50}, 0.042f, 0.068f);
        for (int i = 0; i < 5; ++i)
            spike({72.0f * float(i), 68}, {72.0f * float(i), 72}, 0.044f, 0.078f);
        break;
    case curls:
        cap(kCropped, kShortLine, 0.014f);
        // Coarse bodies get fewer but larger curls, so the scalp stays covered.
        addCurls(body_.sides(24, 16), body_.fine ? 0.043f : 0.05f, 0.012f, 18);
        break;
    case parted:
        cap(kCropped, kShortLine, 0.018f);
        lock({-32, 44}, {56, 16}, 0.04f, {0.004f, 0.026f, 0.012f});
        lock({-45, 58}, {80, 30}, 0.05f, {0.004f, 0.022f, 0.012f});
        lock({-36, 44}, {-72, 10}, 0.034f, {0.004f, 0.016f, 0.01f});
        break;
    case topKnot:
        cap(kCropped, kShortLine, 0.015f);
        addBun({180, 52}, 0.048f);
        break;
    case shaggy:
        cap(kToTheJaw, kShaggyLine, 0.02f);
        partedFringe();
        break;
    case mohawk:
        cap(kCropped, kShortLine, 0.006f);
        // The angle passes 90 degrees and goes on down the back: the roots run from 38 to 170 in
        // steps of 22, which makes one row over the head.
        for (int i = 0; i < 7; ++i)
            spike({0, 38 + 22.0f * float(i)}, {0, 44 + 22.0f * float(i)}, 0.04f, 0.09f);
        break;
    case mop:
        cap(kCropped, kMopLine, 0.026f);
        for (const float side : {-42.0f, -14.0f, 14.0f, 42.0f})
            lock({side * 0.6f, 68}, {side, 10}, 0.036f, {0.018f, 0.03f, 0.02f});
        break;
    case receding:
        // The line stays at 1.80 for the first 45 degrees, against about 1.755 for short hair,
        // which bares the forehead and temples.
        cap(kCropped, {{0, 1.80f}, {45, 1.80f}, {60, 1.73f}, {75, 1.635f}, {90, 1.672f}, {125, 1.59f}}, 0.01f);
        break;
    case bob: cap(kToTheJaw, kBobLine, 0.024f); break;
    case straight:
        cap(kDownBack, kLongLine, 0.018f);
        partedFringe();
        frontLengths(0);
        break;
    case bun:
        cap(kCropped, kDrawnBack, 0.016f);
        addBun({180, 62}, 0.064f);
        partedFringe();
        wisps();
        break;
    case pigtails:
        cap(kCropped, kMopLine, 0.018f);
        sculpt_.bothSides([this] {
            tie({112, 18}, 0.024f);
            tail({{{0.13f, 1.725f, -0.056f}, 0.018f},
                  {{0.19f, 1.73f, -0.076f}, 0.036f},
                  {{0.222f, 1.65f, -0.08f}, 0.046f},
                  {{0.208f, 1.56f, -0.07f}, 0.032f},
                  {{0.222f, 1.48f, -0.06f}, 0}});
        });
        break;
    case pixie:
        cap(kCropped, kDrawnBack, 0.022f);
        sweptFringe();
        wisps();
        break;
    case afro:
        cap(kToTheJaw, kShaggyLine, 0.024f);
        // A negative limit carries the curls below the level of the brows at the back, where the
        // short curls stop at 18 degrees above it.
        addCurls(body_.sides(25, 16), body_.fine ? 0.06f : 0.07f, 0.018f, -34);
        break;
    case braid:
        cap(kCropped, kDrawnBack, 0.017f);
        partedFringe();
        addBraid();
        break;
    case twinBuns:
        cap(kCropped, kDrawnBack, 0.016f);
        sculpt_.bothSides([this] { addBun({128, 40}, 0.054f); });
        partedFringe();
        break;
    case wavy:
        cap(kDownBack, kLongLine, 0.026f);
        sweptFringe();
        frontLengths(0.012f);
        break;
    case ponytail:
        cap(kCropped, kDrawnBack, 0.018f);
        sweptFringe();
        wisps();
        // The low tail starts at 1.625, beneath the 1.66 from which a hat presses. The high one
        // climbs to 1.795 and would be flattened against the skull.
        if (pressure == Pressure::hat)
            addLowPonytail();
        else
            addHighPonytail();
        break;
    }
}

// Brings a place down to within `room` of the skull.
Vec3 pressed(Vec3 place, float room) {
    // Tells how far out a place is, as a multiple of the enlarged skull along the same ray.
    // Dividing by it puts the place on that surface: with a room of 0.016, a point 0.252 above the
    // centre has a reach of 1.5 and ends up 0.168 above it. Places within stay put.
    const float reach = glm::length((place - kSkullCentre) / (kSkullRadii + room));
    return reach > 1 ? kSkullCentre + (place - kSkullCentre) / reach : place;
}

void sculptMoustache(Sculpt& sculpt, const Body& body) {
    sculpt.bothSides([&] {
        const auto at = [&](float x, float y) { return body.head.frontPoint({x, y}, 0.005f); };
        sculpt.tube({{at(0, 1.585f), 0.006f}, {at(0.02f, 1.583f), 0.0095f}, {at(0.05f, 1.568f), 0.002f}}, 5);
    });
}

} // namespace

void sculptHair(Sculpt& sculpt, const Body& body, Hairstyle style, Color color, Pressure pressure) {
    Hairdresser(sculpt, body, color).dress(style, pressure);
    // Hair below 1.66 is left as it is, so whatever shows under a hat keeps its shape.
    if (pressure == Pressure::hat)
        sculpt.warp([](Vec3 place) { return place.y > 1.66f ? pressed(place, 0.016f) : place; });
    else if (pressure == Pressure::headband)
        sculpt.warp([](Vec3 place) {
            // The band runs from ear to ear, so hair within 0.035 of that plane is pressed to
            // 0.012. Beyond it the room grows by twice the distance, to 0.112 at z = 0.085, and
            // the hair swells again in front and behind.
            const float room = 0.012f + std::max(0.0f, std::abs(place.z) - 0.035f) * 2;
            return place.y > 1.6f ? pressed(place, room) : place;
        });
}

void sculptBeard(Sculpt& sculpt, const Body& body, Beard beard, Color color) {
    // The upper edge by angle. It climbs to 1.68 between 72 and 80 degrees to meet the sideburns,
    // then falls away under the ear.
    const Profile cheeks = {{0, 1.538f}, {18, 1.545f}, {30, 1.578f}, {54, 1.596f},
                            {72, 1.68f}, {80, 1.68f},  {90, 1.6f},   {108, 1.5f}};
    const Profile jawline = {{0, 1.53f}, {36, 1.54f}, {54, 1.565f}, {72, 1.68f}, {80, 1.68f}, {90, 1.58f}, {108, 1.5f}};
    // The length counts most at the chin and hardly on the cheeks: a full beard of 0.02 is 0.01
    // thick at 1.54 and 0.005 at 1.6, whatever its length.
    const auto grow = [&](const Profile& line, float length) {
        sculpt.shell(body.head,
                     {.to = line, .lift = {{1.5f, length}, {1.54f, length * 0.35f + 0.003f}, {1.6f, 0.005f}}});
    };
    sculpt.paint(color).bind(body.onHead());
    if (beard == Beard::full)
        grow(cheeks, 0.02f);
    if (beard == Beard::trimmed)
        grow(cheeks, 0.006f);
    if (beard == Beard::chinStrap)
        grow(jawline, 0.008f);
    if (beard == Beard::bushy)
        grow(cheeks, 0.048f);
    // The edge drops to 1.49 at 40 degrees, which confines the goatee to the chin.
    if (beard == Beard::goatee)
        sculpt.shell(body.head, {.to = {{0, 1.544f}, {26, 1.536f}, {40, 1.49f}}, .lift = 0.008f});
    // `Beard::moustache` matches none of the cases above, so this is all that it gets.
    if (beard != Beard::chinStrap)
        sculptMoustache(sculpt, body);
}

} // namespace game
