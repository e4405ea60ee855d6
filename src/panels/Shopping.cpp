#include "panels/Shopping.h"

#include "core/SceneData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "world/BuildObject.h"

namespace game::Shopping {
namespace {

constexpr float kFireworkSeconds = 2.5f;

} // namespace

void showStars(const Stars& stars, int count) {
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->setActive(star < count && count <= std::ssize(stars));
}

std::string pointsText(const PointsTable& points, std::string_view sign) {
    std::string text;
    for (const auto& [key, count] : points)
        text += format("{}{} {}{}", text.empty() ? "" : ", ", GlobalFunctions::getNameFromID(key), sign, count);
    return text;
}

bool canAfford(double price) {
    return price <= 0 || price <= playerData().balance;
}

void celebrateAt(const BuildObject& building) {
    sceneData().createEffect(typeEffect::firework, nullptr, building.effect_open_pos, kFireworkSeconds);
}

} // namespace game::Shopping
