#pragma once

#include "data/Prelude.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// Every colour, radius, measure and type size of the interface. No screen states its own.
namespace game::Theme {

// Surfaces, from the deepest to the highest.
inline constexpr Color kWell = Color::hex(0x101729);
inline constexpr Color kPanel = Color::hex(0x1B2438);
inline constexpr Color kCard = Color::hex(0x2A3654);
inline constexpr Color kRaised = Color::hex(0x44547E);

// For text and icons on those surfaces.
inline constexpr Color kWhite = Color::hex(0xFFFFFF);
inline constexpr Color kMuted = Color::hex(0xA9B5D1);
inline constexpr Color kBlue = Color::hex(0x43AFFF);
inline constexpr Color kRed = Color::hex(0xFF6951);
inline constexpr Color kOrange = Color::hex(0xFF9439);
inline constexpr Color kGreen = Color::hex(0x94FF8A);
inline constexpr Color kYellow = Color::hex(0xFEFF8A);
inline constexpr Color kGold = Color::hex(0xFFD23F);
inline constexpr Color kPurple = Color::hex(0xE68AFF);
inline constexpr Color kPink = Color::hex(0xFF7EB6);

// The label of a sunken tab that is not the chosen one.
inline constexpr Color kOtherTab = Color::hex(0x4AACF7);

// The needs.
inline constexpr Color kEnergy = kGold;
inline constexpr Color kMood = kPurple;
inline constexpr Color kFood = kOrange;

inline constexpr float kPhoneRadius = 44;
inline constexpr float kPanelRadius = 20;
inline constexpr float kCardRadius = 14;
inline constexpr float kBadgeRadius = 9;

// Between a panel and the screen's edge, inside a panel and a popup, and between neighbours.
inline constexpr float kMargin = 16;
inline constexpr float kPadding = 16;
inline constexpr float kPopupPadding = 24;
inline constexpr float kGap = 12;
inline constexpr float kSmallGap = 6;
// The side of an icon button and the height of a text button, field, tab or list row.
inline constexpr float kTouchSize = 60;
inline constexpr float kIconSize = 28;

// What a button does, or for the rest just its hue.
enum class Role { confirm, neutral, danger, accent, quiet, sky, yellow, purple, pink, brown, gray, black };
Color fillOf(Role role);

// clang-format off
inline constexpr TextStyle kDisplay{.size = 56, .weight = FontWeight::extraBold, .maxLines = 1, .minScale = 0.5f};
inline constexpr TextStyle kTitle  {.size = 30, .weight = FontWeight::extraBold, .maxLines = 1, .minScale = 0.6f};
inline constexpr TextStyle kHeading{.size = 24, .weight = FontWeight::bold, .color = kYellow};
inline constexpr TextStyle kValue  {.size = 24, .weight = FontWeight::bold, .maxLines = 1};
inline constexpr TextStyle kName   {.size = 21, .weight = FontWeight::semiBold, .maxLines = 2};
inline constexpr TextStyle kBody   {.size = 22, .weight = FontWeight::medium};
inline constexpr TextStyle kSmall  {.size = 18, .weight = FontWeight::semiBold, .minScale = 0.8f};
inline constexpr TextStyle kCaption{.size = 19, .weight = FontWeight::medium, .color = kMuted, .minScale = 0.8f};
inline constexpr TextStyle kButton {.size = 23, .weight = FontWeight::bold, .horizontal = Align::center, .maxLines = 2};
// clang-format on

Sprite panel();
// Lighter on the eye, for what stays on the screen over the world.
Sprite glass();
Sprite card();
// Sunk into a panel or a card.
Sprite well(float radius = kCardRadius);
Sprite button(Role role);
Sprite barFill(Color color);
// The outline of the chosen row or tab.
Sprite focusMark(Color color = kBlue);
Sprite focusRing();
// Behind a model.
Sprite spotlight();
// Darkens the sky behind a title.
Sprite dusk();
// Hides the whole screen.
Sprite curtain();
// Lets a card that is out of reach fade into its panel.
Sprite veil(float strength);
// Darkens what is behind it.
Sprite shade(float radius = 0);

} // namespace game::Theme
