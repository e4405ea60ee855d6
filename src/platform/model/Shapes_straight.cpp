/*
 * Builds the shapes that are not turned about an axis: boxes, roofs, flat quads, extrusions and
 * tubes. The builders read their attributes, lay out loops of points and let Surface join them
 * with bands and lids. Loops that are joined must have equally many points in the same order, so
 * rectangle gives eight even when its corners coincide. Quads and extrusions are drawn in the xy
 * plane and turned to their axis as the last step.
 */
#include "platform/model/Shapes.h"

#include <algorithm>

namespace platform::model {
namespace {

// A level rectangle with its corners cut off.
Outline rectangle(Vec2 half, float y, float cut = 0) {
    // Without a cut the eight points fall together in pairs. Surface::addLoop gives such a pair
    // one index but keeps both entries, so the loop still fits one with cut corners.
    const float x = half.x, z = half.y;
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

Outline moved(Outline outline, Vec3 by) {
    for (Vec3& point : outline)
        point += by;
    return outline;
}

// A rectangular base that rises to a ridge.
Surface roof(Vec3 half, const Outline& ridge) {
    // The ridge is a rectangle with no width in one direction, so it needs no lid. Where its
    // points coincide, the band's quads lose a corner and become triangles.
    Surface surface;
    const Surface::Loop base = surface.addLoop(rectangle({half.x, half.z}, -half.y));
    surface.addFace(base, true);
    surface.addBand(base, surface.addLoop(ridge));
    return surface;
}

// Takes a shape that was drawn in the xy plane to face along the axis of that number.
Mat4 facingAxis(int axis) {
    // The third column is where the drawing's front goes. Rows 0 and 1 each swap two columns of
    // row 2, and Surface::transform turns the faces round where that mirrors them.
    const glm::mat3 byAxis[]{{kForward, kUp, kRight}, {kRight, kForward, kUp}, {kRight, kUp, kForward}};
    return byAxis[axis];
}

std::vector<float> readRadii(Attributes& attributes, std::size_t count) {
    const Attributes::Entry& entry = attributes.need("radius");
    const Value::List given = entry.value.isList() ? entry.value.items(entry.place) : Value::List{entry.value};
    if (given.empty())
        entry.place.fail("the list is empty");
    std::vector<float> radii;
    for (std::size_t i = 0; i < count; ++i) {
        // Stretches the list evenly over the path: radii of 1 and 3 over 5 points give 1, 1.5, 2,
        // 2.5 and 3. A single number counts as a list of one and holds throughout. The division
        // needs a count of at least 2.
        const float along = float(i * (given.size() - 1)) / float(count - 1);
        const auto before = static_cast<std::size_t>(along);
        const Value& after = given[std::min(before + 1, given.size() - 1)];
        radii.push_back(
            glm::mix(given[before].as<float>(entry.place), after.as<float>(entry.place), glm::fract(along)));
    }
    return radii;
}

// A vector shorter than about 1e-7 has no usable direction. The fallback is returned as it is, so
// it may be zero.
Vec3 directionOr(Vec3 vector, Vec3 fallback) {
    return lengthSquared(vector) > 1e-14f ? glm::normalize(vector) : fallback;
}

} // namespace

Surface buildBox(Attributes& attributes) {
    Vec3 middle = kZero;
    Vec3 half;
    if (const auto* from = attributes.take("from")) {
        const Vec3 to = attributes.need<Vec3>("to");
        middle = (from->value.as<Vec3>(from->place) + to) / 2.0f;
        // The two corners may come in any order, since their distance from the middle is taken
        // without its sign.
        half = glm::abs(to - middle);
    } else {
        half = glm::abs(attributes.need<Vec3>("size")) / 2.0f;
    }

    const Vec2 plan(half.x, half.z);
    // No larger than the smallest half, or the lids would turn over. With halves of 1, a bevel of
    // 0.25 puts levels at -1, -0.75, 0.75 and 1, and the outer two reach only 0.75 sideways.
    const float bevel = std::min({attributes.get("bevel", 0.0f), half.x, half.y, half.z});
    std::vector<Outline> levels{rectangle(plan - bevel, -half.y), rectangle(plan - bevel, half.y)};
    if (bevel > 0)
        levels.insert(levels.begin() + 1,
                      {rectangle(plan, bevel - half.y, bevel), rectangle(plan, half.y - bevel, bevel)});
    Surface surface;
    surface.addSkin(levels, true);

    const Vec2 taper = attributes.get("taper", Vec2(1));
    const Vec2 shift = attributes.get("shift", Vec2(0));
    for (Vec3& point : surface.points) {
        // 0 at the bottom and 1 at the top; a box without height counts as all bottom, which
        // avoids dividing by zero. The taper comes before the shift, so the shift is not scaled by
        // it.
        const float height = half.y > 0 ? (point.y / half.y + 1) / 2 : 0;
        const Vec2 level = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, height) + shift * height;
        point = middle + Vec3(level.x, point.y, level.y);
    }
    return surface;
}

Surface buildWedge(Attributes& attributes) {
    const Vec3 half = attributes.need<Vec3>("size") / 2.0f;
    return roof(half, moved(rectangle({half.x, 0}, half.y), {0, 0, -half.z}));
}

Surface buildGable(Attributes& attributes) {
    const Vec3 half = attributes.need<Vec3>("size") / 2.0f;
    // The hip shortens the ridge at both ends: a depth of 6 with a hip of 1 leaves it from -2 to
    // 2. A hip of half the depth or more leaves a single point, a pyramid.
    return roof(half, rectangle({0, std::max(half.z - attributes.get("hip", 0.0f), 0.0f)}, half.y));
}

Surface buildQuad(Attributes& attributes) {
    const Vec2 half = attributes.need<Vec2>("size") / 2.0f;
    Surface surface;
    surface.addFace(
        surface.addLoop({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}));
    surface.transform(facingAxis(attributes.axis(2)));
    return surface;
}

Surface buildExtrusion(Attributes& attributes) {
    Outline outline = readPoints(attributes, 2, true);
    // The points may be listed either way round; the walls and lids below count on one direction.
    if (signedArea(outline) < 0)
        std::ranges::reverse(outline);
    const float half = std::abs(attributes.need<float>("depth")) / 2;
    const float bevel = std::min(attributes.get("bevel", 0.0f), half);
    const Outline lid = inset(outline, bevel, true);

    Surface surface;
    Surface::Loop last = surface.addLoop(moved(lid, {0, 0, -half}));
    const auto extendTo = [&](const Outline& next, float z) {
        Surface::Loop loop = surface.addLoop(moved(next, {0, 0, z}));
        surface.addBand(last, loop);
        last = std::move(loop);
    };
    // Without depth there is just the one face at the end. Otherwise the loops run from back to
    // front: a depth of 2 with a bevel of 0.25 puts them at -1, -0.75, 0.75 and 1.
    if (half > 0) {
        surface.addPolygon(last, outline, true);
        if (bevel > 0)
            extendTo(outline, bevel - half);
        // When the bevels meet in the middle, the loop there already exists, and a second would
        // add walls without height.
        if (bevel > 0 && bevel < half)
            extendTo(outline, half - bevel);
        extendTo(lid, half);
    }
    // Both lids are triangulated from the full outline, so the inset one must keep its points in
    // the same order.
    surface.addPolygon(last, outline, false);
    surface.transform(facingAxis(attributes.axis(2)));
    return surface;
}

Surface buildTube(Attributes& attributes) {
    const bool closed = attributes.get("closed", false);
    const Outline path = readPoints(attributes, 3, closed);
    const std::size_t count = path.size();
    const std::vector<float> radii = readRadii(attributes, count);
    const Sweep sweep(attributes, 6);

    std::vector<Outline> loops;
    Vec3 front = kZero;
    for (std::size_t i = 0; i < count; ++i) {
        // An open path has no direction before its first point or after its last, so the zero
        // leaves the other one to decide. If the path doubles back, the two cancel and kUp stands
        // in.
        const Vec3 in = closed || i > 0 ? directionOr(path[i] - path[(i + count - 1) % count], kZero) : kZero;
        const Vec3 out = closed || i + 1 < count ? directionOr(path[(i + 1) % count] - path[i], kZero) : kZero;
        const Vec3 along = directionOr(in + out, kUp);
        // Each loop starts where the one before did, as nearly as it can, so that the tube does not twist.
        const auto across = [along](Vec3 v) { return v - along * glm::dot(v, along); };
        // The first loop has no front to carry over and takes kUp, or kForward where the path is
        // so steep that little of kUp would be left across it.
        front = directionOr(across(front), glm::normalize(across(std::abs(along.y) < 0.9f ? kUp : kForward)));
        const Vec3 side = glm::cross(along, front);
        Outline& loop = loops.emplace_back();
        for (const float angle : sweep.angles)
            loop.push_back(path[i] + (side * std::sin(angle) + front * std::cos(angle)) * radii[i]);
    }
    // Repeating the first loop lets addSkin make the band that joins the end to the start.
    if (closed)
        loops.push_back(loops.front());

    Surface surface;
    surface.addSkin(loops, !attributes.get("open", false) && !closed);
    return surface;
}

} // namespace platform::model
