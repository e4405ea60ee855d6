#pragma once

#include "data/Prelude.h"

// The screens that the HUD hosts, each built in a file of its own. The HUD makes the screen's object, names and places
// it, and refers to it; the builder adds the panel's component to that object and everything that shows on it.
namespace game {

class SceneControl;

// Phone applications. The object is the application's window: a padded panel, laid out as a column, at least 936 by
// 616 units. It slides, and its panel closes it through `GameUI::closeMobilePanelExtra`.
void buildJobScreen(GameObject& screen, SceneControl& hub);
void buildTimetableScreen(GameObject& screen, SceneControl& hub);
void buildBankScreen(GameObject& screen, SceneControl& hub);
void buildAccountingScreen(GameObject& screen, SceneControl& hub);
void buildContactsScreen(GameObject& screen, SceneControl& hub);
void buildGoalsScreen(GameObject& screen, SceneControl& hub);
void buildDailyGiftScreen(GameObject& screen, SceneControl& hub);
void buildRecipesScreen(GameObject& screen, SceneControl& hub);
void buildRatingScreen(GameObject& screen, SceneControl& hub);
// The books of the store screen below.
void buildBookScreen(GameObject& screen, SceneControl& hub);

// Both a phone application and the screen of a place. The object is a window like an application's.
void buildStoreScreen(GameObject& screen, SceneControl& hub);
void buildCoursesScreen(GameObject& screen, SceneControl& hub);

// The object covers the whole screen and lets touches through; the builder puts its own panels on it.
void buildHomeGoodsScreen(GameObject& screen, SceneControl& hub);
void buildDealershipScreen(GameObject& screen, SceneControl& hub);
void buildTravelScreen(GameObject& screen, SceneControl& hub);
void buildNavigatorScreen(GameObject& screen, SceneControl& hub);
void buildPlayerScreen(GameObject& screen, SceneControl& hub);
void buildPeopleScreen(GameObject& screen, SceneControl& hub);
void buildConversationScreen(GameObject& screen, SceneControl& hub);
void buildAdOfferScreen(GameObject& screen, SceneControl& hub);

// Sections of the door card. The object is a column 284 units wide, and as high as what is put in it.
void buildBoutiqueScreen(GameObject& screen, SceneControl& hub);
void buildSalonScreen(GameObject& screen, SceneControl& hub);
void buildOfferScreen(GameObject& screen, SceneControl& hub);

// The object is a column on a panel that is drawn already, and has a close button: beside the door card (564 by 440
// units) or on the bar's company tab (1216 by 300).
void buildCompanyScreen(GameObject& screen, SceneControl& hub);

} // namespace game
