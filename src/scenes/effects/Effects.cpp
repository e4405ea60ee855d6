/*
 * Builds the game's visual effects out of particle emitters and a few small models. The helpers at
 * the top describe emitters or attach them to an object; the public functions combine them. Some
 * return a template object, while others add a child to an object that the caller already has. The
 * conversation effects start out inactive, and Hover keeps the crystal and the arrow in motion.
 */
#include "scenes/effects/Effects.h"

#include "platform/model/Models.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game::Effects {
namespace {

using enum ParticleShape;

constexpr Color kWhite;
constexpr Color kGold = Color::hex(0xFFD23D);
constexpr Color kRed = Color::hex(0xFF3B5C);
constexpr Color kPink = Color::hex(0xFF7AB8);
constexpr Color kViolet = Color::hex(0xC77DFF);
constexpr Color kBlue = Color::hex(0x22B4FF);
constexpr Color kGreen = Color::hex(0x3FE85C);
constexpr Color kDust = Color::hex(0xF2EBDD, 0.6f);

// Clear of the pavement, and of a kerb beside it.
constexpr Vec3 kJustAboveGround{0, 0.08f, 0};

// Bobs its object about its place, and turns it.
class Hover : public Component {
public:
    // `place` must be the object's local position, since a position set on the object itself is
    // overwritten at the next update.
    Hover(Vec3 place, Vec3 sway, float degreesPerSecond)
        : place_(place), sway_(sway), degreesPerSecond_(degreesPerSecond) {}

    void onUpdate() override {
        constexpr double kRadiansPerSecond = 4;
        // Worked out afresh from the fixed place, so errors don't add up. The sway is the reach to
        // either side: 0.12 about a height of 1.7 gives 1.58 to 1.82. One swing takes about 1.57
        // seconds, and objects with a Hover move in step because they share the clock.
        object().setLocalPosition(place_ + sway_ * float(std::sin(Time::now() * kRadiansPerSecond)));
        object().rotate(kUp * degreesPerSecond_ * Time::kFrameSeconds);
    }

private:
    Vec3 place_;
    Vec3 sway_;
    float degreesPerSecond_;
};

GameObject& withParticles(GameObject& object, std::vector<Emitter> emitters) {
    object.add<ParticleSystem>(std::move(emitters));
    return object;
}

void addHidden(GameObject& parent, std::string name, std::vector<Emitter> emitters) {
    // Inactive from the start, so nothing shows until the child is activated.
    withParticles(parent.addChild(std::move(name)), std::move(emitters)).setActive(false);
}

// Shadows are off in both directions. The renderer is returned so that a caller can change this,
// as trackingArrow does, or choose a layer.
MeshRenderer& addModel(GameObject& object, std::string_view model, const ModelArguments& arguments = {}) {
    MeshRenderer& renderer = object.add<MeshRenderer>(Models::mesh(model, arguments));
    renderer.castShadows = renderer.receiveShadows = false;
    return renderer;
}

// clang-format off

// A ring that spreads over the ground.
Emitter ripple(Color color, float from, float to, float seconds) {
    // Growth is a factor and not a size: from 0.8 to 4.6 it is 5.75. `from` must not be 0.
    return {.shape = ring, .life = {seconds}, .origin = kJustAboveGround, .size = {from}, .growth = to / from,
            .colors = {color}, .fadeOut = 0.7f, .shine = 0.2f, .flat = true};
}

// Works on a copy. A period shorter than the emitter's life makes the rounds overlap: the door's
// ring lives 1.6 seconds and returns every 1.1. The open indicator's lives 1.4 and returns every
// 1.6, which leaves a short pause.
Emitter repeated(Emitter emitter, float everySeconds) {
    emitter.duration = everySeconds;
    emitter.loop = true;
    return emitter;
}

// A rocket that leaves the ground after `delay` and bursts at `top`.
void addRocket(std::vector<Emitter>& emitters, float delay, Vec3 top, Color color) {
    constexpr float kClimbSeconds = 0.35f;
    // The rocket flies along `top` at its length divided by the climb time, so it gets there just
    // as the burst begins. For {0, 6.2, -3} the length is about 6.9 and the speed about 19.7.
    const float burst = delay + kClimbSeconds;
    // Adds four emitters: the climbing trail, a flash, the burst and the confetti. The burst names
    // its colour twice beside a paler one, so that the rocket's own colour prevails. Confetti
    // lives longest, up to 1.25 seconds after the burst.
    emitters.insert(emitters.end(), {
        {.shape = sparkle, .count = 6, .delay = delay, .duration = 0.09f, .life = {kClimbSeconds - 0.07f, kClimbSeconds},
         .direction = top, .speed = {glm::length(top) / kClimbSeconds}, .size = {0.5f, 0.8f}, .colors = {kGold},
         .fadeOut = 0.1f, .shine = 0.3f},
        {.shape = glow, .delay = burst, .life = {0.4f}, .origin = top, .size = {2.5f}, .growth = 2.4f,
         .colors = {mix(color, kWhite, 0.4f)}, .fadeOut = 0.9f, .shine = 0.8f},
        {.shape = sparkle, .count = 70, .delay = burst, .life = {0.8f, 1.2f}, .origin = top, .spread = 180,
         .speed = {9, 11}, .gravity = {0, -2, 0}, .drag = 3.6f, .size = {0.6f, 0.95f}, .growth = 0.5f, .spin = 200,
         .colors = {color, color, mix(color, kWhite, 0.7f)}, .fadeIn = 0, .shine = 0.15f},
        {.shape = confetti, .count = 24, .delay = burst, .life = {1, 1.25f}, .origin = top, .spread = 180,
         .speed = {2, 6}, .gravity = {0, -4, 0}, .drag = 2.5f, .size = {0.28f}, .spin = 700,
         .colors = {kGold, kRed, kBlue, kGreen, kWhite}},
    });
}

// Tokens of a feeling that float up around a person's shoulders.
std::vector<Emitter> feeling(ParticleShape shape, std::vector<Color> colors, int count, float seconds) {
    constexpr Vec3 kChest{0, 1.4f, 0};
    // `colors` must not be empty, as the sparkles take its first entry. Both emitters use `count`,
    // so a feeling with 8 shows 8 tokens and 8 sparkles.
    return {
        {.shape = shape, .count = count, .duration = seconds, .life = {1.1f, 1.6f}, .origin = kChest,
         .radius = {0.5f, 0.85f}, .spread = 20, .speed = {0.7f, 1.2f}, .drag = 0.5f, .size = {0.2f, 0.3f},
         .growth = 1.6f, .spin = 25, .colors = colors},
        {.shape = sparkle, .count = count, .duration = seconds, .life = {0.6f, 1}, .origin = kChest,
         .radius = {0.5f, 1}, .spread = 30, .speed = {0.6f, 1.5f}, .size = {0.12f, 0.2f}, .spin = 120,
         .colors = {kWhite, colors.front()}, .shine = 0.5f},
    };
}

} // namespace

GameObject& firework() {
    std::vector<Emitter> emitters;
    // With the climb of 0.35 seconds the bursts come at 0.35, 0.65, 0.95 and 1.2 seconds. The last
    // confetti is gone after about 2.45.
    addRocket(emitters, 0,     {-2.2f, 4.6f, -2.5f}, kGold);
    addRocket(emitters, 0.3f,  {2.4f, 5.2f, -2.5f},  kRed);
    addRocket(emitters, 0.6f,  {0, 6.2f, -3},        kBlue);
    addRocket(emitters, 0.85f, {-0.6f, 3.8f, -3.5f}, kViolet);
    return withParticles(GameObject::createTemplate("Firework"), std::move(emitters));
}

GameObject& arrivalCircle() {
    // A smaller white ring that starts 0.2 seconds after the blue one and follows it outwards.
    Emitter echo = ripple(kWhite, 0.6f, 3.6f, 0.9f);
    echo.delay = 0.2f;
    return withParticles(GameObject::createTemplate("ArrivalCircle"), {
        {.shape = glow, .life = {0.9f}, .origin = kJustAboveGround, .size = {3.5f}, .colors = {kBlue},
         .fadeOut = 0.8f, .shine = 0.5f, .flat = true},
        ripple(kBlue, 0.8f, 4.6f, 0.9f),
        echo,
        {.shape = sparkle, .count = 30, .duration = 0.4f, .life = {0.6f, 1}, .radius = {0.7f, 1.1f}, .speed = {2.5f, 5},
         .drag = 1.5f, .size = {0.35f, 0.65f}, .growth = 0.4f, .colors = {kBlue, kWhite}, .shine = 0.3f},
    });
}

GameObject& doorGlow() {
    constexpr Vec3 kCrystalPlace{0, 1.7f, 0};
    GameObject& root = withParticles(GameObject::createTemplate("DoorGlow"), {
        {.shape = glow, .count = 2, .duration = 2, .loop = true, .life = {2}, .origin = kJustAboveGround, .size = {3.2f},
         .colors = {kBlue.withAlpha(0.6f)}, .fadeIn = 0.5f, .fadeOut = 0.5f, .shine = 0.5f, .flat = true},
        repeated(ripple(kBlue, 0.8f, 2.6f, 1.6f), 1.1f),
        {.shape = sparkle, .count = 8, .duration = 1, .loop = true, .life = {1.2f, 1.8f}, .radius = {0.5f, 0.9f},
         .speed = {1, 1.7f}, .size = {0.25f, 0.45f}, .colors = {kBlue, kWhite}, .shine = 0.3f},
    });
    GameObject& crystal = root.addChild("Crystal");
    addModel(crystal, "effect_crystal");
    // Hover puts the crystal at its height, so no position is set here. At 90 degrees per second a
    // full turn takes four seconds.
    crystal.add<Hover>(kCrystalPlace, kUp * 0.12f, 90);
    return root;
}

GameObject& trackingArrow() {
    GameObject& root = GameObject::createTemplate("TrackingArrow");
    GameObject& arrow = root.addChild("Arrow");
    addModel(arrow, "effect_arrow").castShadows = true;
    // The sway is on the child, so the root can be moved and turned freely. It follows the root's
    // own forward direction, and the arrow nudges the way it points; the speed of 0 keeps it from
    // spinning.
    arrow.add<Hover>(kZero, kForward * 0.18f, 0);
    return root;
}

GameObject& minimapMarker(Color color) {
    GameObject& marker = GameObject::createTemplate("MinimapMarker");
    // Lays the pin flat, to be seen from above. It shares its layer with the town's plan.
    marker.setLocalEuler({90, 0, 0});
    addModel(marker, "effect_mapPin", {{"paint", color}}).layer = kMapLayer;
    return marker;
}

GameObject& addOpenIndicator(GameObject& parent) {
    GameObject& indicator = parent.addChild("Effect_Open");
    addModel(indicator, "effect_openRing");
    // Returns the new child and not `parent`, so the caller can switch the ring and its ripples
    // together.
    return withParticles(indicator, {repeated(ripple(kGreen, 2, 3.1f, 1.4f), 1.6f)});
}

GameObject& addFootstep(GameObject& parent, std::string name) {
    // Seven puffs a second live for 0.55 seconds at most, so about four are in the air at a time.
    return withParticles(parent.addChild(std::move(name)), {
        {.shape = disc, .count = 7, .duration = 1, .loop = true, .life = {0.35f, 0.55f}, .origin = kJustAboveGround,
         .radius = {0, 0.08f}, .spread = 50, .speed = {0.3f, 0.7f}, .size = {0.12f, 0.2f}, .growth = 2.2f,
         .colors = {kDust}, .fadeOut = 0.7f, .trail = true},
    });
}

void addConversationEffects(GameObject& parent) {
    addHidden(parent, "Effect_Friend", feeling(smile, {kGold}, 8, 0.9f));
    addHidden(parent, "Effect_Love", feeling(heart, {kRed, kPink}, 10, 0.9f));

    // Takes the usual hearts and sparkles, 48 of each over three seconds, and adds a soft glow to
    // the list before it is handed over.
    std::vector<Emitter> passion = feeling(heart, {kRed, kPink, kViolet}, 48, 3);
    // The glow stops coming after 2.5 seconds and is gone by 4, while the last hearts may stay
    // until 4.6.
    passion.push_back({.shape = glow, .count = 14, .duration = 2.5f, .life = {1.5f}, .origin = kUp, .radius = {0.2f, 0.7f},
                       .speed = {0.3f}, .size = {1, 1.5f}, .growth = 1.5f, .colors = {kPink.withAlpha(0.4f)},
                       .fadeIn = 0.4f, .shine = 0.3f});
    // The list is moved from here, so it can't be added to afterwards.
    addHidden(parent, "Effect_Sex", std::move(passion));
}

// clang-format on

} // namespace game::Effects
