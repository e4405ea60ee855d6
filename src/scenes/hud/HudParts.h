#pragma once

#include "core/GameUI.h"
#include "scenes/kit/Widget.h"

namespace game {
class SceneControl;
}

// The pieces that `buildHud` puts together. Each declares its objects and wires its share of the `GameUI`.
namespace game::HudParts {

// The row of needs and the clock along the top, and the column of goals down the left side. Windows leave both free.
inline constexpr float kTopRowHeight = Theme::kTouchSize;
inline constexpr float kGoalsWidth = 300;
inline constexpr Insets kWindowMargin{Theme::kMargin + kGoalsWidth + Theme::kGap,
                                      Theme::kMargin + kTopRowHeight + Theme::kGap, Theme::kMargin, Theme::kMargin};
// A screen that covers the goals leaves only the top row free.
inline constexpr Insets kScreenMargin{Theme::kMargin, kWindowMargin.top, Theme::kMargin, Theme::kMargin};
inline constexpr float kDoorCardWidth = 316;

// A handler that clicks before it does the rest.
Handler withClick(Handler handler);
// A faint icon at the right end of a panel's heading. Its touch area is of full size, but takes no room.
void addCornerButton(Widget panel, std::string name, std::string_view icon, Handler onClick);

// A phone application, or the screen of a shop or the university, covers most of the view.
bool windowIsOpen();
// The same, or any other screen that stands within `kWindowMargin`.
bool onlyLeftSideIsFree();
bool inConversation();
bool introIsOver();

void addTopRow(Widget parent, GameUI& hud);
void addLeftColumn(Widget parent, GameUI& hud, SceneControl& hub);
void addStreetControls(Widget parent, GameUI& hud, SceneControl& hub);
// The people list and the phone, for a visitor of a place.
void addInsideButtons(Widget parent, GameUI& hud, bool besideWindow);
void addMinimap(Widget parent, GameUI& hud, SceneControl& hub);
void addDoorCard(Widget parent, GameUI& hud, SceneControl& hub);
void addPlaceBar(Widget parent, GameUI& hud, SceneControl& hub);
void declareActionCard(Widget card);
void styleActionCard(GameObject& row, const std::shared_ptr<ActionMyPlayer>& action);
// Restyles an action's card as something to say in a conversation.
void styleAnswerCard(Widget card, const ActionMyPlayer& answer);
void addApplications(Widget parent, GameUI& hud, SceneControl& hub);
void addPhoneMenu(Widget parent, GameUI& hud);
// The box stands at the foot of `view`, the part of the screen that shows the world, and moves to a free place of
// `overlay` while a screen is open.
void addMessageBox(Widget view, Widget overlay, GameUI& hud);
void addPopups(Widget parent, GameUI& hud);

} // namespace game::HudParts
