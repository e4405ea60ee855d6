/*
 * Paints the icon pixel by pixel, taking the first tower that holds the point, or else sky and
 * sun, and rounds the corners through alpha.
 */
#include "scenes/menu/WindowIcon.h"

#include "platform/ui/Geometry.h"
#include "scenes/kit/Theme.h"

namespace game {
namespace {

// In pixels, from the top left.
constexpr int kSide = 128;
constexpr float kCornerRadius = 26;
constexpr Vec2 kSun{96, 46};
constexpr float kSunRadius = 18;
constexpr Rect kTowers[] = {{8, 64, 30, 64}, {42, 28, 42, 100}, {61, 12, 4, 16}, {88, 76, 30, 52}};
constexpr float kWindowStep = 12;
constexpr float kWall = 6;

// How much of a pixel is covered, at that distance outside an edge.
float coverage(float distance) {
    // An edge through the pixel's centre gives 0.5; half a pixel inside gives 1, half a pixel
    // outside 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Color colorAt(Vec2 point) {
    for (const Rect& tower : kTowers)
        if (tower.contains(point)) {
            // Each bay of 12 is 6 of wall, then 6 of window, so the tower only 4 wide gets no
            // windows.
            const Vec2 inBay = glm::mod(point - tower.min(), kWindowStep);
            return inBay.x > kWall && inBay.y > kWall ? Theme::kGold : Theme::kPanel;
        }
    // Full orange is reached at y = 85.3, two thirds down.
    const Color sky = mix(Theme::fillOf(Theme::Role::purple), Theme::kOrange, std::min(1.5f * point.y / kSide, 1.0f));
    return mix(sky, Theme::kYellow, coverage(glm::distance(point, kSun) - kSunRadius));
}

} // namespace

Texture windowIcon() {
    std::vector<Color32> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // The nearest point of the inner square from 26 to 102; more than 26 away from it is
            // outside the rounded corner.
            const Vec2 core = glm::clamp(point, kCornerRadius, kSide - kCornerRadius);
            pixels.push_back(
                Color32::from(colorAt(point).withAlpha(coverage(glm::distance(point, core) - kCornerRadius))));
        }
    Texture icon(kSide, kSide);
    icon.setPixels(std::move(pixels));
    return icon;
}

} // namespace game
