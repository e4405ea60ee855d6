/*
 * Joins triangle meshes into one, and builds a shared mesh's data when it is first asked for,
 * caching bounds that outlive the release of that data.
 */
#include "platform/render/Mesh.h"

#include <span>

namespace platform {

void MeshData::append(const MeshData& other, const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals square to their faces under uneven scaling, so the
    // matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Vertex& vertex : std::span(vertices).subspan(first)) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }

    if (!skin.empty() || !other.skin.empty()) {
        // Vertices without a binding get a default one on either side, which keeps `skin` parallel
        // to `vertices`.
        skin.resize(first);
        for (VertexSkin binding : other.skin) {
            binding.heavyOffset = linear * binding.heavyOffset;
            skin.push_back(binding);
        }
        skin.resize(vertices.size());
    }

    // A mirror turns triangles inside out unless two corners swap.
    const std::size_t swap = glm::determinant(linear) < 0 ? 1 : 0;
    // With 10 vertices already here, corners 0, 1, 2 become 10, 11, 12, or 10, 12, 11 when
    // mirrored.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (const std::size_t corner : {i, i + 1 + swap, i + 2 - swap})
            indices.push_back(first + other.indices[corner]);
}

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices)
        box.include(vertex.position);
    return box;
}

const MeshData& Mesh::data() const {
    if (!data_) {
        data_ = recipe_();
        data_->vertices.shrink_to_fit();
        data_->indices.shrink_to_fit();
        data_->skin.shrink_to_fit();
        bounds_ = data_->bounds();
    }
    return *data_;
}

const Bounds& Mesh::bounds() const {
    // Given limits answer here until `data` replaces them with the measured box.
    if (bounds_.empty())
        data();
    return bounds_;
}

} // namespace platform
