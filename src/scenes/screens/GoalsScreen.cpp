/*
 * Builds the goals screen: a header with the choice of district and a close button, a sideways
 * list of cards, and a note for an empty list. One card is shaped as the list's item, from the
 * flag with the name down to targets and rewards, with two seals and the focus mark added last.
 * The panel component gets the list's content object, and the header's controls call back into it.
 */
#include "panels/Panel_Tasks.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr float kCardWidth = 276;
constexpr float kFlagHeight = 52;

void addTargets(Widget card) {
    Widget content = card.addColumn("ScrollRect_Tasks").grow().addColumn("Content", Theme::kSmallGap).grow();
    // One target row, left hidden. Name and value are stacked in a column that takes the spare
    // width, which pushes the check mark to the far end.
    Widget row = content.addWell("Target").hidden();
    row.row(Theme::kSmallGap).padding({Theme::kGap, Theme::kSmallGap}).minSize(0, 72).align(Align::start);
    Widget texts = row.addColumn("Texts", 0).grow();
    texts.addText("Name", Theme::kSmall).lines(2);
    texts.addText("Value", Theme::kSmall).color(Theme::kGreen);
    row.addIcon("check-circle", Theme::kGreen).named("Done");
}

// Veils the card, and sets a seal in its corner.
void addSeal(Widget card, std::string name, std::string_view icon, Color color) {
    Widget veil = card.addImage(std::move(name), Theme::veil(0.35f)).fill();
    Widget seal = veil.addImage("Seal", Sprite::circle(Theme::kWell).withBorder(2, color));
    seal.at(Anchor::topRight, 2).size(38, 38).addIcon(icon, color, 22);
}

} // namespace

void buildGoalsScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& goals = screen.add<Panel_Tasks>();
    addDistrictHeader(
        screen, "Goals", goals.districts, [panel = Ref(goals)](int number) { panel->choose_district(number); },
        call(goals, &Panel_Tasks::closePanel));

    const ListWidget list = addReadingList(screen, "contentSets", Axis::horizontal);
    goals.contentSets = list.content.object();
    addEmptyNote(list.content, "target", "No goals await you in this district.");

    Widget card = list.item.width(kCardWidth).column();
    card.addImage("TitleLayer", {})
        .height(kFlagHeight)
        .addText("Name", Theme::kName)
        .fill({2 * Theme::kGap, 0})
        .centered();
    addTargets(card);
    Widget rewards = card.addColumn("GroupRewards", Theme::kSmallGap);
    rewards.addLabel("Reward", Theme::kCaption);
    addRewardBadges(rewards, "Badges");
    // Both seals cover the whole card, so they come after its content in order to lie above it.
    addSeal(card, "LockLayer", "lock", Theme::kMuted);
    addSeal(card, "CompleteLayer", "check", Theme::kGreen);
    card.addFocus();
}

} // namespace game
