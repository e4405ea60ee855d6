/*
 * Turns an ordinary action card into an answer: a small sign above a text, sharing the width of
 * the bar with its neighbours. `styleAnswerCard` changes the children that `declareActionCard`
 * made, and `signOf` picks the sign, first by whether the answer is open, then by its place, then
 * by its kind in a table.
 */
#include "data/ActionMyPlayer.h"
#include "data/Build.h"
#include "scenes/hud/HudParts.h"
#include "scenes/screens/PlaceList.h"

namespace game::HudParts {
namespace {

// A short list is stretched to fill the bar; of a long one, the next card peeks in.
constexpr float kLeastWidth = 176;
// Used instead of the least width when the answer carries a building.
constexpr float kPlaceWidth = 256;
constexpr float kSignSize = 44;
constexpr float kLabelHeight = 82;

// The picture on the answers of one kind.
struct Sign {
    // The key that `signOf` searches for. A kind without a row still gets the general speech sign;
    // were a kind listed twice, the first row would win.
    typeDialog kind;
    const char* icon;
    Color color;
};

// clang-format off
constexpr Sign kSigns[] = {
    {typeDialog::hello,             "human-greeting",           Theme::kBlue},
    {typeDialog::name,              "account-card-details",     Theme::kBlue},
    {typeDialog::whatsapp,          "comment-question-outline", Theme::kBlue},
    {typeDialog::aboutSelf,         "account",                  Theme::kBlue},
    {typeDialog::interest,          "eye",                      Theme::kBlue},
    {typeDialog::hobby,             "palette",                  Theme::kBlue},
    {typeDialog::talkAboutInterest, "forum",                    Theme::kBlue},
    {typeDialog::fun,               "emoticon",                 Theme::kGold},
    {typeDialog::tease,             "emoticon-tongue",          Theme::kGold},
    {typeDialog::smile,             "emoticon-happy",           Theme::kGold},
    {typeDialog::compliment,        "flower",                   Theme::kPink},
    {typeDialog::kiss,              "heart-outline",            Theme::kPink},
    {typeDialog::kiss_2,            "heart",                    Theme::kPink},
    {typeDialog::sex,               "heart-pulse",              Theme::kPink},
    {typeDialog::persistence,       "fire",                     Theme::kOrange},
    {typeDialog::insult,            "emoticon-devil",           Theme::kRed},
    {typeDialog::ignore,            "emoticon-neutral",         Theme::kMuted},
    {typeDialog::contacts,          "account-plus",             Theme::kGreen},
    {typeDialog::offetToSee,        "calendar-check",           Theme::kGreen},
    {typeDialog::treat,             "glass-tulip",              Theme::kGreen},
    {typeDialog::time_1,            "clock",                    Theme::kGreen},
    {typeDialog::time_2,            "clock",                    Theme::kGreen},
    {typeDialog::time_3,            "clock",                    Theme::kGreen},
    {typeDialog::extraAction_1,     "star",                     Theme::kPurple},
    {typeDialog::extraAction_2,     "auto-fix",                 Theme::kPurple},
    {typeDialog::extraAction_3,     "flash",                    Theme::kPurple},
    {typeDialog::finish,            "exit-to-app",              Theme::kRed},
    {typeDialog::finishMobile,      "phone-hangup",             Theme::kRed},
};
// clang-format on

Sprite signOf(const ActionMyPlayer& answer) {
    // This test must stay first: a locked answer shows the lock even if it has a building or a
    // listed kind.
    if (!answer.active)
        return Sprite::icon("lock", Theme::kMuted);
    // A building outranks the kind, so an answer that carries one shows the icon of that type of
    // building.
    if (answer.build_)
        return Sprite::icon(iconOf(answer.build_->typeBuild), Theme::kOrange);
    // An action of type `back` takes the sign of `finish`, whatever its `type_dialog` holds.
    const typeDialog kind = answer.type == typeActions::back ? typeDialog::finish : answer.type_dialog;
    for (const Sign& sign : kSigns)
        if (sign.kind == kind)
            return Sprite::icon(sign.icon, sign.color);
    // Reached when no row matches, so a new kind works before it has a sign of its own.
    return Sprite::icon("message-text", Theme::kBlue);
}

} // namespace

// Expects a card from `declareActionCard`. The name of an open extra action is cut at its first
// line break: "Joke\nNeeds 5" becomes "Joke". A name without a break stays whole, since `find`
// then returns `npos` and `substr` takes everything.
void styleAnswerCard(Widget card, const ActionMyPlayer& answer) {
    // The width is only a minimum, because `grow` lets the card take a share of what the bar has
    // left.
    card.width(answer.build_ ? kPlaceWidth : kLeastWidth).grow().padding({Theme::kGap, Theme::kSmallGap});
    card.get<LayoutGroup>().along = Align::center;
    // The picture's layer stops growing and keeps just the height of the sign, which leaves the
    // rest to the text. The chain ends on the glow, so `hidden` applies to that alone.
    card.child("LayerItem").grow(0).height(kSignSize).child("Glow").hidden();
    // The emblem was declared larger and hidden. It must be switched on here, since
    // `styleActionCard` returns before its own emblem step.
    card.child("Emblem").size(kSignSize, kSignSize).sprite(signOf(answer)).object().setActive(true);

    // The height is the same for every answer, so a name of one line takes as much room as a name
    // of three and the signs stay level.
    Widget name = card.child("NameAction").lines(0).height(kLabelHeight);
    // Only the size is replaced; the rest of the text's style stays as declared.
    name.get<Text>().style.size = Theme::kValue.size;
    // The line of the needed rhetoric stays, empty, once the need is met.
    if (answer.extraAction && answer.active)
        name.text(answer.nameAction.substr(0, answer.nameAction.find('\n')));
}

} // namespace game::HudParts
