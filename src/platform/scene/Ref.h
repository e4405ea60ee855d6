#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace platform {

// Names one game object or component for good: a slot is reused, but never with the same generation.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

// What a `Ref` can point at: the base of game objects and components.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    EntityId entityId() const { return id_; }

protected:
    Entity();
    Entity(const Entity& original);

private:
    EntityId id_;
};

namespace detail {
Entity* findEntity(EntityId id);
// While a template is being copied, the id of the copy of `id` if that lies inside the template; otherwise `id`.
EntityId followCopy(EntityId id);
[[noreturn]] void throwEmptyRef();
} // namespace detail

// A handle to a game object or component that reads as empty once its target is destroyed. Keep a Ref in every field
// and every lambda that outlives the frame; raw pointers and references are for parameters and locals. `T` may be
// incomplete where the Ref is declared.
//
// When a template is copied, every Ref inside its components that points into the template points into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->entityId() : EntityId{}) {}
    Ref(T& target) : id_(target.entityId()) {}
    Ref(const Ref& other) : id_(detail::followCopy(other.id_)) {}
    Ref& operator=(const Ref&) = default;

    T* get() const { return static_cast<T*>(detail::findEntity(id_)); }
    operator T*() const { return get(); }
    explicit operator bool() const { return detail::findEntity(id_) != nullptr; }

    // Following an empty Ref is a bug, and throws std::logic_error.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target)
            detail::throwEmptyRef();
        return *target;
    }

private:
    EntityId id_;
};

} // namespace platform
