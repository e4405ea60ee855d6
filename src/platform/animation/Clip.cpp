/*
 * Works out the pose of a rig at one phase of a looping clip. `Track::sample` gives a track's
 * value from a cubic curve through its keys, and `Clip::sample` applies the values in three
 * passes: plain turns, moves and scales, then limbs that reach for a place, then planted bones.
 * The order matters, since the later passes read the turns that the earlier ones left.
 */
#include "platform/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The slope at a key between two stretches: level where the value turns round or rests.
Vec3 slopeBetween(Vec3 before, Vec3 after) {
    // The harmonic mean leans to the gentler side, which keeps the curve from overshooting: slopes
    // 1 and 3 give 1.5, while 1 and -3 give 0.
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis)
        if (before[axis] * after[axis] > 0)
            slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    return slope;
}

// Where a bone is in the root's space.
struct Placement {
    Vec3 joint{0};
    Quat turn = kNoRotation;
};

Placement place(const Rig& rig, const Pose& pose, int bone) {
    if (bone < 0)
        return {};
    const int parent = rig.bones[bone].parent;
    const Placement above = place(rig, pose, parent);
    const Vec3 offset = rig.bones[bone].joint - (parent < 0 ? kZero : rig.bones[parent].joint);
    return {above.joint + above.turn * (offset + pose[bone].move), above.turn * pose[bone].turn};
}

// A rotation whose x axis runs along the bone and whose y axis is the hinge's part square to it.
// The two must not be parallel, or there is nothing to normalize.
Quat frameOf(Vec3 along, Vec3 hinge) {
    const Vec3 x = glm::normalize(along);
    const Vec3 z = glm::normalize(glm::cross(x, hinge));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Turns the two bones above `end` so that its joint comes as near to `target` as the limb's length allows.
void reach(const Rig& rig, Pose& pose, int end, Vec3 target, Vec3 bend) {
    const int lower = rig.bones[end].parent;
    const int upper = rig.bones[lower].parent;
    const int trunk = rig.bones[upper].parent;
    const Placement body = place(rig, pose, trunk);
    // The target is given for the rest pose, so it is carried along with the trunk, except for a
    // planted end.
    if (!rig.bones[end].planted && trunk >= 0)
        target = body.joint + body.turn * (target - rig.bones[trunk].joint);

    const Vec3 restUpper = rig.bones[lower].joint - rig.bones[upper].joint;
    const Vec3 restLower = rig.bones[end].joint - rig.bones[lower].joint;
    const float upperLength = glm::length(restUpper);
    const float lowerLength = glm::length(restLower);
    const Vec3 span = target - place(rig, pose, upper).joint;
    const Vec3 direction = glm::normalize(span);
    const float distance = std::min(glm::length(span), upperLength + lowerLength);

    const Vec3 hinge = glm::normalize(glm::cross(direction, body.turn * bend));
    // The law of cosines places the middle joint: with two bones of 0.5 and a distance of 0.8 it
    // lies 0.4 along the line and 0.3 towards the bend.
    const float along = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    const Vec3 middle = direction * along + glm::cross(hinge, direction) * aside;

    const Vec3 restHinge = glm::cross(restUpper + restLower, rig.bones[end].bend);
    const Quat upperTurn = frameOf(middle, hinge) * glm::conjugate(frameOf(restUpper, restHinge));
    const Quat lowerTurn =
        frameOf(direction * distance - middle, hinge) * glm::conjugate(frameOf(restLower, restHinge));
    // Both turns so far are in the root's space; a pose wants them relative to the parent.
    pose[upper].turn = glm::conjugate(body.turn) * upperTurn;
    pose[lower].turn = glm::conjugate(upperTurn) * lowerTurn;
}

} // namespace

Vec3 Track::sample(float phase) const {
    const int count = static_cast<int>(keys.size());
    if (count == 1)
        return keys.front().value;

    // The keys go on for ever in both directions, a loop apart.
    const auto key = [&](int index) {
        // Adding two loops keeps the division from rounding towards 0 on negative indices: with 3
        // keys, index -1 gives loop -1, hence the last key with 1 taken off its phase.
        const int loop = (index + 2 * count) / count - 2;
        const Key& found = keys[index - loop * count];
        return Key{found.phase + float(loop), found.value};
    };
    const auto slope = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.phase - from.phase); };

    const int next = static_cast<int>(std::ranges::upper_bound(keys, phase, {}, &Key::phase) - keys.begin());
    const Key from = key(next - 1);
    const Key to = key(next);
    const float length = to.phase - from.phase;
    // Slopes are per unit of phase; times the length they fit `t`, which runs from 0 to 1 between
    // the two keys.
    const Vec3 leaving = slopeBetween(slope(key(next - 2), from), slope(from, to)) * length;
    const Vec3 arriving = slopeBetween(slope(from, to), slope(to, key(next + 1))) * length;
    const float t = (phase - from.phase) / length;
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t);
}

void Clip::sample(const Rig& rig, float phase, Pose& pose) const {
    using enum Track::Channel;
    pose.assign(rig.bones.size(), {});
    for (const Track& track : tracks) {
        if (track.channel == turn)
            pose[track.bone].turn = fromEuler(track.sample(phase));
        else if (track.channel == move)
            pose[track.bone].move = track.sample(phase) * rig.scale;
        else if (track.channel == scale)
            pose[track.bone].scale = track.sample(phase);
    }

    for (const Track& track : tracks) {
        if (track.channel != reach)
            continue;
        // A bend track does nothing alone; it replaces the rig's bend for the reach.
        const auto ownBend = std::ranges::find_if(
            tracks, [&](const Track& other) { return other.bone == track.bone && other.channel == bend; });
        platform::reach(rig, pose, track.bone, track.sample(phase) * rig.scale,
                        ownBend == tracks.end() ? rig.bones[track.bone].bend : ownBend->sample(phase));
    }

    // A planted bone's turn is still in the root's space, so its parent's turn is taken out, once
    // reaching has settled that. Parents come earlier in the rig, so theirs is final.
    for (std::size_t bone = 0; bone < pose.size(); ++bone)
        if (rig.bones[bone].planted)
            pose[bone].turn = glm::conjugate(place(rig, pose, rig.bones[bone].parent).turn) * pose[bone].turn;
}

const Clip* ClipSet::find(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? nullptr : &*found;
}

} // namespace platform
