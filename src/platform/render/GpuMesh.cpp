/*
 * Merges pieces into one vertex and index buffer, sorted so that hidden sides can be left out of a
 * draw. The GpuMesh constructor bakes in matrices and materials, sortFaces() puts the solid faces
 * in runs by direction with the see-through ones last, and pack() squeezes the vertices for
 * upload. To draw, setPlacement() fills the uniforms that `place` in the shader text reads, then
 * DrawItem brings the eye into the mesh's space and drawSolid() picks the range of indices. The
 * vertex structs, the attribute list and the shader's locations must agree.
 */
#include "platform/render/GpuMesh.h"

#include "platform/animation/Skeleton.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {
namespace {

struct RigidVertex {
    Vec3 position;
    // The fourth is the finish: 0 matte, 1 glossy, -1 glowing.
    glm::i8vec4 normal;
    Color32 color;
};

// The rigid part comes first, so its offsets hold for both kinds of vertex.
struct SkinnedVertex {
    RigidVertex rigid;
    // Two bones, and the second one's share out of 255.
    glm::u8vec4 bones;
    Vec3 heavyOffset;
};

gl::Geometry makeGeometry(bool skinned) {
    using gl::Attribute;
    const Attribute position{3, Attribute::floats, offsetof(RigidVertex, position)};
    const Attribute normal{4, Attribute::signedUnitBytes, offsetof(RigidVertex, normal)};
    const Attribute color{4, Attribute::unitBytes, offsetof(RigidVertex, color)};
    const Attribute bones{4, Attribute::bytes, offsetof(SkinnedVertex, bones)};
    const Attribute heavyOffset{3, Attribute::floats, offsetof(SkinnedVertex, heavyOffset)};
    if (skinned)
        return {sizeof(SkinnedVertex), {position, normal, color, bones, heavyOffset}};
    return {sizeof(RigidVertex), {position, normal, color}};
}

// Bakes the tint in by multiplication: a channel of 255 under a tint of 0.5 gives 0.5. Unlit
// material overrides whatever finish the vertex had.
void applyMaterial(Vertex& vertex, const Material& material) {
    const Color32 own = vertex.color;
    const Color tint = material.tint;
    vertex.color =
        Color32::from({own.r * tint.r / 255, own.g * tint.g / 255, own.b * tint.b / 255, own.a * tint.a / 255});
    if (material.unlit)
        vertex.finish = Finish::glowing;
}

MeshData merge(std::span<const Piece> pieces) {
    MeshData merged;
    for (const Piece& piece : pieces) {
        // Marks where this piece's vertices begin, so its material does not touch those merged
        // earlier. This has to happen before sorting, which goes by the final alpha and finish.
        const std::size_t first = merged.vertices.size();
        merged.append(piece.mesh->data(), piece.matrix);
        if (piece.material != Material{})
            for (Vertex& vertex : std::span(merged.vertices).subspan(first))
                applyMaterial(vertex, piece.material);
    }
    return merged;
}

// The order of the solid faces; no normal stands for all that are slanted. Only the ends of the run can be left out of
// a draw, so that is where the sides lie that an eye above and to the south sees least.
constexpr Vec3 kSideNormals[] = {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}, kZero, {1, 0, 0}};
// Must stay the place of kZero in kSideNormals. Faces that look straight up or towards negative z
// have no entry there and land in this group too.
constexpr std::size_t kSlanted = 3;
constexpr std::size_t kSeeThrough = std::size(kSideNormals);

// One corner that is not opaque makes the whole face see-through. Otherwise the direction comes
// from the corners' positions, not from the vertex normals. Comparing with the cross product's
// length spares normalising it, and 0.99999 allows a tilt of about a quarter of a degree. A face
// without area passes no test and counts as slanted.
std::size_t groupOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (std::min({a.color.a, b.color.a, c.color.a}) < 255)
        return kSeeThrough;
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    const float aligned = glm::length(normal) * 0.99999f;
    for (std::size_t side = 0; side < std::size(kSideNormals); ++side)
        if (glm::dot(normal, kSideNormals[side]) > aligned)
            return side;
    return kSlanted;
}

// Details are modelled after what they lie on. Drawn before it, they spare it the shading of their pixels.
void reverseFaces(std::vector<std::uint32_t>& indices) {
    // Reversing the list also turns each face's winding, and swapping its outer corners turns it
    // back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, then 3 4 5 0 1 2.
    std::ranges::reverse(indices);
    for (std::size_t face = 0; face < indices.size(); face += 3)
        std::swap(indices[face], indices[face + 2]);
}

// The shader gets 127 back as 1 and -127 as -1, for the normal and the finish alike.
RigidVertex pack(const Vertex& vertex) {
    const float finish = vertex.finish == Finish::glossy ? 1 : vertex.finish == Finish::glowing ? -1 : 0;
    return {vertex.position, glm::i8vec4(glm::round(Vec4(vertex.normal, finish) * 127.0f)), vertex.color};
}

// A second weight of 0.25 is stored as 64. The first bone's share is not stored, as the shader
// takes the remainder.
SkinnedVertex pack(const Vertex& vertex, const VertexSkin& skin) {
    return {pack(vertex), {skin.bone, skin.secondBone, std::lround(skin.secondWeight * 255), 0}, skin.heavyOffset};
}

} // namespace

GpuMesh::GpuMesh(std::span<const Piece> pieces, bool skinned) : geometry_(makeGeometry(skinned)) {
    MeshData data = merge(pieces);
    sortFaces(data);
    if (skinned) {
        // Vertices that came without a skin get a default one, so that both lists run in step.
        // Sorting has moved indices, not vertices, so the pairs still match.
        data.skin.resize(data.vertices.size());
        std::vector<SkinnedVertex> packed(data.vertices.size());
        std::ranges::transform(data.vertices, data.skin, packed.begin(), [](auto&... both) { return pack(both...); });
        geometry_.upload(packed, data.indices);
    } else {
        std::vector<RigidVertex> packed(data.vertices.size());
        std::ranges::transform(data.vertices, packed.begin(), [](const Vertex& vertex) { return pack(vertex); });
        geometry_.upload(packed, data.indices);
    }
}

// Meant to run once, from the constructor, as it adds to `sides_` and `solidCount_`. One or two
// leftover indices at the end are dropped.
void GpuMesh::sortFaces(MeshData& data) {
    std::vector<std::uint32_t> groups[kSeeThrough + 1];
    for (auto face = data.indices.begin(); data.indices.end() - face >= 3; face += 3) {
        auto& group = groups[groupOf(data.vertices[face[0]], data.vertices[face[1]], data.vertices[face[2]])];
        group.insert(group.end(), face, face + 3);
    }

    // Also true when there are no see-through faces at all.
    seeThroughFacesGlow_ = std::ranges::all_of(
        groups[kSeeThrough], [&data](std::uint32_t index) { return data.vertices[index].finish == Finish::glowing; });

    data.indices.clear();
    for (std::size_t group = 0; group < kSeeThrough; ++group) {
        if (groups[group].empty())
            continue;
        reverseFaces(groups[group]);
        // For slanted faces the normal is zero, so `rearmost` becomes 0 and drawSolid's test, 0 >=
        // 0, lets them through for any eye. For faces looking along x at x = 1 and x = 3 it is 1:
        // an eye at 2 still sees the first, one at 0.5 sees neither.
        Side side{solidCount_, solidCount_ + int(groups[group].size()), kSideNormals[group]};
        for (const std::uint32_t index : groups[group])
            side.rearmost = std::min(side.rearmost, glm::dot(side.normal, data.vertices[index].position));
        sides_.push_back(side);
        solidCount_ = side.end;
    }
    // The same order as above, or the ranges in `sides_` would point at other faces. See-through
    // faces keep the order in which they were modelled.
    for (const auto& group : groups)
        data.indices.insert(data.indices.end(), group.begin(), group.end());
    indexCount_ = int(data.indices.size());
}

// Draws one range from the first visible side to the last, including hidden ones between them.
// With runs 0-6, 6-12, 12-18 and 18-60, seeing the second and fourth draws 6-60. Without an eye,
// all sides count as visible. If none is, the count is not positive and Geometry::draw does
// nothing.
void GpuMesh::drawSolid(std::optional<Vec3> eye) const {
    int first = solidCount_, end = 0;
    for (const Side& side : sides_) {
        if (!eye || glm::dot(side.normal, *eye) >= side.rearmost) {
            first = std::min(first, side.first);
            end = side.end;
        }
    }
    geometry_.draw(first, end - first);
}

std::optional<Vec3> DrawItem::eyeInMesh(Vec3 eye) const {
    // A pose turns faces any way.
    return skeleton ? std::nullopt : std::optional(Vec3(glm::inverse(matrix) * Vec4(eye, 1)));
}

void DrawItem::drawSolid(Vec3 eye) const {
    mesh->drawSolid(eyeInMesh(eye));
}

// The caster is drawn with the same matrix, so it must be modelled in the same space as the mesh.
void DrawItem::drawShadow(Vec3 eye) const {
    (caster ? caster : mesh)->drawSolid(eyeInMesh(eye));
}

void setPlacement(const gl::Program& program, const DrawItem& item) {
    const glm::mat3 linear(item.matrix);
    // Space is left-handed, so a front face goes round clockwise unless it is mirrored.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    program.set("model", item.matrix);
    // The inverse transpose keeps normals upright on stretched items: where x is scaled by 2, a
    // normal's x is halved. The matrix must therefore be invertible.
    program.set("normalMatrix", Mat4(glm::transpose(glm::inverse(linear))));
    if (!item.skeleton)
        return;

    // A bone's last row is 0 0 0 1 and is left out, so 32 bones take 96 vectors instead of 128.
    std::vector<Vec4> rows;
    rows.reserve(Skeleton::kMaxBones * 3);
    for (const Mat4& bone : item.skeleton->pose()) {
        const Mat4 transposed = glm::transpose(bone);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    program.set("boneRows", rows);
    program.set("heaviness", item.skeleton->heaviness() / Skeleton::kMaxHeaviness);
}

static_assert(Skeleton::kMaxBones * 3 == 96, "the shader's `boneRows` holds three rows of every bone");

// Carries no version line, since Program puts one in front; `SKINNED` must be defined before this
// text. A vertex is first shifted by its heavy offset, then blended between two bones, then placed
// by the model matrix. With the vector on the left, each column of a mat3x4 acts as a matrix row,
// which is why transposed rows are sent. The 0 beside the normal leaves out the bones'
// translation.
const char* const kMeshVertexInput = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inNormal;
layout(location = 2) in vec4 inColor;
uniform mat4 model;
uniform mat4 normalMatrix;

#ifdef SKINNED
layout(location = 3) in vec4 inBones;
layout(location = 4) in vec3 inHeavyOffset;
uniform vec4 boneRows[96];
uniform float heaviness;

mat3x4 bone(float index) {
    int row = int(index) * 3;
    return mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]);
}
#endif

void place(out vec3 position, out vec3 normal) {
    position = inPosition;
    normal = inNormal.xyz;
#ifdef SKINNED
    float share = inBones.z / 255.0;
    mat3x4 skin = bone(inBones.x) * (1.0 - share) + bone(inBones.y) * share;
    position = vec4(position + inHeavyOffset * heaviness, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#endif
    position = (model * vec4(position, 1.0)).xyz;
    normal = normalize(mat3(normalMatrix) * normal);
}
)";

} // namespace platform
