/*
 * Works out the camera for a `ModelView`. It gathers points that the picture must hold, either the
 * corners of a given box or each drawn vertex, and moves and scales them to about unit size. For a
 * live view without a box it replaces them with the cylinder they sweep while turning. Then it
 * solves for the closest eye that sees them all. The drawing must use `placement` of the same
 * framing, since the eye is found in that space.
 */
#include "platform/ui/ModelFraming.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/Hash.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ModelView.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

constexpr float kFieldOfView = 22;
// Between two of these corners the true circle bulges out by up to 2 percent, which the 4 percent
// of `kLiveRoom` covers. With fewer sides it might not.
constexpr int kTurntableSides = 16;
// Room around a live model, for limbs that move.
constexpr float kLiveRoom = 1.04f;

using MeshVisitor = std::function<void(const Mesh&, const Mat4&)>;

// Each drawn mesh at or below `object`, with what takes it to the view's space. A skinned mesh lies in its skeleton's.
void visitMeshes(const GameObject& object, const Mat4& matrix, const Mat4& skeleton, const MeshVisitor& visitor) {
    // An object with a skeleton sets the space for skinned meshes on itself and below it, until a
    // deeper skeleton takes over. Plain meshes keep to their own object's matrix.
    const Mat4& body = object.get<Skeleton>() ? matrix : skeleton;
    if (const auto* renderer = object.get<MeshRenderer>(); renderer && renderer->enabled() && renderer->mesh)
        visitor(*renderer->mesh, matrix);
    if (const auto* part = object.get<SkinnedMeshRenderer>(); part && part->enabled() && part->mesh)
        visitor(*part->mesh, body);
    for (const GameObject* child : object.childView())
        if (child->activeSelf())
            visitMeshes(*child, matrix * child->localMatrix(), body, visitor);
}

std::vector<Vec3> pointsOf(const ModelView& model) {
    std::vector<Vec3> points;
    if (const auto& box = model.frame) {
        for (int corner = 0; corner < 8; ++corner)
            points.push_back(box->corner(corner));
        return points;
    }
    visitMeshes(model.object(), Mat4(1), Mat4(1), [&](const Mesh& mesh, const Mat4& matrix) {
        for (const Vertex& vertex : mesh.data().vertices)
            points.emplace_back(matrix * Vec4(vertex.position, 1));
    });
    return points;
}

// What a live view's models turn about: the place of the first.
Vec3 turntableOf(const GameObject& holder) {
    for (const GameObject* child : holder.childView())
        if (child->activeSelf())
            return child->localPosition();
    return kZero;
}

// The rims of the upright cylinder that the points stay in while they turn about the y axis.
std::vector<Vec3> sweptAround(const std::vector<Vec3>& points) {
    Bounds box;
    float radius = 0;
    for (const Vec3 point : points) {
        // The points are relative to the turntable here, so heights grow away from its level: feet
        // at 0 stay at 0, a head at 1 goes to 1.04.
        box.include(point * kLiveRoom);
        radius = std::max(radius, std::hypot(point.x, point.z) * kLiveRoom);
    }
    std::vector<Vec3> rims;
    for (int side = 0; side < kTurntableSides; ++side) {
        const float angle = glm::two_pi<float>() * side / kTurntableSides;
        for (const float y : {box.min.y, box.max.y})
            rims.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
    }
    return rims;
}

// The nearest eye, looking that way, whose cone of those slopes holds every point.
Vec3 eyeFor(const std::vector<Vec3>& points, Quat rotation, Vec2 slope) {
    // An eye e sees a point p when |p.x - e.x| <= slope.x * (p.z - e.z), and likewise for y. Split
    // by sign, each side gives one bound, and the point with the largest value decides it. Half
    // the difference of the two bounds centres the eye, and their sum gives how far back it must
    // stand. Points at x = 1 and x = -1 with z = 0 and a slope of 0.2 give bounds of 1 and 1, so a
    // distance of 5. The axis that needs more distance wins. There must be at least one point.
    Vec2 pastHigh(std::numeric_limits<float>::lowest());
    Vec2 pastLow = pastHigh;
    for (const Vec3 point : points) {
        const Vec3 seen = glm::conjugate(rotation) * point;
        pastHigh = glm::max(pastHigh, Vec2(seen) - slope * seen.z);
        pastLow = glm::max(pastLow, -Vec2(seen) - slope * seen.z);
    }
    const Vec2 distance = (pastHigh + pastLow) / (2.0f * slope);
    return rotation * Vec3((pastHigh - pastLow) / 2.0f, -std::max(distance.x, distance.y));
}

} // namespace

ModelFraming ModelFraming::of(const ModelView& model, float aspect) {
    std::vector<Vec3> points = pointsOf(model);
    Bounds box;
    for (const Vec3 point : points)
        box.include(point);
    const bool turns = model.live && !model.frame;
    const Vec3 center = turns ? turntableOf(model.object()) : box.center();
    // The diagonal becomes 1. The lower limit avoids a division by zero when all points coincide.
    const float scale = 1 / std::max(glm::length(box.size()), 1e-6f);

    ModelFraming framing{glm::translate(glm::scale(Mat4(1), Vec3(scale)), -center)};
    // A given box is framed without the object's rotation, though `placement` still applies it
    // when the models are drawn.
    const Mat4 placement = model.frame ? framing.fit : framing.placement(model);
    for (Vec3& point : points)
        point = placement * Vec4(point, 1);
    if (turns)
        points = sweptAround(points);

    View& view = framing.view;
    view.rotation = fromEuler({model.pitch, 0, 0});
    // A `fill` below 1 narrows the cone that the points must fit, but not the lens, and so leaves
    // a margin.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(kFieldOfView / 2)) * model.fill;
    view.position = eyeFor(points, view.rotation, slope);
    const float distance = glm::length(view.position);
    view.lens = {.fieldOfView = kFieldOfView, .nearPlane = distance / 10, .farPlane = distance + 4};
    return framing;
}

std::size_t ModelFraming::liveSignature(const ModelView& model) {
    std::size_t signature = 0;
    visitMeshes(model.object(), Mat4(1), Mat4(1),
                [&](const Mesh& mesh, const Mat4&) { signature = hashBytes(signature, &mesh); });
    // Rotations stay out, so a model that merely turns keeps its frame.
    for (const GameObject* child : model.object().childView())
        signature = hashBytes(signature, child->localPosition(), child->localScale());
    return signature;
}

Mat4 ModelFraming::placement(const ModelView& model) const {
    // The rotation comes after `fit`, so the models turn about the framed centre. The object's own
    // position and scale are left out.
    return glm::mat4_cast(model.object().localRotation()) * fit;
}

} // namespace platform
