#pragma once

#include "platform/base/Color.h"
#include "platform/render/Mesh.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class GameObject;

// A model is missing, or its file has a fault. The message starts with the file, line and column.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value for one of a model's parameters: `{{"floors", 3}, {"wall", Color::hex(0xB5533C)}, {"sign", "CAFE"}}`.
struct ModelArgument {
    std::string name;
    std::variant<int, double, bool, std::string, Vec3, Color> value;
};

using ModelArguments = std::vector<ModelArgument>;

// The models of `assets/models/`, written in the language of docs/models.md. The files are read at the first call.
// Meshes are built when first drawn, and shared by all who ask with the same arguments. Faults throw ModelError.
namespace Models {

bool exists(std::string_view name);
// The models of one file ("cars/sport.model") or below one folder ("cars"; "" for all), in the order written.
std::vector<std::string> namesIn(std::string_view fileOrFolder);

// A new object named after the model, at the top of the scene or under `parent`.
GameObject& create(std::string_view name, GameObject* parent = nullptr, const ModelArguments& arguments = {});
GameObject& createTemplate(std::string_view name, const ModelArguments& arguments = {});

// The shapes outside every node; null when the model has none.
MeshPtr mesh(std::string_view name, const ModelArguments& arguments = {});

} // namespace Models
} // namespace platform
