/*
 * Stores position, rotation and scale relative to the parent; a change only marks world matrices
 * stale, and the next read rebuilds them up the parent chain.
 */
#include "platform/scene/GameObject.h"

namespace platform {

void GameObject::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    invalidateWorldMatrix();
}

void GameObject::setLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    invalidateWorldMatrix();
}

void GameObject::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    invalidateWorldMatrix();
}

// Below a stale matrix all are stale, so moving a large tree that nobody looks at costs nothing.
void GameObject::invalidateWorldMatrix() {
    if (std::exchange(worldMatrixStale_, true))
        return;
    for (GameObject* child : children_)
        child->invalidateWorldMatrix();
}

const Mat4& GameObject::worldMatrix() const {
    // Reading the parent's matrix freshens it too, so no fresh matrix is left below a stale one,
    // which is what lets `invalidateWorldMatrix` stop early.
    if (std::exchange(worldMatrixStale_, false))
        worldMatrix_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
    return worldMatrix_;
}

Quat GameObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 GameObject::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void GameObject::setPosition(Vec3 position) {
    if (parent_) {
        const Mat4& frame = parent_->worldMatrix();
        // Undoes the parent's translation, then its rotation and scale: under an unrotated parent
        // at x = 10 with scale 2, world x = 14 becomes local (14 - 10) / 2 = 2.
        position = glm::inverse(glm::mat3(frame)) * (position - Vec3(frame[3]));
    }
    setLocalPosition(position);
}

void GameObject::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

} // namespace platform
