#pragma once

#include "platform/model/Interpreter.h"

namespace platform::model {

// The shapes of a body, less those of the nodes in it.
MeshData buildMesh(const Interpreter::Closure& body, const Placement& placement);

} // namespace platform::model
