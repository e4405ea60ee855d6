#pragma once

#include "platform/model/Attributes.h"
#include "platform/render/Mesh.h"

namespace platform::model {

// One object of a model, ready to be made any number of times.
struct Node {
    std::string name;
    std::string tag;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    bool hidden = false;
    // Null without shapes.
    MeshPtr mesh;
    std::vector<Node> children;
};

// The model's tree of nodes. No shape is evaluated; the meshes refer to the definition until they are built.
Node buildNodes(const Definition& model, Attributes& arguments);

} // namespace platform::model
