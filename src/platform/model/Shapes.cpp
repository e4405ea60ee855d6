/*
 * Finds shape words in a fixed table and turns shared attributes into the angles and outlines that
 * builders work from. A Shape found by findShape carries its builder, which reads the attributes
 * itself. Sweep spreads the corners of a round shape over its arc, and ringOutline relies on both
 * its angles and its number of sides. readPoints cleans up a list of points and fails at the
 * attribute's place if too few are left.
 */
#include "platform/model/Shapes.h"

#include "platform/base/Text.h"

#include <algorithm>

namespace platform::model {
namespace {

// clang-format off
constexpr Shape kShapes[]{
    {"box",      {"size"},                buildBox},
    {"wedge",    {"size"},                buildWedge},
    {"gable",    {"size"},                buildGable},
    {"quad",     {"size"},                buildQuad},
    {"extrude",  {"points", "depth"},     buildExtrusion},
    {"tube",     {"points", "radius"},    buildTube},
    {"cylinder", {"radius", "height"},    buildCylinder},
    {"cone",     {"radius", "height"},    buildCone},
    {"sphere",   {"radius"},              buildSphere},
    {"dome",     {"radius"},              buildDome},
    {"torus",    {"radius", "thickness"}, buildTorus},
    {"lathe",    {"points"},              buildLathe},
    {"disc",     {"radius"},              buildDisc},
    {"text",     {"words", "height"},     buildText},
};
// clang-format on

constexpr int kMostCurveSteps = 32;

} // namespace

const Shape* findShape(std::string_view name) {
    const Shape* found = std::ranges::find(kShapes, name, &Shape::name);
    return found == std::end(kShapes) ? nullptr : found;
}

Sweep::Sweep(Attributes& attributes, int usualSides) : sides(attributes.count("sides", usualSides, 3, kMostSides)) {
    const Vec2 arc = attributes.get("arc", Vec2(0, 360));
    const float span = std::min(std::abs(arc.y - arc.x), 360.0f);
    whole = span == 360;
    // A part turn gets its share of the sides, rounded up, and one more angle than it has steps:
    // 12 sides over an arc of 0 to 90 give 3 steps of 30 and the angles 0, 30, 60 and 90. A whole
    // turn with 4 sides gives 45, 135, 225 and 315.
    const int steps = std::max(1, static_cast<int>(std::ceil(float(sides) * span / 360)));
    const float step = span / float(steps);
    const float first = whole ? step / 2 : std::min(arc.x, arc.y);
    for (int i = 0; i < steps + !whole; ++i)
        angles.push_back(glm::radians(first + step * float(i)));
}

// The columns are where x, y and z go, and `axis` must be 0, 1 or 2. The last two rows differ in
// handedness, which Surface::transform makes up for by the sign of the determinant.
Mat4 alongAxis(int axis) {
    const glm::mat3 byAxis[]{{kForward, kRight, kUp}, {kRight, kUp, kForward}, {kRight, kForward, kUp}};
    return byAxis[axis];
}

Outline ringOutline(const Sweep& sweep, Vec2 size, float round, float taper) {
    // The sides, not the corners, touch the ring's size: four of them make its rectangle.
    const float reach = 1 / std::cos(glm::pi<float>() / float(sweep.sides));
    Outline outline;
    for (const float angle : sweep.angles) {
        const Vec2 onEllipse = glm::clamp(Vec2(std::sin(angle), std::cos(angle)) * reach, -1.0f, 1.0f);
        // Rounding turns a cosine such as -4e-8 into 0, so that a point at the middle of an edge
        // stays there instead of jumping to a corner.
        const Vec2 corner = glm::sign(glm::round(onEllipse * 1000.0f));
        const Vec2 point = glm::mix(corner, onEllipse, round);
        const float width = size.x * glm::mix(1.0f, taper, (point.y + 1) / 2);
        outline.emplace_back(point.x * width / 2, 0, point.y * size.y / 2);
    }
    return outline;
}

Outline readPoints(Attributes& attributes, int dimensions, bool closed) {
    const Attributes::Entry& entry = attributes.need("points");
    Outline points;
    for (const Value& item : entry.value.items(entry.place)) {
        const Vec3 point = dimensions == 2 ? Vec3(item.as<Vec2>(entry.place), 0) : item.as<Vec3>(entry.place);
        if (points.empty() || point != points.back())
            points.push_back(point);
    }
    // Neighbours already differ here, so one point at most repeats the first.
    if (closed && points.size() > 1 && points.front() == points.back())
        points.pop_back();

    const std::size_t fewest = closed ? 3 : 2;
    if (points.size() < fewest)
        entry.place.fail(format("at least {} different points are needed", fewest));
    return curved(points, attributes.count("curve", 1, 1, kMostCurveSteps), closed);
}

} // namespace platform::model
