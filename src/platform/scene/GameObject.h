#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A named node of the scene's hierarchy, with a transform and any number of components. The engine owns it: hold it
// by `Ref` and end it with `destroy`.
class GameObject final : public Entity {
public:
    // A new active object at the top of the current scene, or under `parent`.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // A new object outside every scene, kept for the whole run. Neither it nor anything under it is ever active in the
    // hierarchy, drawn or found, but its copies are.
    static GameObject& createTemplate(std::string name);

    // Among the objects that are active in the hierarchy, depth first. An empty name or tag finds nothing.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);

    GameObject& addChild(std::string name) { return create(std::move(name), this); }

    // A deep copy, as the last child of `parent` or at the top of the scene, with the same name, local transform and
    // own activity.
    GameObject& copy(GameObject* parent = nullptr) const;
    // The same, at a given place in the world.
    GameObject& copyAt(Vec3 position, Quat rotation, GameObject* parent = nullptr) const;

    // Takes effect at the end of the frame. Until then the object answers to those who hold it, but look-ups and its
    // parent's list of children pass over it.
    void destroy();
    void destroyChildren();
    bool destroyed() const { return destroyed_ || (parent_ && parent_->destroyed()); }
    // Lets this object's whole tree outlive scene loads.
    void keepAcrossScenes();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The names from the top down, joined by "/".
    std::string path() const;

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Hierarchy. All of it sees inactive objects too.
    GameObject* parent() const { return parent_; }
    // Makes this the last child of `parent`, staying where it is in the world unless `keepWorldPlace` is false.
    void setParent(GameObject* parent, bool keepWorldPlace = true);
    bool isInside(const GameObject& ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    // A snapshot, safe to walk while children come and go.
    std::vector<GameObject*> children() const { return children_; }
    // The live list, for walks that change nothing.
    std::span<GameObject* const> childView() const { return children_; }
    // A direct child by name, or a deeper one by path: "TextBuild/Canvas".
    GameObject* findChild(std::string_view path) const;
    // The first descendant of that name, depth first.
    GameObject* findDescendant(std::string_view name) const;
    int siblingIndex() const;
    // An index outside the parent's children means the last place.
    void setSiblingIndex(int index);

    // Transform, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    // Turns about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(glm::normalize(localRotation_ * fromEuler(degrees))); }
    Mat4 localMatrix() const { return composeMatrix(localPosition_, localRotation_, localScale_); }

    // Transform, in the world.
    const Mat4& worldMatrix() const;
    Vec3 position() const { return parent_ ? Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1)) : localPosition_; }
    Quat rotation() const;
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }

    // On an object that is active in the hierarchy, the new component's `onCreate` runs before this returns.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        attach(component, copierOf<T>());
        return *component;
    }

    // The first component of that type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // On this object or below it, depth first.
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (auto next = children_.begin(); !found && next != children_.end(); ++next)
            found = (*next)->getInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> found;
        visit([&found](const GameObject& object) {
            if (T* component = object.get<T>())
                found.push_back(component);
        });
        return found;
    }

    // On this object or the nearest one above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Calls `visitor` with this object and each descendant, depth first.
    void visit(const std::function<void(const GameObject&)>& visitor) const;

private:
    friend class World;

    // Where an object without a parent lives.
    enum class Home : std::uint8_t { scene, loadingScene, templates };

    explicit GameObject(std::string name);
    GameObject(const GameObject& original);
    ~GameObject() override;

    template <class T>
    static Component::Copier copierOf() {
        if constexpr (std::is_copy_constructible_v<T>)
            return [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
        else
            return nullptr;
    }

    void attach(Component* component, Component::Copier copier);
    GameObject& duplicate() const;
    std::vector<GameObject*>& siblings() const;
    void link(GameObject* parent);
    void unlink();
    void updateActivity(std::vector<Component*>& changed);
    void refreshActivity();
    void invalidateWorldMatrix();

    std::string name_;
    std::string tag_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable Mat4 worldMatrix_{1};
    mutable bool worldMatrixStale_ = true;
    Home home_ = Home::scene;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool kept_ = false;
};

} // namespace platform
