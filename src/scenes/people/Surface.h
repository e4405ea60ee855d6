#pragma once

#include "data/Prelude.h"
#include "platform/base/Math.h"

namespace game {

// An upright rounded shape, given by its level cross-sections: a trunk, a limb, a head. A place on it is a height and
// an angle in degrees, 0 at the front and 90 at the figure's right. Skin and every layer of clothing are laid over the
// same surfaces, which is why they fit.
class Surface {
public:
    struct Ring {
        float y = 0;
        // From the centre to the side, the front and the back.
        float side = 0;
        float front = 0;
        float back = 0;
        // The centre.
        float x = 0;
        float z = 0;
    };

    // From the bottom up. A `squareness` of 2 gives ellipses, a higher one fuller corners.
    Surface(std::vector<Ring> rings, int columns, float squareness = 2);

    // The same shape with a ring added wherever a curve through these would stand off from its straight sides.
    Surface rounded() const;

    const std::vector<Ring>& rings() const { return rings_; }
    // How many faces go round it.
    int columns() const { return columns_; }

    Ring ringAt(float y) const;
    Vec3 centre(float y) const;
    Vec3 normal(float angle, float y) const;
    Vec3 point(float angle, float y, float lift = 0) const;
    // The angle of the place that is seen at (x, y) from the front.
    float angleAt(Vec2 seen) const;
    Vec3 frontPoint(Vec2 seen, float lift) const { return point(angleAt(seen), seen.y, lift); }

private:
    std::vector<Ring> rings_;
    int columns_;
    float squareness_;
};

// A value that runs in straight lines between given points and is level beyond them.
class Profile {
public:
    Profile(float constant) : points_{{0, constant}} {}
    Profile(std::initializer_list<Vec2> points) : points_(points) {}

    float at(float where) const;
    // For a profile over angles from -180 to 180; one that starts at 0 is the same on both sides.
    float around(float angle) const;

private:
    std::vector<Vec2> points_;
};

} // namespace game
