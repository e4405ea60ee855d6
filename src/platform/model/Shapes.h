#pragma once

#include "platform/model/Attributes.h"
#include "platform/model/Surface.h"

namespace platform::model {

// One word of the language's vocabulary of shapes.
struct Shape {
    std::string_view name;
    // The names of the values that may be given without one.
    std::array<std::string_view, 2> values;
    Surface (*build)(Attributes& attributes);
};

const Shape* findShape(std::string_view name);

// The angles at which a round shape has its corners, read from `sides` and `arc`.
struct Sweep {
    Sweep(Attributes& attributes, int usualSides);

    int sides;
    bool whole;
    // In radians. A whole turn has the middle of a side at 0.
    std::vector<float> angles;
};

// Takes a shape that was built around y to lie along the axis of that number.
Mat4 alongAxis(int axis);

// The points of one `ring` of a loft, around y.
Outline ringOutline(const Sweep& sweep, Vec2 size, float round, float taper);

Surface buildBox(Attributes& attributes);
Surface buildWedge(Attributes& attributes);
Surface buildGable(Attributes& attributes);
Surface buildQuad(Attributes& attributes);
Surface buildExtrusion(Attributes& attributes);
Surface buildTube(Attributes& attributes);
Surface buildCylinder(Attributes& attributes);
Surface buildCone(Attributes& attributes);
Surface buildSphere(Attributes& attributes);
Surface buildDome(Attributes& attributes);
Surface buildTorus(Attributes& attributes);
Surface buildLathe(Attributes& attributes);
Surface buildDisc(Attributes& attributes);
Surface buildText(Attributes& attributes);

// The shape's `points`, of two or three numbers each, rounded if it has a `curve`.
Outline readPoints(Attributes& attributes, int dimensions, bool closed);

inline constexpr int kMostSides = 128;

} // namespace platform::model
