/*
 * Builds the player's screen in two parts: on the left an open area with arrows for the look and a
 * row of stars, on the right a panel with body measures and skills. The player component is added
 * first; the helpers then store texts, buttons, stars and skill rows in it and bind clicks to its
 * methods. The measured values are not written here, and the skill pictures are set by SkillIcon
 * in its onCreate.
 */
#include "data/GlobalFunctions.h"
#include "panels/Panel_PlayerMenu.h"
#include "scenes/hud/HudParts.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

// The avatar stands to the left of the panel, which takes this share of the width.
constexpr float kPanelShare = 0.56f;
constexpr float kStarSize = 36;
constexpr float kSkillHeight = 64;

// Gives a skill's row its picture, once the HUD that holds the pictures is there.
class SkillIcon final : public Component {
public:
    explicit SkillIcon(std::string key) : key_(std::move(key)) {}

    void onCreate() override { Widget(object()).sprite(GlobalFunctions::getIconPoints(key_)); }

private:
    std::string key_;
};

// Returns the row in which the value stands.
Widget addMeasure(Widget parent, std::string label, std::string_view icon, Color color) {
    Widget well = parent.addWell("Measure").row().align(Align::start).grow();
    well.addIcon(icon, color, kStarSize);
    Widget texts = well.addColumn("Texts", 0).grow();
    texts.addLabel(std::move(label), Theme::kCaption).lines(1);
    return texts.addRow("Value", Theme::kSmallGap).align(Align::start);
}

void addBody(Widget parent, Panel_PlayerMenu& player) {
    Widget row = parent.addRow("Body");
    player.text_health = addMeasure(row, "Health", "heart-pulse", Theme::kRed).addText("text_health", Theme::kValue);
    player.text_currentWeight =
        addMeasure(row, "Weight", "scale-bathroom", Theme::kBlue).addText("text_currentWeight", Theme::kValue);
    // Two numbers share this measure and read as today's amount, a slash and the norm, for example
    // 1800 / 2200.
    Widget calories = addMeasure(row, "Calories", "fire", Theme::kOrange);
    player.text_ccalToday = calories.addText("text_ccalToday", Theme::kValue);
    calories.addText("Slash", Theme::kCaption).text("/");
    player.text_ccalNorm = calories.addText("text_ccalNorm", Theme::kCaption).lines(1);
}

void addSkills(Widget parent, Panel_PlayerMenu& player) {
    Widget grid = parent.addGrid("Skills", 2, kSkillHeight);
    int slot = 0;
    // Slots count from 1, so the first skill gets text_NameParametr_1, while skillRows is looked
    // up by the skill's key.
    for (const std::string key : Panel_PlayerMenu::kSkills) {
        ++slot;
        Widget card = grid.addCard(key).row().align(Align::start);
        card.onClick(call(player, &Panel_PlayerMenu::show_stat_info, key));
        card.addIcon({}).attach<SkillIcon>(key);
        // A braced list is evaluated from left to right, so the name is added to the card before
        // the value. As arguments of an ordinary function call, the two would have no guaranteed
        // order.
        player.skillRows[key] = {
            card.addText(format("text_NameParametr_{}", slot), Theme::kName).grow(),
            card.addText(format("text_ValueParametr_{}", slot), Theme::kValue).color(Theme::kYellow)};
        card.addIcon("information-outline", Theme::kMuted, 22);
    }
}

void addLooks(Widget side, Panel_PlayerMenu& player) {
    player.buttonLeftLook = side.addIconButton("buttonLeftLook", "chevron-left", Role::neutral,
                                               call(player, &Panel_PlayerMenu::previousLookAction))
                                .at(Anchor::left, 2 * Theme::kMargin);
    player.buttonRightLook = side.addIconButton("buttonRightLook", "chevron-right", Role::neutral,
                                                call(player, &Panel_PlayerMenu::nextLookAction))
                                 .at(Anchor::right, 2 * Theme::kMargin);
    Widget stars = side.addGlassPanel("Stars").row(0).padding({Theme::kPadding, Theme::kSmallGap});
    stars.at(Anchor::bottom, Theme::kMargin);
    for (int number = 1; number <= std::ssize(player.starCharmActiveObject); ++number) {
        // The gold star is a child of the dull one, and the reference kept is to the gold.
        // Switching that off leaves the dull star in its place, so the row keeps its width.
        Widget star = stars.addIcon("star", Theme::kRaised, kStarSize).addIcon("star", Theme::kGold, kStarSize);
        player.starCharmActiveObject[number - 1] = star.named(format("starCharmActiveObject_{}", number)).object();
    }
}

} // namespace

void buildPlayerScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& player = screen.add<Panel_PlayerMenu>();
    // With a panel share of 0.56, this area spans from 0 to 0.44 of the width, and the side column
    // below runs from there to 1.
    addLooks(Widget(screen).addGroup("Looks").span({0, 0}, {1 - kPanelShare, 1}), player);

    Widget side = Widget(screen).addColumn("Side").span({1 - kPanelShare, 0}, {1, 1}, HudParts::kScreenMargin);
    // One spacer above the panel and one below it keep it centred in the column.
    side.addSpacer();
    Widget panel = side.addPanel("Player");
    side.addSpacer();
    Widget head = panel.addRow("Header");
    player.text_nameMyPlayer = head.addText("text_nameMyPlayer", Theme::kTitle).grow();
    head.addCloseButton(call(player, &Panel_PlayerMenu::action_close), "button_closePlayer");
    addBody(panel, player);
    addSkills(panel, player);
}

} // namespace game
