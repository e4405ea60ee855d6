/*
 * Holds what the selling panels share: star and points display, the affordability test, and one
 * list of priced buttons for the whole process. labelOffer enters a button there, and
 * withdrawUnaffordableOffers walks the list to disable those the balance no longer covers.
 */
#include "panels/Shopping.h"

#include "core/SceneData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ui/Button.h"
#include "world/BuildObject.h"

#include <utility>
#include <vector>

namespace game::Shopping {
namespace {

constexpr float kFireworkSeconds = 2.5f;

struct Offer {
    Ref<Button> button;
    double price = 0;
};

// The buttons labelled by `labelOffer`, each with the price of its last offer.
std::vector<Offer>& offers() {
    static std::vector<Offer> list;
    return list;
}

} // namespace

void showStars(const Stars& stars, int count) {
    // With a count of 3, indexes 0 to 2 are lit; with 6, the second test fails for every star.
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

void labelOffer(Button& button, std::string text, double price, bool usable) {
    labelButton(button, std::move(text), usable && canAfford(price));
    std::vector<Offer>& list = offers();
    // Drops the entries of vanished buttons and this button's earlier offer, so the list keeps one
    // price per button and does not grow with each refresh.
    std::erase_if(list, [&button](const Offer& offer) { return !offer.button || offer.button.get() == &button; });
    list.push_back({button, price});
}

void withdrawUnaffordableOffers() {
    // Entries stay listed after this; labelOffer replaces a button's entry at its next offer.
    for (const Offer& offer : offers())
        if (Button* button = offer.button.get(); button && button->interactable && !canAfford(offer.price))
            button->interactable = false;
}

void celebrateAt(const BuildObject& building) {
    sceneData().createEffect(typeEffect::firework, nullptr, building.effect_open_pos, kFireworkSeconds);
}

} // namespace game::Shopping
