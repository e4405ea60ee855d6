/*
 * Builds the left side of the HUD: the list of goals, the buttons below it and, in a second
 * column, the offers that lead to a video. Objects that other code switches are kept apart from
 * those that a condition switches, by nesting one in the other. The goals belong to a
 * `Panel_ActualTask` on their panel, the hint button to the tutorial, and the rest to the
 * `GameUI`.
 */
#include "core/MyPlayer.h"
#include "core/Panel_ActualTask.h"
#include "core/SceneControl.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/ShownWhile.h"
#include "services/AdsManager.h"
#include "tutorial/TutorialManager.h"

namespace game::HudParts {
namespace {

// Leaves the joystick free.
constexpr float kGoalsMaxHeight = 400;
// Room for "118$/350$" on one line.
constexpr float kGoalValueWidth = 100;

// A place lists the refill among its actions, and a fitting room is there to be looked at.
bool offersHaveRoom() {
    // Both must hold. The second test already covers an open window, so that needs no test of its
    // own.
    return avatar().mode_visible == modeVisiblePlayer::none && !onlyLeftSideIsFree();
}

// Tells that the button leads to a video.
Widget markAsAdvertisement(Widget button) {
    // The negative offset lets the mark stand out 3 units beyond the button's corner. The button
    // is returned, not the mark, so that callers can store it or give it a condition.
    Widget mark = button.addImage("AdMark", Sprite::circle(Theme::kWell)).at(Anchor::topRight, -3).size(24, 24);
    mark.addIcon("play", Theme::kWhite, 18);
    return button;
}

void addOffers(Widget parent, GameUI& hud) {
    // The outer row is for the `GameUI` to switch, the inner one follows `offersHaveRoom`. On a
    // single object each would overwrite what the other had set.
    Widget extras = parent.addRow("panel_ExtraButtons");
    hud.panel_ExtraButtons = extras;
    Widget offers = showWhile(extras.addRow("Offers", Theme::kSmallGap), offersHaveRoom);
    Widget refill = offers.addIconButton("button_FullIndicators", "flash", Role::purple,
                                         call(hud, &GameUI::actions_FullIndicators));
    hud.button_FullIndicators = markAsAdvertisement(refill);
    Widget bonus = offers.addIconButton("Button_OffersAds", "cash-multiple", Role::confirm,
                                        call(hud, &GameUI::action_openOffersAds));
    // Two conditions add up here: the row around must have room, and a video for the bonus must be
    // on offer.
    showWhile(markAsAdvertisement(bonus), [] { return AdsManager::offers(TypeAds::getMoneyBonus); });
}

void addGoals(Widget parent, GameUI& hud) {
    Widget panel = parent.addGlassPanel("panel_ActualTasks").column(Theme::kSmallGap);
    panel.padding({Theme::kPadding, Theme::kSmallGap, Theme::kSmallGap, Theme::kGap});
    // The panel is as high as its content up to 400 units; beyond that the body scrolls. It starts
    // hidden, so at first the button for the goals is seen in its place.
    panel.width(kGoalsWidth).maxHeight(kGoalsMaxHeight).hidden();
    hud.panel_ActualTasks = panel;
    // Attached before the content, since the close button and the fields below refer to it.
    auto& goals = panel.attach<Panel_ActualTask>();

    panel.addLabel("List of goals", Theme::kHeading).lines(1);
    addCornerButton(panel, "button_closeGoals", "chevron-up", call(goals, &Panel_ActualTask::closePanel));

    Widget body = panel.addScroller("GoalsBody").column(Theme::kSmallGap);
    Widget rows = body.addColumn("contentTasks", 0);
    goals.contentTasks = rows.object();
    Widget row = rows.addRow("Goal", Theme::kSmallGap).align(Align::start).hidden();
    // The padding is the row's, but everything after `addDivider` shapes the line, which is 1 unit
    // high and runs along the top edge.
    row.padding({0, Theme::kSmallGap, 0, Theme::kSmallGap - 2}).addDivider().at(Anchor::top).fillWidth().height(1);
    row.addText("Name", Theme::kCaption).color(Theme::kWhite).grow();
    // A long sum goes onto two lines rather than squeezing the goal's name.
    row.addText("Value", Theme::kSmall).textAlign(Align::end).maxWidth(kGoalValueWidth);
    row.addIcon("check", Theme::kGreen, 22).named("Done");

    goals.group_Rewards = addRewardBadges(body, "group_Rewards");
    showWhile(body.addLabel("Every goal of this district is reached.", Theme::kCaption).color(Theme::kMuted),
              Panel_ActualTask::allGoalsReached)
        .named("text_allGoalsReached");
    // `showWhile` hands the text back, so it can be given its condition and stored in one step.
    goals.text_mainTask = showWhile(body.addText("text_mainTask", Theme::kCaption), Panel_ActualTask::hasMainGoal);
}

} // namespace

void addLeftColumn(Widget parent, GameUI& hud, SceneControl& hub) {
    const auto inSight = [] { return introIsOver() && !gameUI().panel_Moving->activeSelf(); };
    // The condition sits on the layer and the field gets the row inside, so hiding the row from
    // elsewhere is not undone by the condition.
    Widget side = showWhile(parent.addLayer("LeftSide"), inSight).addRow("panel_LeftGroup", Theme::kSmallGap);
    hud.panel_LeftGroup = side.at(Anchor::topLeft).fillHeight();

    Widget column = side.addColumn("Goals", Theme::kSmallGap).align(Align::start, Align::start);
    addGoals(column, hud);
    // The exact opposite of the panel's own switch: either the list is seen or the button that
    // opens it, never both.
    showWhile(column.addIconButton("Button_Goals", "clipboard-check", Role::quiet,
                                   call(hud, &GameUI::action_openPanelActualTasks)),
              [] { return !gameUI().panel_ActualTasks->activeSelf(); });
    // The tutorial manager must exist by now. The button stays hidden until it is switched on from
    // elsewhere.
    hub.tutorialManager->buttonTask =
        column
            .addIconButton("buttonTask", "lightbulb", Role::yellow, call(hud, &GameUI::action_showCurrentTutorialTask))
            .hidden();
    addInsideButtons(column, hud, true);
    // A column of their own puts the offers to the right of the goals, not below them.
    addOffers(side.addColumn(), hud);
}

} // namespace game::HudParts
