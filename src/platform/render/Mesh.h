#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// How a face takes the light.
enum class Finish : std::uint8_t {
    matte,
    // With a highlight: paint, metal, glass.
    glossy,
    // Its own colour, whatever the light: lit windows, lamps, screens.
    glowing,
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    // An alpha below 255 makes the face see-through.
    Color32 color;
    Finish finish = Finish::matte;
};

// How one vertex of a character follows the skeleton and the body's weight.
struct VertexSkin {
    // Indices into the skeleton's bones.
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    // The second bone's share, from 0 to 1.
    float secondWeight = 0;
    // How far the vertex has moved at full heaviness.
    Vec3 heavyOffset{0};
};

// Triangles. For a front face with corners a, b, c, cross(b - a, c - a) points out of the shape.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Empty, or one for each vertex.
    std::vector<VertexSkin> skin;

    void append(const MeshData& other, const Mat4& matrix);
    Bounds bounds() const;
};

// Geometry shared by all who draw it. It is built when first needed, so a model that is never drawn costs nothing.
class Mesh {
public:
    explicit Mesh(std::function<MeshData()> recipe) : recipe_(std::move(recipe)) {}
    // Until it is built, its bounds are `limits`, which must hold it: it is then not built just to be culled.
    Mesh(std::function<MeshData()> recipe, Bounds limits) : recipe_(std::move(recipe)), bounds_(limits) {}
    // `caster` is drawn in its place into the sun's depths: the same shape in fewer faces, and none that lies flat on
    // another.
    Mesh(std::function<MeshData()> recipe, std::shared_ptr<const Mesh> caster)
        : recipe_(std::move(recipe)), caster_(std::move(caster)) {}

    const MeshData& data() const;
    const Bounds& bounds() const;
    // Frees the data, for one who has made a lasting copy. The bounds stay, and `data` would build it again.
    void releaseData() const { data_.reset(); }
    // The simpler mesh that casts its shadow, if it was given one.
    const std::shared_ptr<const Mesh>& caster() const { return caster_; }

private:
    std::function<MeshData()> recipe_;
    std::shared_ptr<const Mesh> caster_;
    mutable std::optional<MeshData> data_;
    mutable Bounds bounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace platform
