/*
 * Builds, searches, copies, rearranges and destroys the tree of game objects. An object without a
 * parent belongs to one of the current world's lists, and `siblings` picks the list that holds it.
 * New and moved objects are linked first and get their activity refreshed last, which is when
 * their components hear of the change. `destroy` only unlinks an object and queues it with the
 * world, so pointers to it stay valid for the moment.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/EntityTable.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// Walks the active objects depth first until `matches` accepts one.
template <class Test>
GameObject* searchActive(std::span<GameObject* const> objects, const Test& matches) {
    // This walks the live lists, so `matches` must not add, move or destroy objects. An inactive
    // object hides its whole subtree.
    for (GameObject* object : objects) {
        if (!object->activeInHierarchy())
            continue;
        if (matches(object))
            return object;
        if (GameObject* found = searchActive(object->childView(), matches))
            return found;
    }
    return nullptr;
}

} // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Parent, children, components and home are left at their defaults, and the copy starts out
// inactive in the hierarchy. `duplicate` fills in the tree, and its callers link the top.
GameObject::GameObject(const GameObject& original)
    : Entity(original), name_(original.name_), tag_(original.tag_), localPosition_(original.localPosition_),
      localRotation_(original.localRotation_), localScale_(original.localScale_), activeSelf_(original.activeSelf_) {}

// The children are raw pointers and must be deleted by hand; they go before this object's own
// components. Nothing here leaves the parent's list, which is why `destroy` unlinks first.
GameObject::~GameObject() {
    for (GameObject* child : children_)
        delete child;
}

GameObject& GameObject::create(std::string name, GameObject* parent) {
    auto* object = new GameObject(std::move(name));
    object->link(parent);
    object->refreshActivity();
    return *object;
}

GameObject& GameObject::createTemplate(std::string name) {
    auto* object = new GameObject(std::move(name));
    // Set by hand because `link` would make this a scene object. Without a refresh
    // `activeInHierarchy_` stays false.
    object->home_ = Home::templates;
    object->siblings().push_back(object);
    return *object;
}

GameObject* GameObject::find(std::string_view name) {
    return name.empty() ? nullptr
                        : searchActive(World::current().roots, [name](GameObject* at) { return at->name_ == name; });
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    return tag.empty() ? nullptr
                       : searchActive(World::current().roots, [tag](GameObject* at) { return at->tag_ == tag; });
}

std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    if (!tag.empty())
        searchActive(World::current().roots, [&](GameObject* at) {
            if (at->tag_ == tag)
                found.push_back(at);
            // Refusing every object keeps the walk going through the whole active tree.
            return false;
        });
    return found;
}

// A copy outside the hierarchy, whose components have heard nothing yet.
GameObject& GameObject::duplicate() const {
    std::vector<const Entity*> originals;
    visit([&originals](const GameObject& object) {
        originals.push_back(&object);
        for (const auto& component : object.components_) {
            // All components are checked before anything is copied, so a throw here leaves no
            // half-built tree behind.
            if (!component->copier_)
                throw std::logic_error(object.path() + " has a component that cannot be copied");
            originals.push_back(component.get());
        }
    });

    // The ids of the whole tree are set aside before the first copy, so a Ref to a part copied
    // later already points at its twin.
    const CopyScope scope(originals);
    const auto copyTree = [](const auto& self, const GameObject& original) -> GameObject* {
        auto* copy = new GameObject(original);
        for (const auto& component : original.components_) {
            // The twin goes straight into the list, not through `attach`, which would call
            // `refresh` too early. Its `object_` is still null while its copy constructor runs.
            Component& twin = *copy->components_.emplace_back(component->copier_(*component));
            twin.object_ = copy;
            twin.copier_ = component->copier_;
        }
        for (const GameObject* child : original.children_)
            self(self, *child)->link(copy);
        return copy;
    };
    return *copyTree(copyTree, *this);
}

GameObject& GameObject::copy(GameObject* parent) const {
    GameObject& result = duplicate();
    result.link(parent);
    result.refreshActivity();
    return result;
}

GameObject& GameObject::copyAt(Vec3 position, Quat rotation, GameObject* parent) const {
    GameObject& result = duplicate();
    result.link(parent);
    // The place is set after linking, since it depends on the parent, and before the refresh, so
    // that `onCreate` already sees it.
    result.setPosition(position);
    result.setRotation(rotation);
    result.refreshActivity();
    return result;
}

void GameObject::destroy() {
    // A second call must not queue the object again. `parent_` stays set after unlinking, so the
    // path and world place can still be worked out.
    if (std::exchange(destroyed_, true))
        return;
    unlink();
    World::current().doomed.push_back(this);
}

void GameObject::destroyChildren() {
    // `children()` returns a copy, which is needed because each `destroy` erases an entry from
    // `children_`.
    for (GameObject* child : children())
        child->destroy();
}

// Only the topmost object carries the mark, so the call climbs to it.
void GameObject::keepAcrossScenes() {
    if (parent_)
        parent_->keepAcrossScenes();
    else
        kept_ = true;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
}

void GameObject::updateActivity(std::vector<Component*>& changed) {
    // Without a parent, only an object of the running scene can be active; one in a scene still
    // being built or among the templates cannot.
    const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : home_ == Home::scene);
    // An unchanged result ends the descent, as everything below depends on it. When a parent is
    // switched off, a child that was already off is visited, but its own children are not.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    for (const auto& component : components_)
        changed.push_back(component.get());
    for (GameObject* child : children_)
        child->updateActivity(changed);
}

// The whole tree changes before any of its components hears of it.
void GameObject::refreshActivity() {
    std::vector<Component*> changed;
    updateActivity(changed);
    // `refresh` reads the state afresh, so if a call-back changes the activity again, later
    // entries follow the newest state.
    for (Component* component : changed)
        component->refresh();
}

std::vector<GameObject*>& GameObject::siblings() const {
    if (parent_)
        return parent_->children_;
    return home_ == Home::templates ? World::current().templates : World::current().roots;
}

void GameObject::link(GameObject* parent) {
    parent_ = parent;
    // While a scene is being built its objects wait as `loadingScene`, which keeps them inactive
    // even though they are in `roots`.
    home_ = World::current().buildingScene ? Home::loadingScene : Home::scene;
    siblings().push_back(this);
    invalidateWorldMatrix();
}

void GameObject::unlink() {
    // `parent_` and `home_` must still describe the old place here, so this comes before any
    // `link`.
    std::erase(siblings(), this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlace) {
    // Linking a destroyed object again would put it back into the hierarchy while it is queued for
    // destruction.
    if (destroyed_)
        return;
    if (parent && (parent == this || parent->isInside(*this)))
        throw std::logic_error(path() + " cannot be put inside itself");

    // The world place is read before `link` changes the parent it is measured from.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    unlink();
    link(parent);
    if (keepWorldPlace) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        // The division goes axis by axis: a world scale of 6 under a parent of scale 2 becomes a
        // local scale of 3.
        setLocalScale(parent ? oldScale / parent->worldScale() : oldScale);
    }
    refreshActivity();
}

bool GameObject::isInside(const GameObject& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

GameObject* GameObject::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

GameObject* GameObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto found = std::ranges::find(children_, name, &GameObject::name_);
    // An empty step, as in "/Canvas" or "TextBuild/", finds nothing. Among children of the same
    // name only the first is followed, even if the rest of the path exists under another.
    if (name.empty() || found == children_.end())
        return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->findChild(path.substr(slash + 1));
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    if (name.empty())
        return nullptr;
    // A child is tested before its own descendants, and those before the next child. This object
    // itself is not tested.
    for (GameObject* child : children_)
        if (GameObject* found = child->name_ == name ? child : child->findDescendant(name))
            return found;
    return nullptr;
}

int GameObject::siblingIndex() const {
    // A destroyed object is no longer in the list and gets the list's length.
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void GameObject::setSiblingIndex(int index) {
    if (destroyed_)
        return;
    unlink();
    std::vector<GameObject*>& list = siblings();
    // The index counts places after the removal: moving the first of four to index 2 puts it
    // third, and index 3 equals the shortened length, so it goes last.
    list.insert(index >= 0 && index < std::ssize(list) ? list.begin() + index : list.end(), this);
}

void GameObject::attach(Component* component, Component::Copier copier) {
    components_.emplace_back(component);
    component->object_ = this;
    component->copier_ = copier;
    // This must come last, as `refresh` follows `object_` and may run `onCreate` and `onEnable` at
    // once.
    component->refresh();
}

void GameObject::visit(const std::function<void(const GameObject&)>& visitor) const {
    visitor(*this);
    // The live list is walked, so the visitor must leave the hierarchy as it is.
    for (const GameObject* child : children_)
        child->visit(visitor);
}

} // namespace platform
