/*
 * Runs a private Bullet world for one PhysicsSpace, in metres and in the frame of that space's
 * object. The first Rigidbody to start builds the simulation, which takes in the walls; later ones
 * join it. A fixed update drops bodies whose Rigidbody is gone, feeds in the forces, advances
 * Bullet by one step and writes the new places back to the objects.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMath.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"

#include <btBulletDynamicsCommon.h>

namespace platform {
namespace {

// In metres a second: any faster, and a body could skip a wall between two steps.
constexpr float kMaxSpeed = 12;
constexpr float kFriction = 0.7f;
constexpr float kBounce = 0.4f;
constexpr float kDamping = 0.15f;
// In metres, after scaling. It gives flat boxes some thickness, and an object without meshes a
// cube of 0.1.
constexpr float kMinHalfSize = 0.05f;
// Bodies that arrive together are spread along this angle, in radians, so that they never stack up exactly.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kSpin = 3;

} // namespace

class PhysicsSpace::Simulation {
public:
    // Gravity, scale and walls are read here once; changing them later has no effect on a running
    // simulation. A mass of 0 is what makes a wall static for Bullet.
    explicit Simulation(const PhysicsSpace& space) : frame_(space.object()), scale_(space.metresPerUnit) {
        world_.setGravity(toBullet(space.gravity * scale_));
        for (const BoxCollider* wall : frame_->getAllInChildren<BoxCollider>())
            addBox(wall->object(), {wall->center - wall->size * 0.5f, wall->center + wall->size * 0.5f}, 0);
    }

    // The bodies are destroyed before the world, being declared after it, so they must leave it
    // first or it would hold dangling pointers.
    ~Simulation() {
        for (const auto& body : bodies_)
            world_.removeRigidBody(&*body->rigid);
    }

    void add(Rigidbody& owner) {
        const Bounds drawn = drawnBounds(owner.object());
        const Vec3 middle = drawn.empty() ? kZero : drawn.center();
        const Vec3 half = drawn.empty() ? kZero : drawn.size() * owner.boxScale / 2.0f;
        Body& body = addBox(owner.object(), {middle - half, middle + half}, owner.mass);
        body.owner = owner;
        // The count includes the walls and the body just added, so successive bodies turn by about
        // 137.5 degrees. The same direction then serves as shift and as axis of spin.
        const float angle = kGoldenAngle * static_cast<float>(bodies_.size());
        const btVector3 aside{std::cos(angle), 0, std::sin(angle)};
        body.rigid->translate(aside * body.shape.getHalfExtentsWithMargin().length() * 0.5f);
        body.rigid->setAngularVelocity(aside * kSpin);
    }

    void step() {
        std::erase_if(bodies_, [this](const auto& body) {
            // Walls have no owner either; the static test is what keeps them.
            const bool gone = !body->rigid->isStaticObject() && !body->owner;
            if (gone)
                world_.removeRigidBody(&*body->rigid);
            return gone;
        });
        for (const auto& body : bodies_)
            if (body->owner)
                push(*body);
        // With no substeps allowed, Bullet advances by exactly this time in one go, without
        // interpolating.
        world_.stepSimulation(Time::kFrameSeconds, 0);
        // A sleeping body has not moved, so its object is left alone.
        for (const auto& body : bodies_)
            if (body->owner && body->rigid->isActive())
                place(*body);
    }

private:
    // The rigid body points at the shape beside it, so a Body must stay where it was made; hence
    // the list holds pointers.
    struct Body {
        btBoxShape shape;
        // From the object's origin to the middle of the box, in the object's own turned frame.
        Vec3 offset;
        std::optional<btRigidBody> rigid;
        Ref<Rigidbody> owner;
    };

    Body& addBox(const GameObject& object, const Bounds& box, float mass) {
        // From the object's units to metres in the frame: an object of scale 2 in a frame of scale
        // 4, at 10 metres a unit, is stretched by 2 / 4 * 10 = 5.
        const Vec3 stretch = object.worldScale() / frame_->worldScale() * scale_;
        const Vec3 half = glm::max(glm::abs(box.size() * stretch) * 0.5f, kMinHalfSize);
        Body& body = *bodies_.emplace_back(new Body{btBoxShape(toBullet(half)), box.center() * stretch});

        // There is no motion state: `place` reads the transform straight from the body.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &body.shape);
        body.shape.calculateLocalInertia(mass, info.m_localInertia);
        const Vec3 middle = glm::inverse(frame_->worldMatrix()) * object.worldMatrix() * Vec4(box.center(), 1);
        info.m_startWorldTransform = toBullet(middle * scale_, glm::inverse(frame_->rotation()) * object.rotation());
        info.m_friction = kFriction;
        info.m_restitution = kBounce;
        info.m_linearDamping = info.m_angularDamping = kDamping;
        world_.addRigidBody(&body.rigid.emplace(info));
        return body;
    }

    void push(Body& body) const {
        // Taking the force resets it, so it acts for one step. Bullet does not wake a sleeping
        // body for an impulse, so that comes first.
        if (const Vec3 force = std::exchange(body.owner->force_, kZero); force != kZero) {
            body.rigid->activate();
            body.rigid->applyCentralImpulse(toBullet(force * scale_ * Time::kFrameSeconds));
        }
        const btVector3 velocity = body.rigid->getLinearVelocity();
        if (velocity.length() > kMaxSpeed)
            body.rigid->setLinearVelocity(velocity.normalized() * kMaxSpeed);
    }

    void place(const Body& body) const {
        const btTransform& transform = body.rigid->getWorldTransform();
        const Quat rotation = fromBullet(transform.getRotation());
        // Undoes `addBox`: from the box's middle back to the object's origin, both in metres, then
        // to local units.
        const Vec3 origin = (fromBullet(transform.getOrigin()) - rotation * body.offset) / scale_;
        body.owner->object().setPosition(frame_->worldMatrix() * Vec4(origin, 1));
        body.owner->object().setRotation(frame_->rotation() * rotation);
    }

    Ref<GameObject> frame_;
    float scale_;
    // The world keeps pointers to the four members above it, so it must be declared after them.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<Body>> bodies_;
};

void PhysicsSpace::onFixedUpdate() {
    if (simulation_)
        simulation_->step();
}

void Rigidbody::onStart() {
    PhysicsSpace* space = object().getInParents<PhysicsSpace>();
    if (!space)
        return;
    // A shared pointer remembers how to destroy its object, so the header can leave Simulation
    // undefined.
    if (!space->simulation_)
        space->simulation_ = std::make_shared<PhysicsSpace::Simulation>(*space);
    space->simulation_->add(*this);
}

} // namespace platform
