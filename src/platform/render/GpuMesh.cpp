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
        const std::size_t first = merged.vertices.size();
        merged.append(piece.mesh->data(), piece.matrix);
        if (piece.material != Material{})
            for (Vertex& vertex : std::span(merged.vertices).subspan(first))
                applyMaterial(vertex, piece.material);
    }
    return merged;
}

// Returns how many indices belong to solid faces.
int putSolidFacesFirst(MeshData& data) {
    std::vector<std::uint32_t> solid, seeThrough;
    for (auto face = data.indices.begin(); data.indices.end() - face >= 3; face += 3) {
        const bool opaque =
            std::all_of(face, face + 3, [&](auto corner) { return data.vertices[corner].color.a == 255; });
        auto& list = opaque ? solid : seeThrough;
        list.insert(list.end(), face, face + 3);
    }
    data.indices = solid;
    data.indices.insert(data.indices.end(), seeThrough.begin(), seeThrough.end());
    return int(solid.size());
}

RigidVertex pack(const Vertex& vertex) {
    const float finish = vertex.finish == Finish::glossy ? 1 : vertex.finish == Finish::glowing ? -1 : 0;
    return {vertex.position, glm::i8vec4(glm::round(Vec4(vertex.normal, finish) * 127.0f)), vertex.color};
}

SkinnedVertex pack(const Vertex& vertex, const VertexSkin& skin) {
    return {pack(vertex), {skin.bone, skin.secondBone, std::lround(skin.secondWeight * 255), 0}, skin.heavyOffset};
}

} // namespace

GpuMesh::GpuMesh(std::span<const Piece> pieces, bool skinned) : geometry_(makeGeometry(skinned)) {
    MeshData data = merge(pieces);
    solidCount_ = putSolidFacesFirst(data);
    indexCount_ = int(data.indices.size());
    if (skinned) {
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

void setPlacement(const gl::Program& program, const DrawItem& item) {
    const glm::mat3 linear(item.matrix);
    // Space is left-handed, so a front face goes round clockwise unless it is mirrored.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    program.set("model", item.matrix);
    program.set("normalMatrix", Mat4(glm::transpose(glm::inverse(linear))));
    if (!item.skeleton)
        return;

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
