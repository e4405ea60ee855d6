#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/model/Models.h"
#include "platform/render/Texture.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class GameObject;
class Renderer;
} // namespace platform

namespace sheets {

struct Options {
    // What to show; each kind of sheet has its own idea of a subject.
    std::vector<std::string> subjects;
    // For the models' parameters.
    platform::ModelArguments arguments;
    int cellWidth = 256;
    int cellHeight = 256;
    // 0 makes the sheet a little wider than high.
    int columns = 0;
    // In degrees: a cell is drawn for each turn away from the front, seen from `pitch` above.
    std::vector<float> turns{30};
    float pitch = 20;
};

// A grid of labelled pictures. Each is taken as it is added, so one object may be posed again and again.
class Sheet {
public:
    Sheet(platform::Engine& engine, platform::Renderer& renderer, Options options)
        : engine_(engine), renderer_(renderer), options_(std::move(options)) {}

    const Options& options() const { return options_; }
    platform::Engine& engine() const { return engine_; }
    platform::Renderer& renderer() const { return renderer_; }

    // A cell for each of the options' turns. `frame` is the box to show, in the object's own space, if not all of it.
    void add(const std::string& label, const platform::GameObject& object, std::optional<platform::Bounds> frame = {});
    // A picture of the cell's size, in plain colours and with the first row at the top.
    void addPicture(const std::string& label, platform::Texture picture);

    void save(const std::string& path) const;

private:
    struct Cell {
        platform::Texture picture;
        platform::Texture label;
    };

    platform::Engine& engine_;
    platform::Renderer& renderer_;
    Options options_;
    std::vector<Cell> cells_;
};

} // namespace sheets
