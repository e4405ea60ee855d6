#pragma once

#include "platform/base/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A picture in memory, row after row. It reaches the graphics card when it is first drawn and after each change, where
// it is filtered smoothly and clamped at its edges.
class Texture {
public:
    Texture(int width, int height, Color32 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Color32 pixel(int x, int y) const { return pixels_[x + y * width_]; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Any count but width times height throws std::invalid_argument.
    void setPixels(std::vector<Color32> pixels);
    // Grows with each change.
    int revision() const { return revision_; }

    // The first row is the top one. Throws FileError.
    void savePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    int revision_ = 1;
};

// A picture that a camera draws and the interface shows. Its first row is the bottom one.
struct RenderTexture {
    int width = 256;
    int height = 256;
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace platform
