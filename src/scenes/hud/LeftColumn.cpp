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
constexpr float kGoalsMaxHeight = 330;

// The phone and the people list, for when the lower buttons are away.
bool freeInsideAPlace() {
    const GameUI& hud = gameUI();
    return avatar().mode_visible != modeVisiblePlayer::none && hud.Panel_Head->activeSelf() && !inConversation() &&
           !hud.tr_mobilePanel && !hud.panel_Moving->activeSelf() && !hud.panel_HomeGoods->activeSelf();
}

// Tells that the button leads to a video.
Widget markAsAdvertisement(Widget button) {
    Widget mark = button.addImage("AdMark", Sprite::circle(Theme::kWell)).at(Anchor::topRight, -3).size(24, 24);
    mark.addIcon("play", Theme::kWhite, 18);
    return button;
}

void addButtons(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget row = parent.addRow("LeftButtons", Theme::kSmallGap);
    row.addIconButton("Button_Goals", "clipboard-check", Role::quiet, call(hud, &GameUI::action_openPanelActualTasks));
    hub.tutorialManager->buttonTask =
        row.addIconButton("buttonTask", "lightbulb", Role::yellow,
                          withClick(call(*hub.tutorialManager, &TutorialManager::showTutorial_Action)))
            .hidden();

    Widget inside = showWhile(row.addRow("InsideButtons", Theme::kSmallGap), freeInsideAPlace);
    inside.addIconButton("Button_HumansInside", "account-multiple", Role::neutral,
                         call(hud, &GameUI::action_openPanelHumans));
    inside.addIconButton("Button_MobileMenuInside", "cellphone-android", Role::accent,
                         call(hud, &GameUI::open_panel_mobile, false));

    Widget extras = row.addRow("panel_ExtraButtons");
    hud.panel_ExtraButtons = extras;
    Widget offers =
        showWhile(extras.addRow("Offers", Theme::kSmallGap), [] { return !windowIsOpen() && !inConversation(); });
    Widget refill = offers.addIconButton("button_FullIndicators", "flash", Role::purple,
                                         call(hud, &GameUI::actions_FullIndicators));
    hud.button_FullIndicators = markAsAdvertisement(refill);
    Widget bonus = offers.addIconButton("Button_OffersAds", "cash-multiple", Role::confirm,
                                        call(hud, &GameUI::action_openOffersAds));
    showWhile(markAsAdvertisement(bonus), [] { return AdsManager::offers(TypeAds::getMoneyBonus); });
}

void addGoals(Widget parent, GameUI& hud) {
    Widget panel = parent.addGlassPanel("panel_ActualTasks").column(Theme::kSmallGap);
    panel.padding({Theme::kPadding, Theme::kGap}).width(kGoalsWidth).maxHeight(kGoalsMaxHeight).hidden();
    hud.panel_ActualTasks = panel;
    auto& goals = panel.attach<Panel_ActualTask>();

    panel.addLabel("List of goals", Theme::kHeading).lines(1);
    panel.addGroup("button_closeGoals")
        .at(Anchor::topRight)
        .size(Theme::kTouchSize, Theme::kTouchSize)
        .onClick(call(goals, &Panel_ActualTask::closePanel))
        .addIcon("chevron-up", Theme::kMuted);

    Widget body = panel.addScroller("GoalsBody").column(Theme::kSmallGap);
    Widget rows = body.addColumn("contentTasks", Theme::kSmallGap);
    goals.contentTasks = rows.object();
    Widget row = rows.addRow("Goal", Theme::kSmallGap).align(Align::start).hidden();
    row.addText("Name", Theme::kSmall).grow();
    row.addText("Value", Theme::kSmall).textAlign(Align::end);
    row.addIcon("check", Theme::kGreen, 22).named("Done");

    goals.group_Rewards = addRewardBadges(body, "group_Rewards");
    goals.text_mainTask = body.addText("text_mainTask", Theme::kCaption);
}

} // namespace

void addLeftColumn(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget column = showWhile(parent.addLayer("LeftSide"), introIsOver)
                        .addColumn("panel_LeftGroup", Theme::kSmallGap)
                        .at(Anchor::topLeft)
                        .fillHeight();
    column.align(Align::start, Align::start);
    hud.panel_LeftGroup = column;
    addButtons(column, hud, hub);
    addGoals(column, hud);
}

} // namespace game::HudParts
