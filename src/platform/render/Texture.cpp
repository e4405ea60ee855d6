/*
 * Keeps a picture's pixels, swaps them as a whole and encodes them to PNG in memory before writing
 * a file.
 */
#include "platform/render/Texture.h"

#include "platform/storage/Files.h"

#include <stb_image_write.h>

namespace platform {

Texture::Texture(int width, int height, Color32 fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

void Texture::setPixels(std::vector<Color32> pixels) {
    // The check comes first, so a rejected list leaves the old pixels and the revision as they
    // were.
    if (pixels.size() != pixels_.size())
        throw std::invalid_argument("The pixels do not match the texture's size");
    pixels_ = std::move(pixels);
    ++revision_;
}

void Texture::savePng(const std::string& path) const {
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    // The bytes in a Color32 serve as the channel count, and a stride of 0 means rows without
    // gaps.
    if (!stbi_write_png_to_func(append, &png, width_, height_, sizeof(Color32), pixels_.data(), 0))
        throw FileError(path + ": the picture could not be encoded");
    Files::write(path, png);
}

} // namespace platform
