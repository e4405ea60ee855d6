/*
 * Turns the faces of a surface into triangles at the end of a mesh that may already hold others.
 * Normals first gathers a direction and an area for each face and, for each point, a chain of the
 * faces that use it, which smooth shading walks. addToMesh then goes face by face, shares vertices
 * where faces agree, and lastly adds reversed copies if the look is two-sided.
 */
#include "platform/model/MeshBuilder.h"

namespace platform::model {
namespace {

// The cosine of 65 degrees: smooth shading keeps sharper edges.
constexpr float kCrease = 0.42f;
// Normals less than about 0.8 degrees apart count as equal when vertices are shared.
constexpr float kSameNormal = 0.9999f;
constexpr float kLeastArea = 1e-12f;
constexpr std::uint32_t kNone = ~0u;

// The normals of a surface's faces, and of their corners under smooth shading.
class Normals {
public:
    explicit Normals(const Surface& surface) : lastUse_(surface.points.size(), kNone) {
        uses_.reserve(surface.corners.size());
        for (const Surface::Face& face : surface.faces) {
            const Vec3 normal = surface.normalOf(face);
            const float area = glm::length(normal);
            for (const std::uint32_t point : surface.cornersOf(face)) {
                // The face is not in faces_ yet, so the present size is the number it is about to
                // get.
                uses_.push_back({static_cast<std::uint32_t>(faces_.size()), lastUse_[point]});
                lastUse_[point] = static_cast<std::uint32_t>(uses_.size() - 1);
            }
            // A face without area is entered as well, so that the numbers here match those of
            // surface.faces.
            faces_.emplace_back(area > kLeastArea ? normal / area : kZero, area);
        }
    }

    // Zero for a face without area.
    Vec3 ofFace(std::size_t face) const { return faces_[face]; }

    // Sums the faces around the point that lie within the crease angle of this one, the larger
    // ones weighing more. On a cube the neighbours' dot product is 0, so corners stay flat; faces
    // 30 degrees apart give 0.87 and blend. The face must have area: it then counts itself, which
    // keeps the sum from being zero.
    Vec3 ofCorner(std::size_t face, std::uint32_t point) const {
        Vec3 sum = kZero;
        for (std::uint32_t use = lastUse_[point]; use != kNone; use = uses_[use].previous) {
            const Vec4 neighbour = faces_[uses_[use].face];
            if (glm::dot(Vec3(neighbour), ofFace(face)) > kCrease)
                sum += Vec3(neighbour) * neighbour.w;
        }
        return glm::normalize(sum);
    }

private:
    struct Use {
        std::uint32_t face;
        std::uint32_t previous;
    };

    // A direction and an area.
    std::vector<Vec4> faces_;
    std::vector<Use> uses_;
    std::vector<std::uint32_t> lastUse_;
};

Color32 colorAt(Vec3 point, const Placement& look, const Bounds& bounds, float brightness) {
    Color color = look.color;
    // A surface without height has no bottom and top to blend between, and would divide by zero.
    if (look.gradient && bounds.size().y > 0)
        color = mix(color, *look.gradient, (point.y - bounds.min.y) / bounds.size().y);
    return Color32::from({color.r * brightness, color.g * brightness, color.b * brightness, color.a});
}

bool looksTheSame(const Vertex& a, const Vertex& b) {
    return a.color == b.color && a.finish == b.finish && glm::dot(a.normal, b.normal) > kSameNormal;
}

void addBackFaces(MeshData& mesh, std::size_t firstVertex, std::size_t firstIndex) {
    const std::size_t count = mesh.vertices.size() - firstVertex;
    for (std::size_t i = firstVertex; i < firstVertex + count; ++i) {
        mesh.vertices.push_back(mesh.vertices[i]);
        mesh.vertices.back().normal *= -1;
    }
    // Reading the indices backwards turns the triangles over: 0, 1, 2 with three vertices becomes
    // 5, 4, 3.
    for (std::size_t i = mesh.indices.size(); i > firstIndex; --i)
        mesh.indices.push_back(mesh.indices[i - 1] + static_cast<std::uint32_t>(count));
}

} // namespace

void addToMesh(MeshData& mesh, const Surface& surface, std::span<const Placement> looks) {
    const std::size_t firstVertex = mesh.vertices.size();
    const std::size_t firstIndex = mesh.indices.size();
    const Normals normals(surface);
    const Bounds bounds = surface.bounds();

    // The vertices made so far for each point, as a chain, so that faces which agree share one.
    std::vector<std::uint32_t> lastVertex(surface.points.size(), kNone), previousVertex;
    const auto vertexFor = [&](std::uint32_t point, const Vertex& vertex) {
        // lastVertex holds mesh-wide numbers, but previousVertex starts at this surface's first
        // vertex.
        for (std::uint32_t made = lastVertex[point]; made != kNone; made = previousVertex[made - firstVertex])
            if (looksTheSame(mesh.vertices[made], vertex))
                return made;
        previousVertex.push_back(lastVertex[point]);
        mesh.vertices.push_back(vertex);
        return lastVertex[point] = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };

    std::vector<std::uint32_t> loop;
    for (std::size_t f = 0; f < surface.faces.size(); ++f) {
        if (normals.ofFace(f) == kZero)
            continue;
        const Placement& look = looks[surface.faces[f].look];
        // With vary 0.2, a chance of 0.75 gives 1 + 0.2 * 0.5 = 1.1.
        const float brightness = 1 + look.vary * (2 * chance(bounds.min, static_cast<int>(f)) - 1);
        loop.clear();
        for (const std::uint32_t point : surface.cornersOf(surface.faces[f])) {
            const Vec3 position = surface.points[point];
            const Vec3 normal = look.smooth ? normals.ofCorner(f, point) : normals.ofFace(f);
            loop.push_back(
                vertexFor(point, {position, normal, colorAt(position, look, bounds, brightness), look.finish}));
        }
        // A fan from the first corner: a face of four gives 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 2; i < loop.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {loop[0], loop[i - 1], loop[i]});
    }
    // The first look decides for the whole surface, so there must be at least one. This comes last
    // because it copies everything added above.
    if (looks.front().twoSided)
        addBackFaces(mesh, firstVertex, firstIndex);
}

} // namespace platform::model
