/*
 * Turns a stack of level rings into a continuous shape and answers questions about places on it.
 * ringAt interpolates between the two nearest rings, and point, centre, normal and angleAt all
 * build on it, so heights beyond the ends give the end ring. point and normal call each other, but
 * normal asks only for unlifted points, which ends the recursion. Rings must be present and run
 * upwards, as must the points of a Profile.
 */
#include "scenes/people/Surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {
namespace {

using Ring = Surface::Ring;

// Height is bulged like the rest, so an added ring need not lie exactly halfway up.
constexpr float Ring::*kMeasures[] = {&Ring::y, &Ring::side, &Ring::front, &Ring::back, &Ring::x, &Ring::z};

// Two neighbours that agree in height, side and x would be at distance zero, by which bulge
// divides.
float distanceBetween(const Ring& a, const Ring& b) {
    return glm::length(Vec3{a.y - b.y, a.side - b.side, a.x - b.x});
}

// How far a measure bulges halfway from ring `lower` to the next, on a curve that never overshoots a ring.
float bulge(const std::vector<Ring>& rings, std::size_t lower, float Ring::*measure) {
    const auto slope = [&](std::size_t from) {
        return (rings[from + 1].*measure - rings[from].*measure) / distanceBetween(rings[from], rings[from + 1]);
    };
    const float own = slope(lower);
    // The harmonic mean leans to the gentler slope: 1 and 3 share 1.5. Slopes of opposite sign
    // share 0, which levels the curve at a peak.
    const auto shared = [own](float other) { return own * other > 0 ? 2 * own * other / (own + other) : 0; };
    const float start = lower > 0 ? shared(slope(lower - 1)) : own;
    const float end = lower + 2 < rings.size() ? shared(slope(lower + 1)) : own;
    // This is how far a cubic with these end slopes stands off from the chord at its middle.
    return (start - end) * distanceBetween(rings[lower], rings[lower + 1]) / 8;
}

} // namespace

Surface::Surface(std::vector<Ring> rings, int columns, float squareness)
    : rings_(std::move(rings)), columns_(columns), squareness_(squareness) {}

Surface Surface::rounded() const {
    constexpr float kLeastBulge = 0.0018f;
    std::vector<Ring> rings{rings_.front()};
    for (std::size_t lower = 0; lower + 1 < rings_.size(); ++lower) {
        Ring middle;
        float most = 0;
        for (const auto measure : kMeasures) {
            const float extra = bulge(rings_, lower, measure);
            middle.*measure = std::midpoint(rings_[lower].*measure, rings_[lower + 1].*measure) + extra;
            most = std::max(most, std::abs(extra));
        }
        // Nearly straight stretches get no extra ring, which saves faces.
        if (most > kLeastBulge)
            rings.push_back(middle);
        rings.push_back(rings_[lower + 1]);
    }
    return {std::move(rings), columns_, squareness_};
}

Surface::Ring Surface::ringAt(float y) const {
    // The first ring strictly above y keeps the divisor below from being zero, even where two
    // rings share a height.
    const auto above = std::ranges::upper_bound(rings_, y, {}, &Ring::y);
    if (above == rings_.begin())
        return rings_.front();
    if (above == rings_.end())
        return rings_.back();
    const Ring& below = above[-1];
    const auto between = [&](float Ring::*field) {
        return std::lerp(below.*field, (*above).*field, (y - below.y) / (above->y - below.y));
    };
    return {y, between(&Ring::side), between(&Ring::front), between(&Ring::back), between(&Ring::x), between(&Ring::z)};
}

Vec3 Surface::centre(float y) const {
    const Ring ring = ringAt(y);
    return {ring.x, ring.y, ring.z};
}

Vec3 Surface::point(float angle, float y, float lift) const {
    const Ring ring = ringAt(y);
    Vec2 way{std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
    // Scales the direction onto the superellipse. At 45 degrees a squareness of 4 moves both parts
    // from 0.707 out to 0.841, while 2 leaves them alone.
    way /= std::pow(std::pow(std::abs(way.x), squareness_) + std::pow(std::abs(way.y), squareness_), 1 / squareness_);
    const Vec3 onSurface{ring.x + way.x * ring.side, ring.y, ring.z + way.y * (way.y > 0 ? ring.front : ring.back)};
    return lift == 0 ? onSurface : onSurface + normal(angle, y) * lift;
}

Vec3 Surface::normal(float angle, float y) const {
    constexpr float kAngleStep = 5;
    constexpr float kHeightStep = 0.015f;
    // At a pointed end the ring has no width, so the cross product would vanish.
    if (ringAt(y).side <= 0)
        return y <= rings_.front().y ? -kUp : kUp;
    // Far beyond an end both height samples would fall on the same ring and leave no upward
    // direction.
    y = std::clamp(y, rings_.front().y, rings_.back().y);
    const Vec3 round = point(angle + kAngleStep, y) - point(angle - kAngleStep, y);
    const Vec3 upward = point(angle, y + kHeightStep) - point(angle, y - kHeightStep);
    return glm::normalize(glm::cross(round, upward));
}

// Undoes point for the front half: halfway to the side of an ellipse gives 30 degrees. Places
// outside the outline end up at 90 or -90.
float Surface::angleAt(Vec2 seen) const {
    const Ring ring = ringAt(seen.y);
    const float across = std::clamp((seen.x - ring.x) / std::max(ring.side, 1e-4f), -1.0f, 1.0f);
    const float forward = std::pow(1 - std::pow(std::abs(across), squareness_), 1 / squareness_);
    return glm::degrees(std::atan2(across, forward));
}

float Profile::at(float where) const {
    const auto next = std::ranges::find_if(points_, [where](Vec2 point) { return point.x > where; });
    if (next == points_.begin())
        return points_.front().y;
    if (next == points_.end())
        return points_.back().y;
    return std::lerp(next[-1].y, next->y, (where - next[-1].x) / (next->x - next[-1].x));
}

// 270 becomes -90, which a profile starting at 0 reads as 90.
float Profile::around(float angle) const {
    const float turned = std::remainder(angle, 360.0f);
    return at(points_.front().x < 0 ? turned : std::abs(turned));
}

} // namespace game
