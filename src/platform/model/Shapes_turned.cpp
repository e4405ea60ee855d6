/*
 * Builds round shapes by turning a profile of (radius, y) points about y. The builders write the
 * profile from bottom to top where they can, revolve makes a loop of each point and joins the
 * loops with bands, and then the result is laid along its axis. Profiles that may run downwards go
 * through faceOutwards afterwards. A profile whose last point equals its first has no ends to
 * close, which is how hollow cylinders and tori are made.
 */
#include "platform/model/Shapes.h"

#include <algorithm>

namespace platform::model {
namespace {

constexpr int kUsualSides = 12;

// Angle 0 points to +z and a quarter turn to +x, the direction in which a Surface expects its
// loops to run.
Vec3 turned(Vec3 profilePoint, float angle) {
    return {profilePoint.x * std::sin(angle), profilePoint.y, profilePoint.x * std::cos(angle)};
}

// Turns a profile of (radius, y) about y. One that ends where it began makes a hoop.
Surface revolve(Outline profile, const Sweep& sweep, bool lids) {
    // The comparison is exact, so a builder that wants a hoop must repeat the very same point.
    const bool hoop = profile.size() > 2 && profile.front() == profile.back();
    if (hoop)
        profile.pop_back();
    // Lids are made by leading the profile to the axis. There the whole circle merges into one
    // point and the band becomes a fan of triangles.
    if (lids && !hoop && profile.front().x != 0)
        profile.insert(profile.begin(), {0, profile.front().y, 0});
    if (lids && !hoop && profile.back().x != 0)
        profile.emplace_back(0, profile.back().y, 0);

    Surface surface;
    std::vector<Surface::Loop> loops;
    Surface::Loop firstCut, lastCut;
    for (const Vec3 point : profile) {
        Outline circle;
        for (const float angle : sweep.angles)
            circle.push_back(turned(point, angle));
        loops.push_back(surface.addLoop(circle));
        firstCut.push_back(loops.back().front());
        lastCut.push_back(loops.back().back());
    }
    // A hoop also gets a band from its last loop back to the first.
    for (std::size_t i = 0; i < loops.size() - !hoop; ++i)
        surface.addBand(loops[i], loops[(i + 1) % loops.size()], sweep.whole);
    // A part turn leaves two cuts, each with the shape of the profile. They hold one index for
    // each profile point, in order, as addPolygon needs, and face opposite ways.
    if (lids && !sweep.whole) {
        surface.addPolygon(firstCut, profile, false);
        surface.addPolygon(lastCut, profile, true);
    }
    return surface;
}

Surface solid(Outline profile, const Sweep& sweep, Attributes& attributes) {
    Surface surface = revolve(std::move(profile), sweep, !attributes.get("open", false));
    surface.transform(alongAxis(attributes.axis(1)));
    return surface;
}

// Part of a ball, from that latitude up to the pole.
Surface globe(Attributes& attributes, float lowestLatitude) {
    const Sweep sweep(attributes, kUsualSides);
    const float span = 90 - lowestLatitude;
    // Keeps the rings about as tall as the sides are wide: 12 sides give a sphere 6 rings and a
    // dome 3.
    const int usualRings = std::max(2, static_cast<int>(std::ceil(float(sweep.sides) * span / 360)));
    const int rings = attributes.count("rings", usualRings, 1, kMostSides);
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        const float latitude = lowestLatitude + span * float(i) / float(rings);
        // The cosine of 90 degrees is not quite 0 in floats, and revolve would then add a lid at
        // the pole.
        const bool pole = i == rings || latitude == -90;
        profile.emplace_back(pole ? 0 : std::cos(glm::radians(latitude)), std::sin(glm::radians(latitude)), 0);
    }
    Surface surface = solid(std::move(profile), sweep, attributes);
    // The ball has radius 1 until here. Scaling after it was laid along its axis makes the three
    // radii count along the final x, y and z.
    surface.transform(composeMatrix(kZero, kNoRotation, attributes.need<Vec3>("radius")));
    return surface;
}

} // namespace

Surface buildCylinder(Attributes& attributes) {
    const auto radius = attributes.need<float>("radius");
    const float half = std::abs(attributes.need<float>("height")) / 2;
    const float top = attributes.get("top", radius);
    // Limited so that the bevelled ends keep a radius of at least 0 and the two bevels do not
    // cross.
    const float bevel = std::min({attributes.get("bevel", 0.0f), half, radius, top});
    Outline profile{{radius - bevel, -half, 0}, {top - bevel, half, 0}};
    if (bevel > 0)
        profile.insert(profile.begin() + 1, {{radius, bevel - half, 0}, {top, half - bevel, 0}});
    // The inner wall runs back down and ends at the first point, which makes a hoop with rings for
    // ends. It narrows along with the outside: radius 4, top 2 and hole 2 give a hole of 1 at the
    // top.
    if (const float hole = attributes.get("hole", 0.0f); hole > 0)
        profile.insert(profile.end(), {{hole * top / radius, half, 0}, {hole, -half, 0}, profile.front()});
    return solid(std::move(profile), Sweep(attributes, kUsualSides), attributes);
}

Surface buildCone(Attributes& attributes) {
    const float half = attributes.need<float>("height") / 2;
    Surface surface =
        solid({{attributes.need<float>("radius"), -half, 0}, {0, half, 0}}, Sweep(attributes, kUsualSides), attributes);
    // The height keeps its sign, so a negative one puts the tip below and runs the profile
    // downwards.
    surface.faceOutwards();
    return surface;
}

Surface buildSphere(Attributes& attributes) {
    return globe(attributes, -90);
}

Surface buildDome(Attributes& attributes) {
    return globe(attributes, 0);
}

Surface buildTorus(Attributes& attributes) {
    const auto radius = attributes.need<float>("radius");
    const auto thickness = attributes.need<float>("thickness");
    const int rings = attributes.count("rings", 6, 3, kMostSides);
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        // The remainder brings the last angle back to exactly 0, so that the ends match and
        // revolve sees a hoop. A radius of 2 and a thickness of 0.5 reach from 1.5 to 2.5.
        const float angle = glm::two_pi<float>() * float(i % rings) / float(rings);
        profile.emplace_back(radius + thickness * std::cos(angle), thickness * std::sin(angle), 0);
    }
    return solid(std::move(profile), Sweep(attributes, 16), attributes);
}

Surface buildLathe(Attributes& attributes) {
    Surface surface = solid(readPoints(attributes, 2, false), Sweep(attributes, kUsualSides), attributes);
    // The points may run up or down.
    surface.faceOutwards();
    return surface;
}

Surface buildDisc(Attributes& attributes) {
    // Going from the rim inwards makes the face look towards +y before it is turned to its axis.
    // Without a hole the inner circle is a single point.
    const Outline profile{{attributes.need<float>("radius"), 0, 0}, {attributes.get("hole", 0.0f), 0, 0}};
    Surface surface = revolve(profile, Sweep(attributes, kUsualSides), false);
    surface.transform(alongAxis(attributes.axis(2)));
    return surface;
}

} // namespace platform::model
