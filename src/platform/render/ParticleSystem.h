#pragma once

#include "platform/base/Math.h"
#include "platform/render/Gradient.h"
#include "platform/render/Layers.h"
#include "platform/scene/Tracked.h"

#include <vector>

namespace platform {

enum class ParticleShape { glow, disc, ring, sparkle, star, heart, smile, confetti };

// One stream or burst of like particles. Lengths are in the units of the system's object.
struct Emitter {
    // Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    ParticleShape shape = ParticleShape::glow;
    // `count` particles are born, evenly over `duration` seconds, after `delay`. A loop begins again at once.
    int count = 1;
    float delay = 0;
    float duration = 0;
    bool loop = false;
    Range life{1};

    // They are born at a distance of `radius` from `origin`, on the plane across `direction`...
    Vec3 origin = kZero;
    Range radius;
    // ...and fly off within `spread` degrees of it: 180 is every way.
    Vec3 direction = kUp;
    float spread = 0;
    Range speed;
    Vec3 gravity = kZero;
    // The rate at which they lose speed, per second.
    float drag = 0;

    Range size{1};
    // The size at the end of life, as a multiple of that at birth.
    float growth = 1;
    // The fastest turning, in degrees a second.
    float spin = 0;
    // Each takes one of these; none means white.
    std::vector<Color> colors;
    // The shares of life spent appearing and vanishing.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;
    // From 0, covering what is behind, to 1, adding light to it.
    float shine = 0;
    // They lie flat instead of facing the eye.
    bool flat = false;
    // They stay where they were born when the object moves on.
    bool trail = false;
};

// One particle at one moment.
struct Particle {
    Vec3 position = kZero;
    float size = 1;
    float degrees = 0;
    Color color;
    const Emitter* emitter = nullptr;
};

// Sparks, dust and hearts. It plays from the start whenever it is enabled. A particle is a function of the time alone,
// so nothing is simulated while nothing is drawn, and the game's chance is never touched.
class ParticleSystem : public Tracked<ParticleSystem> {
public:
    explicit ParticleSystem(std::vector<Emitter> emitters = {}) : emitters(std::move(emitters)) {}

    std::vector<Emitter> emitters;
    Layers layer = kDefaultLayer;

    // From the start.
    void play();
    // Every particle vanishes.
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }

    // Those alive now, in the space of the object.
    std::vector<Particle> particles() const;

    void onEnable() override;

private:
    struct Footprint {
        double time = 0;
        Vec3 position = kZero;
    };

    Vec3 trailOffset(double birth) const;
    void leaveFootprint() const;

    bool playing_ = false;
    double startTime_ = 0;
    // Where the object was at its latest drawings.
    mutable std::vector<Footprint> path_;
};

} // namespace platform
