#include "core/SceneControl.h"
#include "platform/ui/Text.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/screens/Screens.h"
#include "world/Human.h"

// The options and their countdown are on the bar of the place, and the replies in the message box. This screen only
// says who is spoken to, and how.
namespace game {
namespace {

constexpr float kSeamWidth = 10;
constexpr float kHandsetSize = 76;

bool isKind(typeEventDialog kind) {
    return hub().choosedHuman && hub().choosedHuman->typeEventDialog == kind;
}

// Keeps the plate's icon and name those of the running conversation.
class NamePlate final : public Component {
public:
    void onRealTimeUpdate() override {
        if (!hub().choosedHuman)
            return;
        const Widget plate(object());
        plate.text(hub().choosedHuman->nameHuman);
        plate.child("Icon").sprite(isKind(typeEventDialog::mobile)    ? Sprite::icon("phone", Theme::kGreen)
                                   : isKind(typeEventDialog::meeting) ? Sprite::icon("heart", Theme::kPink)
                                                                      : Sprite::icon("message-text", Theme::kBlue));
    }
};

// The line between the two halves of a call.
void addSeam(Widget screen) {
    Widget seam = screen.addImage("CallSeam", Sprite::panel(Theme::kPanel, 0));
    showWhile(seam.at(Anchor::top).fillHeight().width(kSeamWidth), [] { return isKind(typeEventDialog::mobile); });
    seam.addImage("Handset", Sprite::circle(Theme::fillOf(Role::confirm)).withBorder(6, Theme::kPanel))
        .at(Anchor::center)
        .offset(0, kHandsetSize)
        .size(kHandsetSize, kHandsetSize)
        .addIcon("phone-in-talk", Theme::kWhite, 40);
}

} // namespace

void buildConversationScreen(GameObject& screen, SceneControl& /*hub*/) {
    addSeam(screen);
    Widget plate = Widget(screen).addGlassPanel("NamePlate").row().align(Align::center);
    plate.at(Anchor::topRight, HudParts::kWindowMargin).padding({Theme::kPanelRadius, 0}).height(Theme::kTouchSize);
    plate.addIcon({});
    plate.addText("text_person", Theme::kTitle);
    plate.attach<NamePlate>();
}

} // namespace game
