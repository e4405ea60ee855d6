/*
 * Builds one mesh out of simple shapes. paint and bind set the state that later vertices take on;
 * most shapes then lay down a regular grid of vertices, and weave joins it into triangles that
 * turn to face along the normals. Decals are laid on a surface as seen from the front, and only
 * while decals_ is set. finish comes last: it drops spare vertices, scales the mesh and hands it
 * over.
 */
#include "scenes/people/Sculpt.h"

#include "scenes/people/Body.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace game {
namespace {

constexpr float kHollowShade = 0.35f;

Vec2 onCircle(int step, int steps) {
    const float angle = glm::two_pi<float>() * float(step) / float(steps);
    return {std::sin(angle), std::cos(angle)};
}

// 0.05 in steps of 0.02 makes 3 pieces; a length of 0 still makes 1, so dividing by the count is
// possible.
int piecesOf(float length, float step) {
    return std::max(1, static_cast<int>(std::ceil(length / step)));
}

} // namespace

Sculpt& Sculpt::paint(Color color, Finish finish) {
    color_ = color;
    finish_ = finish;
    return *this;
}

Sculpt& Sculpt::bind(Binding binding) {
    binding_ = std::move(binding);
    return *this;
}

// Skin entries run parallel to the vertices, so a mesh has to be bound from its first vertex or
// not at all.
std::uint32_t Sculpt::vertex(Vec3 place, Vec3 normal, Color color) {
    mesh_.vertices.push_back({place, normal, Color32::from(color), finish_});
    if (binding_)
        mesh_.skin.push_back(binding_(place));
    return next() - 1;
}

void Sculpt::repeatVertex() {
    mesh_.vertices.push_back(mesh_.vertices.back());
    if (binding_)
        mesh_.skin.push_back(mesh_.skin.back());
}

std::uint32_t Sculpt::decalVertex(const Surface& surface, Vec2 seen, float lift) {
    // Moving forward by lift / normal.z keeps the decal the same distance off a sloping surface:
    // lift 0.003 at normal.z 0.5 moves 0.006. Below a normal.z of 0.4 the move stays at 2.5 times
    // the lift instead of growing without bound.
    constexpr float kSteepestSlope = 0.4f;
    const float angle = surface.angleAt(seen);
    const Vec3 normal = surface.normal(angle, seen.y);
    return vertex(surface.point(angle, seen.y) + kForward * (lift / std::max(normal.z, kSteepestSlope)), normal);
}

// Faces the way its corners' normals point, and is left out when it has no area.
void Sculpt::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<Vertex>& all = mesh_.vertices;
    const Vec3 outward = glm::cross(all[b].position - all[a].position, all[c].position - all[a].position);
    // The cross product is twice the area: a right angle with legs of 0.0005 gives 2.5e-7, squared
    // 6.25e-14, and is left out.
    if (lengthSquared(outward) < 1e-13f)
        return;
    if (glm::dot(outward, all[a].normal + all[b].normal + all[c].normal) < 0)
        std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Takes everything from first to the end as rows of width vertices, so the grid must be the last
// thing added. With first 10 and width 3, corners 12 and 15 end their rows and are skipped, or
// faces would join one row's end to the next one's start.
void Sculpt::weave(std::uint32_t first, std::uint32_t width) {
    for (std::uint32_t corner = first; corner + width < next(); ++corner) {
        if ((corner - first) % width == width - 1)
            continue;
        triangle(corner, corner + 1, corner + width);
        triangle(corner + 1, corner + width + 1, corner + width);
    }
}

// Caps an open edge with separate, flatly lit triangles. The sign of normal.y picks the highest
// edge point as the centre's height for a floor and the lowest for a lid, and turns the facing to
// match.
void Sculpt::close(const Surface& surface, const std::vector<Vec3>& edge, Vec3 normal) {
    const Color color = shaded(color_, kHollowShade);
    // A cone that points into the shape.
    const Vec3 centre = surface.centre(std::ranges::min(edge, {}, [&](Vec3 place) { return place.y * normal.y; }).y);
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const Vec3 across = glm::cross(edge[i] - centre, edge[i + 1] - centre);
        // Columns held at the rim of a gap can share one place, and a zero vector cannot be
        // normalized.
        if (lengthSquared(across) == 0)
            continue;
        const Vec3 facing = glm::normalize(across) * normal.y;
        const std::uint32_t first = vertex(edge[i], facing, color);
        vertex(edge[i + 1], facing, color);
        triangle(first, first + 1, vertex(centre, facing, color));
    }
}

void Sculpt::shell(const Surface& surface, const Shell& shell) {
    const std::uint32_t first = next();
    std::vector<Vec3> lowerEdge;
    std::vector<Vec3> upperEdge;
    // Goes one past the last column: 360 degrees repeats the place of 0, so the weave closes the
    // ring.
    for (int column = 0; column <= surface.columns(); ++column) {
        const float angle = 360.0f * float(column) / float(surface.columns());
        const float to = shell.to.around(angle);
        const float from = std::min(shell.from.around(angle), to);
        const float sunk = float(column % 2);
        // Must be a value that no height takes, or a column would begin with a copy of the
        // previous one's end.
        float lastY = -1;
        for (const Surface::Ring& ring : surface.rings()) {
            // Rings beyond an edge move onto it: 0.1, 0.2, 0.3 and 0.4 cut from 0.25 to 0.35
            // become 0.25, 0.25, 0.3 and 0.35, the second a twin of the first. So each column
            // keeps one vertex per ring, which the weave counts on.
            const float y = std::clamp(ring.y, from, to);
            if (std::exchange(lastY, y) == y) {
                repeatVertex();
                continue;
            }
            // A gap of 30 opens the shell for 30 degrees either side of 0: columns at 0 and 15
            // move to 30, one at 345 to 330.
            const float turned = std::clamp(angle, shell.gap.at(y), 360 - shell.gap.at(y));
            const Vec3 normal = surface.normal(turned, y);
            // Odd columns sink: lift 0.012 with fluting 0.024 puts them at -0.012, between
            // neighbours at 0.012.
            const Vec3 place = surface.point(turned, y) + normal * (shell.lift.at(y) - sunk * shell.fluting.at(y));
            const float shade = shell.fluting.at(y) > 0 ? sunk * shell.flutingShade : 0;
            vertex(place, normal, shaded(shell.tint ? shell.tint(place) : color_, shade));
        }
        lowerEdge.push_back(mesh_.vertices[next() - surface.rings().size()].position);
        upperEdge.push_back(mesh_.vertices.back().position);
    }
    weave(first, static_cast<std::uint32_t>(surface.rings().size()));
    // Only now, for the true normals decide which way the faces point.
    if (shell.relight)
        for (Vertex& woven : std::span(mesh_.vertices).subspan(first))
            woven.normal = glm::normalize(shell.relight(woven.position, woven.normal));
    // The caps follow the relighting, so they keep their own normals.
    if (shell.floor)
        close(surface, lowerEdge, -kUp);
    if (shell.lid)
        close(surface, upperEdge, kUp);
}

void Sculpt::band(const Surface& surface, float from, float to, float lift) {
    shell(surface, {.from = from, .to = to, .lift = lift});
}

void Sculpt::disc(const Surface& surface, Vec2 centre, Vec2 radii, float lift, int sides) {
    if (!decals_)
        return;
    const std::uint32_t middle = decalVertex(surface, centre, lift);
    for (int side = 0; side < sides; ++side)
        decalVertex(surface, centre + onCircle(side, sides) * radii, lift);
    for (int side = 0; side < sides; ++side)
        triangle(middle, middle + 1 + side, middle + 1 + (side + 1) % sides);
}

void Sculpt::ribbon(const Surface& surface, const std::vector<Rung>& rungs, float lift, float step) {
    if (!decals_)
        return;
    // The widest rung sets the pieces for every line, since a weave needs rows of equal width.
    // Short pieces let the ribbon follow the curve of the surface.
    int across = 1;
    for (const Rung& rung : rungs)
        across = std::max(across, piecesOf(glm::distance(rung.from, rung.to), step));

    const std::uint32_t first = next();
    const auto addLine = [&](Vec2 from, Vec2 to) {
        for (int i = 0; i <= across; ++i)
            decalVertex(surface, glm::mix(from, to, float(i) / float(across)), lift);
    };
    addLine(rungs.front().from, rungs.front().to);
    for (std::size_t rung = 1; rung < rungs.size(); ++rung) {
        const Rung& last = rungs[rung - 1];
        const int along = piecesOf(glm::distance(last.from, rungs[rung].from), step);
        for (int i = 1; i <= along; ++i) {
            const float share = float(i) / float(along);
            addLine(glm::mix(last.from, rungs[rung].from, share), glm::mix(last.to, rungs[rung].to, share));
        }
    }
    weave(first, across + 1);
}

void Sculpt::patch(const Surface& surface, Vec2 corner, Vec2 oppositeCorner, float lift) {
    ribbon(surface, {{corner, {oppositeCorner.x, corner.y}}, {{corner.x, oppositeCorner.y}, oppositeCorner}}, lift);
}

void Sculpt::ball(Vec3 centre, Vec3 radii, int sides, Vec3 euler) {
    const Quat turn = fromEuler(euler);
    const int rows = std::max(2, sides / 2 + sides % 2);
    const std::uint32_t first = next();
    for (int row = 0; row <= rows; ++row)
        for (int side = 0; side <= sides; ++side) {
            const Vec2 height = onCircle(row, 2 * rows);
            const Vec2 round = onCircle(side, sides) * height.x;
            const Vec3 way{round.x, height.y, round.y};
            // On an ellipsoid the normal follows way / radii, not the direction from the centre;
            // no radius may be 0.
            vertex(centre + turn * (way * radii), turn * glm::normalize(way / radii));
        }
    weave(first, sides + 1);
}

void Sculpt::box(Vec3 centre, Vec3 size, Vec3 euler) {
    const Quat turn = fromEuler(euler);
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        Vec3 normal{0};
        normal[axis] = face % 2 ? 1 : -1;
        // Each face has four vertices of its own, so the edges stay sharp.
        const std::uint32_t first = next();
        for (int corner = 0; corner < 4; ++corner) {
            Vec3 way = normal;
            way[(axis + 1) % 3] = corner % 2 ? 1 : -1;
            way[(axis + 2) % 3] = corner / 2 ? 1 : -1;
            vertex(centre + turn * (way * size * 0.5f), turn * normal);
        }
        weave(first, 2);
    }
}

// Lays a ring of vertices round each knot and joins them; the ends stay open. The path must not
// run straight towards core, or the cross product leaves no width to normalize.
void Sculpt::tube(const std::vector<Knot>& path, int sides, float flatness, Vec3 core) {
    const int last = static_cast<int>(path.size()) - 1;
    const bool loop = glm::distance(path.front().place, path.back().place) < 1e-4f;
    const std::uint32_t first = next();
    for (int i = 0; i <= last; ++i) {
        // On a loop the neighbours skip the doubled end knot, so the first and last ring face the
        // same way.
        const Knot& before = path[i > 0 ? i - 1 : loop ? last - 1 : 0];
        const Knot& after = path[i < last ? i + 1 : loop ? 1 : last];
        const Vec3 along = glm::normalize(after.place - before.place);
        const Vec3 wide = glm::normalize(glm::cross(along, path[i].place - core));
        const Vec3 thick = glm::cross(wide, along);
        // Tilts the normals as on a cone: a radius falling from 0.02 to 0.01 over 0.1 tilts them
        // forward by 0.1.
        const float taper = (before.radius - after.radius) / glm::distance(before.place, after.place);
        for (int side = 0; side <= sides; ++side) {
            const Vec2 round = onCircle(side, sides);
            const Vec3 outward = glm::normalize(wide * round.x * flatness + thick * round.y);
            vertex(path[i].place + (wide * round.x + thick * round.y * flatness) * path[i].radius,
                   glm::normalize(outward + along * taper));
        }
    }
    weave(first, sides + 1);
}

void Sculpt::hoop(Vec3 centre, Vec2 radii, float thickness, int segments, Vec3 euler) {
    std::vector<Knot> path;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 round = onCircle(i, segments) * radii;
        path.push_back({centre + fromEuler(euler) * Vec3{round.x, 0, round.y}, thickness});
    }
    // The path ends where it began, so tube treats it as a loop.
    tube(path, thickness > 0.01f ? 5 : 3, 1, centre);
}

// Mirrors in x what rightSide adds. Needs a bound mesh, as skin is read for each vertex, and
// triangles that use only vertices added by rightSide.
void Sculpt::bothSides(const std::function<void()>& rightSide) {
    const std::uint32_t firstVertex = next();
    const std::size_t firstIndex = mesh_.indices.size();
    rightSide();

    const std::uint32_t count = next() - firstVertex;
    constexpr Vec3 kMirror{-1, 1, 1};
    for (std::uint32_t i = firstVertex; i < firstVertex + count; ++i) {
        const Vertex right = mesh_.vertices[i];
        mesh_.vertices.push_back({right.position * kMirror, right.normal * kMirror, right.color, right.finish});
        const VertexSkin skin = mesh_.skin[i];
        mesh_.skin.push_back(
            {otherSide(skin.bone), otherSide(skin.secondBone), skin.secondWeight, skin.heavyOffset * kMirror});
    }
    // Mirroring reverses the winding, so two corners swap: (10, 11, 12) with count 5 becomes (15,
    // 17, 16).
    for (std::size_t i = firstIndex, end = mesh_.indices.size(); i < end; i += 3)
        for (const int corner : {0, 2, 1})
            mesh_.indices.push_back(mesh_.indices[i + corner] + count);
}

void Sculpt::leftSide(const std::function<void()>& rightSide) {
    // An offset, since bothSides may reallocate the indices. Of the new ones the first half is the
    // right side; it is erased, and its vertices, now unused, go in finish.
    const std::ptrdiff_t first = std::ssize(mesh_.indices);
    bothSides(rightSide);
    const auto right = mesh_.indices.begin() + first;
    mesh_.indices.erase(right, right + (mesh_.indices.end() - right) / 2);
}

void Sculpt::warp(const std::function<Vec3(Vec3)>& move) {
    for (Vertex& vertex : mesh_.vertices)
        vertex.position = move(vertex.position);
}

// A shell makes a vertex for every ring of its surface, and those beyond its edges are twins of the edge.
void Sculpt::dropUnusedVertices() {
    constexpr std::uint32_t kUnused = ~0u;
    MeshData kept;
    std::vector<std::uint32_t> renumbered(mesh_.vertices.size(), kUnused);
    for (std::uint32_t index : mesh_.indices) {
        // Steps back to the first of a run of twins: if 4, 5 and 6 are alike, index 6 becomes 4
        // and they share one vertex.
        while (index > 0 && mesh_.vertices[index - 1].position == mesh_.vertices[index].position &&
               mesh_.vertices[index - 1].color == mesh_.vertices[index].color &&
               mesh_.vertices[index - 1].normal == mesh_.vertices[index].normal)
            --index;
        if (renumbered[index] == kUnused) {
            renumbered[index] = static_cast<std::uint32_t>(kept.vertices.size());
            kept.vertices.push_back(mesh_.vertices[index]);
            if (!mesh_.skin.empty())
                kept.skin.push_back(mesh_.skin[index]);
        }
        kept.indices.push_back(renumbered[index]);
    }
    mesh_ = std::move(kept);
}

MeshData Sculpt::finish(float scale) {
    dropUnusedVertices();
    warp([scale](Vec3 place) { return place * scale; });
    for (VertexSkin& skin : mesh_.skin)
        skin.heavyOffset *= scale;
    // Moves the mesh out, so this is the last call on a Sculpt.
    return std::move(mesh_);
}

} // namespace game
