#pragma once

#include "platform/render/Mesh.h"
#include "scenes/people/Surface.h"

namespace game {

// How a vertex at a place in the rest pose follows the skeleton and the body's weight.
using Binding = std::function<VertexSkin(Vec3 place)>;

// The normal that a vertex is lit by, given its true one.
using Relight = std::function<Vec3(Vec3 place, Vec3 normal)>;

// The part of a surface that one layer of skin, cloth or hair covers.
struct Shell {
    // The lower and the upper edge: heights by angle.
    Profile from = 0;
    Profile to = 2;
    // The distance from the surface, by height.
    Profile lift = 0;
    // Half the angle of an opening down the front, by height.
    Profile gap = 0;
    // Whether the hollow at each edge is closed.
    bool floor = false;
    bool lid = false;
    // Turns the normals, so that the shell does not stand out from what it runs into.
    Relight relight;
    // How far every other column is sunk, by height, and how much darker it is there: pleats, strands.
    Profile fluting = 0;
    float flutingShade = 0;
    // Colours each vertex, in place of the present paint.
    std::function<Color(Vec3 place)> tint;
};

// Builds the mesh of one part of a figure out of a few smooth shapes, each in the present paint and binding.
class Sculpt {
public:
    // A point of a tube's path, and the tube's radius there.
    struct Knot {
        Vec3 place;
        float radius;
    };
    // A line across a decal, as seen from the front.
    struct Rung {
        Vec2 from;
        Vec2 to;
    };

    // Without decals, for a shape that only casts a shadow.
    explicit Sculpt(bool decals = true) : decals_(decals) {}

    Sculpt& paint(Color color, Finish finish = Finish::matte);
    Sculpt& bind(Binding binding);

    void shell(const Surface& surface, const Shell& shell);
    // A level stripe all the way round.
    void band(const Surface& surface, float from, float to, float lift);

    // Decals lie on the front of a surface.
    void disc(const Surface& surface, Vec2 centre, Vec2 radii, float lift, int sides = 10);
    // Spans the rungs, cut into faces no longer than `step` so that it follows the surface.
    void ribbon(const Surface& surface, const std::vector<Rung>& rungs, float lift, float step = 0.05f);
    void patch(const Surface& surface, Vec2 corner, Vec2 oppositeCorner, float lift);

    void ball(Vec3 centre, Vec3 radii, int sides = 8, Vec3 euler = kZero);
    void box(Vec3 centre, Vec3 size, Vec3 euler = kZero);
    // `flatness` scales its thickness in the direction that leads away from `core`. A path that ends where it began is
    // a loop.
    void tube(const std::vector<Knot>& path, int sides, float flatness = 1, Vec3 core = {9, 7, 5});
    // A ring that lies level before it is turned.
    void hoop(Vec3 centre, Vec2 radii, float thickness, int segments, Vec3 euler = kZero);

    // Makes the shapes of `rightSide`, and their mirror image on the bones of the left.
    void bothSides(const std::function<void()>& rightSide);
    // Makes only the mirror image.
    void leftSide(const std::function<void()>& rightSide);
    // Moves every vertex made so far.
    void warp(const std::function<Vec3(Vec3)>& move);

    MeshData finish(float scale);

private:
    std::uint32_t vertex(Vec3 place, Vec3 normal) { return vertex(place, normal, color_); }
    std::uint32_t vertex(Vec3 place, Vec3 normal, Color color);
    void repeatVertex();
    std::uint32_t decalVertex(const Surface& surface, Vec2 seen, float lift);
    std::uint32_t next() const { return static_cast<std::uint32_t>(mesh_.vertices.size()); }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Joins the vertices made since `first`, which are lines of `width` each.
    void weave(std::uint32_t first, std::uint32_t width);
    void close(const Surface& surface, const std::vector<Vec3>& edge, Vec3 normal);
    void dropUnusedVertices();

    bool decals_;
    MeshData mesh_;
    Color color_;
    Finish finish_ = Finish::matte;
    Binding binding_;
};

inline Color shaded(Color color, float share) {
    return mix(color, Color::hex(0x140C18), share);
}

inline Color lightened(Color color, float share) {
    return mix(color, Color::hex(0xFFF6E8), share);
}

} // namespace game
