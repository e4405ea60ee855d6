/*
 * Declares the card on which the HUD shows one action, and then adapts it to that action.
 * `declareActionCard` lays the objects out and `styleActionCard` finds them again by name, so the
 * names on both sides must agree. Something to say goes on to `styleAnswerCard`; other cards keep
 * their model or get an emblem in its place. The styling reads whether a model and badges are
 * present, so both must be set before it runs.
 */
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/Build.h"
#include "data/PlayerData.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Slider.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/ShownWhile.h"

#include <algorithm>

namespace game::HudParts {
namespace {

constexpr float kInset = 8;
// Added to the bottom padding alone: 8 + 36 = 44 units stay free under the texts for the row of
// costs, which is laid over the card.
constexpr float kBadgeRowHeight = 36;
constexpr float kNeedsWidth = 48;
constexpr float kEmblemSize = 76;
constexpr float kProgressHeight = 6;
constexpr float kWideCard = 264;
constexpr float kBackRowShare = 0.65f;

// Keeps a card's own bar level with the HUD's.
class RunningProgress final : public Component {
public:
    // Needs a Slider on its own object, which is why it is attached to the bar itself. The value
    // is copied and not worked out, so the two bars cannot drift apart.
    void onLateUpdate() override { object().get<Slider>()->setValue(gameUI().progressSlider->value()); }
};

// Stands in for the model of an action that has none.
struct Emblem {
    const char* icon;
    Color color;
};

// The default also serves `none`, which `emblemOf` passes when there is no current building.
Emblem emblemOfPlace(typeBuilds type) {
    // clang-format off
    switch (type) {
    case typeBuilds::hotel:    return {"hotel", Theme::kBlue};
    case typeBuilds::theatre:  return {"theater", Theme::kPink};
    case typeBuilds::iceRink:  return {"weather-snowy", Theme::kWhite};
    case typeBuilds::museum:   return {"bank", Theme::kYellow};
    case typeBuilds::aquaPark: return {"swim", Theme::kBlue};
    default:                   return {"star", Theme::kGold};
    }
    // clang-format on
}

// The kind of action is tried first, and the place only for kinds not listed. In a museum, `work`
// gets the briefcase, while an unlisted action gets the bank.
Emblem emblemOf(const ActionMyPlayer& action) {
    const auto& place = playerData().currentBuild;
    // clang-format off
    switch (action.type) {
    case typeActions::work:       return {"briefcase", Theme::kBlue};
    case typeActions::quitMyJob:  return {"logout", Theme::kRed};
    case typeActions::refuelCar:  return {"gas-station", Theme::kOrange};
    case typeActions::putOnBlack: return {"coin", Theme::kWell};
    case typeActions::putOnRed:   return {"coin", Theme::kRed};
    default:                      return emblemOfPlace(place ? place->typeBuild : typeBuilds::none);
    }
    // clang-format on
}

// Leaves the card nothing but its picture.
void styleBackRow(Widget card, bool hasModel) {
    card.width(kBackRowShare * card.rect().size.x);
    // Only a model can stand alone. A card with an emblem keeps its background, glow and name, and
    // is merely narrowed.
    if (!hasModel)
        return;
    card.sprite({}).child("Glow").hidden();
    card.child("NameAction").hidden();
}

// Moves the picture out from under the needs' badges, if any is shown.
void clearOfBadges(Widget card) {
    // `activeSelf` is the badge's own switch, so the answer is right even while the whole card is
    // hidden.
    if (std::ranges::none_of(card.child("Needs").object().childView(), &GameObject::activeSelf))
        return;
    // Glow and model get the same inset, so they stay centred on each other: 48 units off the
    // right side move both middles 24 to the left.
    for (const char* name : {"Glow", "PointItem"})
        card.child(name).fill({0, 0, kNeedsWidth, 0});
}

} // namespace

void declareActionCard(Widget card) {
    card.column(0).padding({kInset, kInset, kInset, kInset + kBadgeRowHeight});
    // The emblem starts hidden and without a picture. The styling gives it both when they are
    // needed.
    card.addModelWell().addIcon({}, Theme::kWhite, kEmblemSize).named("Emblem").hidden();
    card.addText("NameAction", Theme::kName).centered().lines(3);
    card.addText("Layer_extraText", Theme::kSmall).color(Theme::kMuted).centered().lines(3);

    Widget badges = card.addGroup("Group").fill(kInset);
    Widget needs = badges.addColumn("Needs", 4).at(Anchor::topRight);
    needs.addBadge("Layer_energy", "flash", Theme::kEnergy);
    needs.addBadge("Layer_mood", "emoticon", Theme::kMood);
    needs.addBadge("Layer_food", "silverware-fork", Theme::kFood);
    Widget costs = badges.addRow("Costs", Theme::kSmallGap).at(Anchor::bottom);
    costs.addBadge("Layer_time", "clock");
    costs.addBadge("Layer_done", "book-open-variant");
    costs.addBadge("Layer_price");
    costs.addBadge("Layer_ads", "play-circle", Theme::kPurple);

    card.addIcon("cart-off", Theme::kRed).named("LayerUnavailable").at(Anchor::topLeft, Theme::kGap);
    // The focus shows while the card's action runs.
    Widget edge = card.child("Focus").addGroup("Edge").fill({2 * kInset, 2});
    // The bar hangs under "Focus", so it comes and goes with it and needs no condition of its own.
    Widget progress = edge.addBar("Slider_fill", Theme::kBlue).at(Anchor::bottom).fillWidth().height(kProgressHeight);
    progress.attach<RunningProgress>();
    card.addSparkle();
}

void styleActionCard(GameObject& row, const std::shared_ptr<ActionMyPlayer>& action) {
    const Widget card(row);
    // The copied pointer keeps the action alive as long as the condition. Set before the branch
    // below, so that answers get it too.
    showWhile(card.child("Focus"),
              [action] { return hub().selectedAction == action && hub().mode == modeGame::doAction; });
    // A `back` is an answer only in a conversation. Elsewhere it falls through and becomes a
    // narrow card.
    if (action->type == typeActions::answer || (action->type == typeActions::back && inConversation())) {
        styleAnswerCard(card, *action);
        return;
    }

    clearOfBadges(card);
    const bool hasModel = card.child("PointItem").object().childCount() > 0;
    if (!hasModel) {
        const Emblem emblem = emblemOf(*action);
        // A `back` without a model is no special case here: in a hotel it shows the hotel's
        // emblem.
        card.child("Emblem").sprite(Sprite::icon(emblem.icon, emblem.color)).object().setActive(true);
    }
    if (action->type == typeActions::back)
        styleBackRow(card, hasModel);
    // A dish cooked at home lists its ingredients.
    if (action->type == typeActions::food)
        card.width(kWideCard);
}

} // namespace game::HudParts
