/*
 * Builds the popup that offers money for watching a video. The panel receives the text for the
 * amount and the button, and handles the clicks on both the header and the button. The foot holds
 * a waiting note and the button in the same place, so the panel can switch between them through
 * the button alone.
 */
#include "panels/Panel_Offers_Ads.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr float kOfferWidth = 480;

} // namespace

void buildAdOfferScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& offer = screen.add<Panel_Offers_Ads>();
    Widget popup =
        Widget(screen).addBackdrop("Backdrop").addPanel("Popup").width(kOfferWidth).padding(Theme::kPopupPadding);
    popup.addHeader("Money bonus", call(offer, &Panel_Offers_Ads::closeAction));

    Widget prize = popup.addWell("Prize").padding(Theme::kPopupPadding);
    addEmblem(prize, "cash-multiple", Theme::kGreen);
    offer.value_getMoneyBonus = prize.addText("value_getMoneyBonus", Theme::kDisplay).color(Theme::kGreen).centered();
    prize.addLabel("Watch a short video to the end, and the money is yours.", Theme::kCaption).centered();

    // The wait shows through while there is no button over it.
    Widget foot = popup.addGroup("Foot").height(Theme::kTouchSize);
    // Has to be added before the button, which fills the same group and must lie over it.
    foot.addLabel("No video is ready just now.", Theme::kCaption).fill().centered();
    offer.button_getMoneyBonus = foot.addButton("button_getMoneyBonus", "Watch the video", Role::confirm,
                                                call(offer, &Panel_Offers_Ads::action_getMoneyBonus))
                                     .icon("play-circle")
                                     .fill();
}

} // namespace game
