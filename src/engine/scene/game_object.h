#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace hx {

/// A named node of a scene: a transform and any number of other components, which it owns.
///
/// An object outside every scene, such as a template's prototype, is never active, so no hook runs on it.
class GameObject final : public Object {
public:
    /// A new, active object under the parent, or at the root of the active scene.
    template <class TransformType = Transform>
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = nullptr) {
        return Place(CreateDetached(std::move(name), std::make_shared<TransformType>()), parent);
    }

    /// An object outside every scene, to be built up before Place brings it to life.
    static std::shared_ptr<GameObject> CreateDetached(std::string name, std::shared_ptr<Transform> transform);
    /// Puts a detached object under the parent, or at the root of the active scene, keeping its local pose.
    static Ref<GameObject> Place(const std::shared_ptr<GameObject>& object, const Ref<Transform>& parent);

    /// Use Create.
    explicit GameObject(std::string name) : name(std::move(name)) {}
    ~GameObject() override;

    /// A detached copy of this object and its descendants, with every described field.
    /// References within the subtree lead to the copies.
    std::shared_ptr<GameObject> CloneDetached() const;
    Ref<GameObject> Clone(const Ref<Transform>& parent = nullptr) const { return Place(CloneDetached(), parent); }

    Transform& GetTransform() const { return static_cast<Transform&>(*_components.front()); }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Destroys the object and its descendants at the end of the frame. Until then it still counts as a child.
    void Destroy();
    void Destroy(float afterSeconds);
    void DestroyImmediate();

    template <class T>
    Ref<T> AddComponent() {
        const auto component = std::make_shared<T>();
        AddComponent(component);
        return component.get();
    }
    /// Takes a component whose fields were set beforehand, so that its Awake sees them.
    void AddComponent(std::shared_ptr<Component> component);

    /// The transform comes first.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    /// T may be a base class or an interface. Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// Searches this object, then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = GetComponent<T>();
        for (const auto& child : GetTransform().ChildObjects()) {
            if (found) break;
            if (includeInactive || child->_isActiveSelf) found = child->GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, includeInactive);
        return found;
    }

    /// Searches this object, then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        const Transform* parent = GetTransform().Parent();
        return found || !parent ? found : parent->GetObject().GetComponentInParent<T>();
    }

    std::string name;
    std::string tag;
    /// From 0 to 31: the bit by which ray casts select the object.
    int layer = 0;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* typed = dynamic_cast<T*>(component.get())) found.emplace_back(typed);
        }
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        AppendComponents(found);
        for (const auto& child : GetTransform().ChildObjects()) {
            if (includeInactive || child->_isActiveSelf) child->AppendComponentsInChildren(found, includeInactive);
        }
    }

    /// The hidden root of its scene, or the top of its detached tree.
    GameObject& Top();
    void RefreshActivity();
    void PropagateActivity(std::vector<std::shared_ptr<Component>>& affected);
    void RemoveComponent(Component& component);
    void TearDown();
    void MarkSubtreeDestroyed();

    std::vector<std::shared_ptr<Component>> _components;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isSceneRoot = false;
    bool _isDying = false;
};

}  // namespace hx
