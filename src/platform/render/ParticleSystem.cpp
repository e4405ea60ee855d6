/*
 * Works out which particles are alive now and where, recomputing each from its birth time and a
 * seed instead of storing it. For each emitter, `candidates` narrows the numbers to try,
 * `particleAt` replays one number's dice and drops the unborn and the dead, and `trailOffset`
 * shifts those that trail. Between drawings it keeps the start time and a path of footprints,
 * which must hold the present moment before an offset is asked for.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// A trailing particle born longer ago than this is placed by the oldest footprint kept.
constexpr double kLongestTrailSeconds = 2;

// The chance of one particle: the same numbers at every drawing.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    // From 0 up to 1.
    float roll() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // A float holds 24 bits exactly, so the result never rounds up to 1 and the colour index
        // below stays within the list.
        return float(bits >> 40) / float(1 << 24);
    }
    float roll(Emitter::Range range) { return glm::mix(range.min, range.max, roll()); }

private:
    std::uint64_t state_;
};

Vec3 flight(const Emitter& emitter, float age, Dice& dice) {
    const Vec3 axis = glm::normalize(emitter.direction);
    // Crossing the axis with a nearly parallel vector would leave almost nothing to normalise,
    // hence the second choice.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
    const Vec3 outwards = glm::angleAxis(dice.roll() * glm::two_pi<float>(), axis) * side;
    // Drawing the cosine evenly spreads the headings evenly over the cap; a spread of 180 gives -1
    // to 1, the whole sphere.
    const float along = dice.roll({std::cos(glm::radians(emitter.spread)), 1});
    const Vec3 heading = axis * along + outwards * std::sqrt(std::max(0.0f, 1 - along * along));
    const Vec3 start = emitter.origin + outwards * dice.roll(emitter.radius);
    // Speed decays exponentially, so the distance nears 1 / drag: with drag 2 and age 1 the factor
    // is about 0.43. Gravity is not slowed.
    const float travel = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    return start + heading * dice.roll(emitter.speed) * travel + emitter.gravity * age * age / 2.0f;
}

// The rolls come in a fixed order, those in `flight` included; a new one in between changes all
// that follow.
std::optional<Particle> particleAt(const Emitter& emitter, float age, Dice dice) {
    const float lived = age / dice.roll(emitter.life);
    if (lived < 0 || lived >= 1)
        return std::nullopt;

    Particle particle{.position = flight(emitter, age, dice), .emitter = &emitter};
    const float eased = 1 - (1 - lived) * (1 - lived);
    particle.size = dice.roll(emitter.size) * glm::mix(1.0f, emitter.growth, eased);
    particle.degrees = dice.roll({-emitter.spin, emitter.spin}) * age;
    if (!emitter.colors.empty())
        particle.color = emitter.colors[std::size_t(dice.roll() * float(emitter.colors.size()))];
    // With `fadeIn` 0.1, a particle at 0.05 of its life has half its alpha. A share of 0 never
    // passes the test, so nothing divides by it.
    if (lived < emitter.fadeIn)
        particle.color.a *= lived / emitter.fadeIn;
    if (1 - lived < emitter.fadeOut)
        particle.color.a *= (1 - lived) / emitter.fadeOut;
    return particle;
}

// The numbers of the first and the last particle that may be alive, `elapsed` seconds after the first birth.
std::pair<std::int64_t, std::int64_t> candidates(const Emitter& emitter, double elapsed) {
    if (!emitter.loop || emitter.duration <= 0)
        return {0, emitter.count - 1};
    const double rate = emitter.count / emitter.duration;
    // Ten particles over 2 seconds make 5 a second: at 7 seconds, with lives up to 1, these are 30
    // to 35.
    return {std::max(0.0, (elapsed - emitter.life.max) * rate), elapsed * rate};
}

} // namespace

void ParticleSystem::onEnable() {
    Tracked::onEnable();
    play();
}

void ParticleSystem::play() {
    playing_ = true;
    startTime_ = Time::now();
    path_.clear();
}

std::vector<Particle> ParticleSystem::particles() const {
    std::vector<Particle> alive;
    if (!playing_)
        return alive;
    if (std::ranges::any_of(emitters, &Emitter::trail))
        leaveFootprint();

    // Fixed until the next `play`, and different for systems that start together.
    std::uint64_t seed = std::bit_cast<std::uint64_t>(startTime_) ^ std::uint64_t{entityId().slot} << 32;
    for (const Emitter& emitter : emitters) {
        // Keeps the seeds of neighbouring emitters apart for up to 1 << 24 particles each.
        seed += 1 << 24;
        const double begin = startTime_ + emitter.delay;
        const auto [first, last] = candidates(emitter, Time::now() - begin);
        for (std::int64_t number = first; number <= last; ++number) {
            const double birth = begin + double(number) * emitter.duration / emitter.count;
            if (auto particle = particleAt(emitter, float(Time::now() - birth), Dice(seed + number))) {
                if (emitter.trail)
                    particle->position += trailOffset(birth);
                alive.push_back(*particle);
            }
        }
    }
    return alive;
}

void ParticleSystem::leaveFootprint() const {
    const double now = Time::now();
    // Drawing twice at one moment leaves one footprint, and appending keeps the path sorted for
    // the search below.
    std::erase_if(path_,
                  [now](const Footprint& old) { return old.time == now || old.time < now - kLongestTrailSeconds; });
    path_.push_back({now, object().position()});
}

Vec3 ParticleSystem::trailOffset(double birth) const {
    // Leaving the last footprint out of the search makes it the answer for a birth later than the
    // others, instead of the end.
    const auto then = std::ranges::lower_bound(path_.begin(), path_.end() - 1, birth, {}, &Footprint::time);
    return glm::inverse(object().worldMatrix()) * Vec4(then->position, 1);
}

} // namespace platform
