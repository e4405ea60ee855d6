/*
 * Builds the shared sprites from the palette in the header. Most shades are derived by mixing a
 * base colour towards white or near-black or by lowering its alpha, so a changed base colour
 * carries through to the surfaces made from it. Buttons take their base from fillOf, the one place
 * where a role becomes a colour.
 */
#include "scenes/kit/Theme.h"

namespace game::Theme {
namespace {

constexpr Color kBlack = Color::hex(0x060A16);
constexpr Color kEdge = kWhite.withAlpha(0.09f);

// `by` is the share of white in the mix: 0 keeps the colour and 1 gives white.
Color lighter(Color color, float by) {
    return mix(color, kWhite, by);
}

Color darker(Color color, float by) {
    return mix(color, kBlack, by);
}

} // namespace

Color fillOf(Role role) {
    switch (role) {
    case Role::confirm: return Color::hex(0x2FB266);
    case Role::neutral: return Color::hex(0x2E8BEA);
    case Role::danger: return Color::hex(0xE5503E);
    case Role::accent: return Color::hex(0xFB8C2E);
    case Role::quiet: return Color::hex(0x3A4A73);
    case Role::sky: return Color::hex(0x2DB3D9);
    case Role::yellow: return Color::hex(0xE3AC1F);
    case Role::purple: return Color::hex(0xA763E0);
    case Role::pink: return Color::hex(0xE25C9C);
    case Role::brown: return Color::hex(0xBE8346);
    case Role::gray: return Color::hex(0x66739A);
    case Role::black: return kPanel;
    }
    // The switch has no default, which lets a compiler warn when a new role lacks a case. This
    // line covers a value outside the enumeration.
    return kPanel;
}

Sprite panel() {
    return Sprite::panel(lighter(kPanel, 0.025f), kPanelRadius)
        .withGradient(darker(kPanel, 0.12f))
        .withBorder(1, kEdge)
        .withShadow(12, kBlack.withAlpha(0.45f), 4);
}

Sprite glass() {
    return Sprite::panel(kPanel.withAlpha(0.9f), kPanelRadius)
        .withBorder(1, kEdge)
        .withShadow(8, kBlack.withAlpha(0.3f), 3);
}

Sprite card() {
    return Sprite::panel(mix(kCard, kRaised, 0.2f), kCardRadius).withGradient(kCard);
}

Sprite well(float radius) {
    return Sprite::panel(kWell, radius);
}

// Gradient and shadow both derive from the role's fill, so a new role needs just its colour in
// fillOf.
Sprite button(Role role) {
    const Color fill = fillOf(role);
    return Sprite::panel(lighter(fill, 0.1f), kCardRadius)
        .withGradient(darker(fill, 0.06f))
        .withBorder(1, kWhite.withAlpha(0.12f))
        .withShadow(0.5f, darker(fill, 0.5f), 3);
}

Sprite barFill(Color color) {
    return Sprite::circle(lighter(color, 0.2f)).withGradient(darker(color, 0.06f));
}

// The inside is a faint tint of the border's colour, so what lies under the mark stays visible.
Sprite focusMark(Color color) {
    return Sprite::panel(color.withAlpha(0.13f), kCardRadius).withBorder(3, color);
}

Sprite focusRing() {
    return Sprite::ring(kBlue, 3);
}

Sprite spotlight() {
    return Sprite::glow(Color::hex(0x7C9BF0, 0.5f));
}

// Both ends of the gradient have the same hue and differ in alpha, 0.62 against 0, so it fades out
// without shifting towards another colour.
Sprite dusk() {
    const Color night = mix(kCard, fillOf(Role::purple), 0.12f);
    return Sprite::panel(night.withAlpha(0.62f)).withGradient(night.withAlpha(0));
}

Sprite curtain() {
    return Sprite::panel(kWell).withGradient(kCard);
}

// `strength` is the alpha of the panel's colour: 0 leaves the card as it is, and 1 covers it
// completely.
Sprite veil(float strength) {
    return Sprite::panel(kPanel.withAlpha(strength), kCardRadius);
}

Sprite shade(float radius) {
    return Sprite::panel(kBlack.withAlpha(0.62f), radius);
}

} // namespace game::Theme
