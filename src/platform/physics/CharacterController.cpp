/*
 * Walks an upright capsule through the box colliders in short steps, pushing it level out of walls
 * after each, and tells triggers when it has come or gone. Both jobs rest on the same overlap
 * test, which puts one capsule and one box to Bullet's narrow phase with no physics world behind
 * it. Moving only changes the object's position. Triggers are compared with the list kept from the
 * last report, so one that is crossed wholly between two reports goes unnoticed.
 */
#include "platform/physics/CharacterController.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// What is lower than this is stepped over.
constexpr float kStepHeight = 0.25f;
// Leaving one wall can push the capsule into another, as in a corner, so the walls are gone
// through again until a round pushes nothing or the rounds run out.
constexpr int kPushOutRounds = 4;
// A contact whose normal is nearly vertical is a floor or a ceiling, not a wall.
constexpr float kMinWallSteepness = 0.2f;

struct Overlap {
    // The way out for the character.
    Vec3 normal;
    // Positive, measured along `normal`.
    float depth;
};

// A controller's shape, at any place where its feet may stand.
class Capsule {
public:
    // Bullet wants the length between the centres of the two caps: radius 0.4 and height 1.8 give
    // 1.0. A height below twice the radius leaves a plain sphere.
    explicit Capsule(const CharacterController& controller)
        : radius_(controller.radius), height_(controller.height),
          shape_(radius_, std::max(0.0f, height_ - 2 * radius_)) {}

    Bounds bounds(Vec3 feet) const {
        return {feet - Vec3(radius_, 0, radius_), feet + Vec3(radius_, height_, radius_)};
    }

    std::optional<Overlap> overlap(Vec3 feet, const BoxCollider& collider) const {
        if (!bounds(feet).overlaps(collider.bounds()))
            return std::nullopt;
        // Bullet takes half extents, and they must not be negative, which a mirrored scale would
        // make them.
        const btBoxShape other(toBullet(glm::abs(collider.size * collider.object().worldScale()) * 0.5f));
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depthSolver;
        btGjkPairDetector::ClosestPointInput places;
        // Bullet centres a capsule on its origin, while feet are at its bottom.
        places.m_transformA = toBullet(feet + kUp * (height_ / 2), kNoRotation);
        places.m_transformB = toBullet(collider.bounds().center(), collider.object().rotation());
        btPointCollector contact;
        btGjkPairDetector(&shape_, &other, &simplex, &depthSolver).getClosestPoints(places, contact, nullptr);
        // The distance is negative while the shapes overlap; merely touching does not count.
        if (!contact.m_hasResult || contact.m_distance >= 0)
            return std::nullopt;
        // The normal on B points from the box towards the capsule, which is the way out.
        return Overlap{fromBullet(contact.m_normalOnBInWorld), -contact.m_distance};
    }

private:
    float radius_;
    float height_;
    btCapsuleShape shape_;
};

// Pushes the feet level out of each wall in turn; false when none was in the way.
bool pushOut(const Capsule& capsule, const std::vector<const BoxCollider*>& walls, Vec3& feet) {
    bool pushed = false;
    for (const BoxCollider* wall : walls) {
        const std::optional<Overlap> overlap = capsule.overlap(feet, *wall);
        if (!overlap)
            continue;
        const Vec3 level{overlap->normal.x, 0, overlap->normal.z};
        if (glm::length(level) >= kMinWallSteepness) {
            // The push is level, so it must be longer than the depth to clear a leaning face. With
            // normal (0.6, 0.8, 0) and depth 0.3 it moves 0.3 / 0.36 * 0.6 = 0.5 along x, of which
            // 0.5 * 0.6 = 0.3 counts along the normal.
            feet += level * (overlap->depth / lengthSquared(level));
            pushed = true;
        }
    }
    return pushed;
}

bool holds(const std::vector<Ref<BoxCollider>>& list, const BoxCollider* collider) {
    return std::ranges::find(list, collider, &Ref<BoxCollider>::get) != list.end();
}

} // namespace

void CharacterController::move(Vec3 motion) {
    if (!running())
        return;
    const Capsule capsule(*this);
    Vec3 feet = object().position();

    // The walls are gathered once for the whole move, so the box must hold the full motion, with a
    // radius to spare for being pushed aside.
    const Vec3 slack(glm::length(motion) + radius);
    const Bounds reach{capsule.bounds(feet).min - slack, capsule.bounds(feet).max + slack};
    std::vector<const BoxCollider*> walls;
    for (const BoxCollider* collider : BoxCollider::all())
        if (!collider->isTrigger && reach.overlaps(collider->bounds()) && &collider->object() != &object() &&
            collider->bounds().max.y > feet.y + kStepHeight)
            walls.push_back(collider);

    // Steps shorter than the radius cannot skip a wall, however thin.
    const int steps = 1 + static_cast<int>(glm::length(motion) / (radius / 2));
    // With radius 0.4, a motion of 0.5 gives 1 + int(2.5) = 3 steps. No motion still gives one
    // step, which frees a capsule that already overlaps a wall.
    for (int step = 0; step < steps; ++step) {
        feet += motion / static_cast<float>(steps);
        for (int round = 0; round < kPushOutRounds && pushOut(capsule, walls, feet); ++round) {
        }
    }
    object().setPosition(feet);
}

void CharacterController::onDisable() {
    Tracked::onDisable();
    triggersEntered_.clear();
}

// Compares the triggers overlapped now with those of the last report. Returning early leaves the
// old list alone, so what changed meanwhile shows up later as one net difference.
void CharacterController::reportTriggers() {
    if (!running() || !reportsTriggers)
        return;
    const std::vector<Ref<BoxCollider>> now = overlappedTriggers();
    // The new list is stored before a callback runs: if one disables this controller, the list
    // that onDisable clears stays clear. The loops below walk local copies.
    const std::vector<Ref<BoxCollider>> before = std::exchange(triggersEntered_, now);
    const auto report = [this](const auto& triggers, const auto& except, void (Component::*callBack)(GameObject&)) {
        // A trigger may have been destroyed or disabled since it was listed. Its components are
        // walked by index, with the size read anew, because a callback may add to them.
        for (BoxCollider* trigger : triggers)
            if (trigger && trigger->running() && !holds(except, trigger))
                for (std::size_t i = 0; i < trigger->object().components().size(); ++i)
                    (*trigger->object().components()[i].*callBack)(object());
    };
    report(before, now, &Component::onTriggerExit);
    report(now, before, &Component::onTriggerEnter);
}

void CharacterController::settleInTriggers() {
    triggersEntered_ = overlappedTriggers();
}

std::vector<Ref<BoxCollider>> CharacterController::overlappedTriggers() const {
    const Capsule capsule(*this);
    const Vec3 feet = object().position();
    std::vector<Ref<BoxCollider>> overlapped;
    for (BoxCollider* collider : BoxCollider::all())
        if (collider->isTrigger && capsule.overlap(feet, *collider))
            overlapped.emplace_back(collider);
    return overlapped;
}

} // namespace platform
