/*
 * Gives every entity an id made of a slot and a generation, and finds the entity again from that
 * id. Constructors take a slot and destructors return it for reuse. Inside a CopyScope, slots also
 * name the ids reserved for copies, which `followCopy` swaps in for the originals' ids.
 */
#include "platform/scene/EntityTable.h"

#include <stdexcept>

namespace platform {
namespace {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    // Set only inside a CopyScope.
    EntityId copy;
};

// Slot 0 is never handed out: it is what an empty Ref points at.
std::vector<Slot> slots(1);
std::vector<std::uint32_t> freeSlots;
bool copying = false;

EntityId reserveId() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    // The generation grows with each hand-out, so the id {7, 1} finds nothing once slot 7 is
    // handed out again as {7, 2}.
    return {slot, ++slots[slot].generation};
}

} // namespace

Entity::Entity() : id_(reserveId()) {
    slots[id_.slot].entity = this;
}

Entity::Entity(const Entity& original) : id_(detail::followCopy(original.id_)) {
    // An unchanged id means that none was set aside, so this copy takes a fresh one.
    if (id_ == original.id_)
        id_ = reserveId();
    slots[id_.slot].entity = this;
}

Entity::~Entity() {
    slots[id_.slot].entity = nullptr;
    freeSlots.push_back(id_.slot);
}

Entity* detail::findEntity(EntityId id) {
    const Slot& slot = slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

EntityId detail::followCopy(EntityId id) {
    if (!copying)
        return id;
    const Slot& slot = slots[id.slot];
    return slot.generation == id.generation && slot.copy.slot != 0 ? slot.copy : id;
}

void detail::throwEmptyRef() {
    throw std::logic_error("followed an empty handle");
}

// The list is held by reference and read again at the end, so it and its entities must outlive the
// scope. Copy each original once: a second copy would take the same id.
CopyScope::CopyScope(const std::vector<const Entity*>& originals) : originals_(originals) {
    for (const Entity* original : originals_) {
        const EntityId copy = reserveId();
        slots[original->entityId().slot].copy = copy;
    }
    copying = true;
}

CopyScope::~CopyScope() {
    copying = false;
    for (const Entity* original : originals_)
        slots[original->entityId().slot].copy = {};
}

int liveEntityCount() {
    // With 10 slots of which 3 are free, the count is 6, as slot 0 is left out.
    return static_cast<int>(slots.size() - 1 - freeSlots.size());
}

} // namespace platform
