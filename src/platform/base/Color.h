#pragma once

#include <cstdint>

namespace platform {

// A colour as it shows on the screen (sRGB), each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A colour of one byte a channel, as meshes and textures hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color32 from(Color color) { return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t byte(float channel) {
        return channel <= 0 ? 0 : channel >= 1 ? 255 : static_cast<std::uint8_t>(channel * 255 + 0.5f);
    }
};

} // namespace platform
