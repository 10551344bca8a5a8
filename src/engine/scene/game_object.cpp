/*
 * Builds, clones, activates and destroys trees of game objects. Children hang from the transforms,
 * and an object's transform is its first component, which the loops that skip index 0 rely on.
 * Activity flows down from a scene's root: all flags of a subtree are set first, then the affected
 * components are told. Destruction keeps one order: bury the object, tear it down while references
 * still hold, detach it, and mark the whole subtree destroyed.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/waits.h"

namespace hx {
namespace {

/// Copies a subtree in two passes, since a field may refer to an object that comes later.
class Cloner {
public:
    std::shared_ptr<GameObject> Clone(const GameObject& original) {
        std::shared_ptr<GameObject> copy = CopyStructure(original);
        // All are copied before any reference is redirected, and a template's tree is small: a sorted list is quicker
        // to make and to search than a hash table.
        std::ranges::sort(_copies, {}, &Copy::original);
        const std::function<Object*(Object*)> redirect = [this](Object* target) {
            const auto found = std::ranges::lower_bound(_copies, target, {}, &Copy::original);
            // A reference to something within the subtree moves to its copy. One to an object
            // outside it, or to null, stays as it is.
            return found != _copies.end() && found->original == target ? found->copy : target;
        };
        for (const auto& [to, from] : _components) CopyField(Field::Of(*to), Field::Of(*from), redirect);
        return copy;
    }

private:
    std::shared_ptr<GameObject> CopyStructure(const GameObject& original) {
        const auto transform = std::static_pointer_cast<Transform>(MakeTwin(original.GetTransform()));
        std::shared_ptr<GameObject> copy = GameObject::CreateDetached(original.name, transform);
        _copies.push_back({&original, copy.get()});
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->SetActive(original.IsActiveSelf());

        // The transform was copied above, as CreateDetached needs it at once.
        for (const auto& component : std::span(original.Components()).subspan(1)) {
            const std::shared_ptr<Component> twin = MakeTwin(*component);
            copy->AddComponent(twin);
            if (const auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                // The twin is made from the original's own class, so it is a Behaviour too and the
                // static cast holds.
                static_cast<Behaviour&>(*twin).SetEnabled(behaviour->IsEnabled());
            }
        }
        for (const auto& child : original.GetTransform().ChildObjects()) {
            GameObject::Place(CopyStructure(*child), transform.get());
        }
        return copy;
    }

    std::shared_ptr<Component> MakeTwin(Component& original) {
        // typeid of a reference gives the class of the actual object, not Component. A class that
        // is not registered throws here.
        std::shared_ptr<Component> twin = ComponentRegistry::Create(typeid(original));
        _copies.push_back({&original, twin.get()});
        _components.emplace_back(twin.get(), &original);
        return twin;
    }

    struct Copy {
        const Object* original;
        Object* copy;
    };

    std::vector<Copy> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

// The reference is taken by value, so the coroutine keeps its own, and can tell after the wait
// whether the object still exists.
Task<> DestroyLater(Ref<GameObject> object, float seconds) {
    co_await Wait(seconds);
    if (object) object->Destroy();
}

}  // namespace

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name, std::shared_ptr<Transform> transform) {
    auto object = std::make_shared<GameObject>(std::move(name));
    // Has to be the first component added, since index 0 is taken for the transform.
    object->AddComponent(std::move(transform));
    return object;
}

Ref<GameObject> GameObject::Place(const std::shared_ptr<GameObject>& object, const Ref<Transform>& parent) {
    // Without a parent, the object goes under the root of the active scene.
    Transform& holder = parent ? *parent : SceneManager::Instance().ActiveScene().Root();
    if (holder.IsDestroyed()) throw Error("No scene is left for {0}", object->name);
    object->GetTransform().AttachTo(holder);
    // After attaching, because the new activity is worked out from the parent's.
    object->RefreshActivity();
    return object.get();
}

GameObject::~GameObject() {
    // A task may keep a component in memory, and with a transform its children.
    for (const auto& child : GetTransform().ChildObjects()) child->GetTransform()._parent = nullptr;
    GetTransform()._children.clear();
    for (const auto& component : _components) {
        // A component that outlives its object then throws in GetObject instead of following a
        // dangling pointer.
        component->_object = nullptr;
        component->_transform = nullptr;
    }
}

std::shared_ptr<GameObject> GameObject::CloneDetached() const { return Cloner().Clone(*this); }

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive) return;
    if (Transform* parent = GetTransform()._parent) parent->OnChildrenChanged();
    // Under an inactive parent only the object's own flag changes; the activity in the hierarchy
    // stays false and no component is told.
    RefreshActivity();
}

void GameObject::Destroy() {
    Engine::Current().AtFrameEnd([self = Ref<GameObject>(this)] {
        if (self) self->DestroyImmediate();
    });
}

void GameObject::Destroy(float afterSeconds) {
    // Zero or a negative time means the end of this frame.
    if (afterSeconds > 0) {
        DestroyLater(this, afterSeconds);
    } else {
        Destroy();
    }
}

void GameObject::DestroyImmediate() {
    // Stops a hook that destroys the same object again while it is being torn down.
    if (_isDying) return;
    // Detaching may let go of the last owner, and the lines after it still use this object.
    Engine::Current().Bury(shared_from_this());
    TearDown();
    if (IsDestroyed()) return;  // one of the hooks destroyed an ancestor
    GetTransform().Detach();
    MarkSubtreeDestroyed();
}

void GameObject::AddComponent(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw Error("Cannot add a component to the destroyed object {0}", name);
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._transform = &GetTransform();
    // A component added to an active object learns of it at once.
    added.RefreshActivity();
}

GameObject& GameObject::Top() {
    const Transform* parent = GetTransform()._parent;
    return parent ? parent->GetObject().Top() : *this;
}

void GameObject::RefreshActivity() {
    // Every flag is set before the first hook runs, so each hook sees the whole subtree in its new state.
    std::vector<std::shared_ptr<Component>> affected;
    PropagateActivity(affected);
    for (const auto& component : affected) {
        // A hook may have destroyed a component further down the list. The list shares ownership,
        // so the check itself can still be made.
        if (!component->IsDestroyed()) component->RefreshActivity();
    }
}

void GameObject::PropagateActivity(std::vector<std::shared_ptr<Component>>& affected) {
    if (IsDestroyed()) return;
    const Transform* parent = GetTransform()._parent;
    // A tree that hangs from no scene is inactive, whatever its own flags say.
    const bool isParentActive = parent ? parent->GetObject()._isActiveInHierarchy : _isSceneRoot;
    const bool isActive = isParentActive && _isActiveSelf && !_isDying;
    // The activity of the children depends on this flag, so if it stays the same, the whole branch
    // can be left out.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;

    // Parents come before their children in the list, and so do their hooks. The transform is left
    // out.
    affected.insert(affected.end(), _components.begin() + 1, _components.end());
    for (const auto& child : GetTransform().ChildObjects()) child->PropagateActivity(affected);
}

void GameObject::RemoveComponent(Component& component) {
    if (&component == &GetTransform()) throw Error("{0} cannot lose its transform", name);
    // A second removal, such as one from the component's own TearDown, ends here.
    if (std::exchange(component._isDying, true)) return;
    Engine::Current().Bury(component.shared_from_this());
    // Runs before the marking, while references to the component and its way to the object still
    // work.
    component.TearDown();
    component.MarkDestroyed();
    component._object = nullptr;
    component._transform = nullptr;
    std::erase_if(_components, [&](const auto& other) { return other.get() == &component; });
}

void GameObject::TearDown() {
    if (std::exchange(_isDying, true)) return;
    // With the dying flag set, this switches the whole subtree off, so components hear of the
    // deactivation before their TearDown.
    RefreshActivity();
    // Copies, because the hooks may change both lists.
    for (const auto& component : std::vector(_components)) {
        // The flag is shared with RemoveComponent, so a component that a hook has removed is not
        // torn down twice.
        if (!std::exchange(component->_isDying, true)) component->TearDown();
    }
    for (const auto& child : std::vector(GetTransform().ChildObjects())) {
        // A child that a hook has moved to another parent is spared.
        if (child->GetTransform()._parent == &GetTransform()) child->TearDown();
    }
}

void GameObject::MarkSubtreeDestroyed() {
    // The children go first, while this object's transform can still be reached through its
    // components.
    for (const auto& child : GetTransform().ChildObjects()) child->MarkSubtreeDestroyed();
    for (const auto& component : _components) {
        component->MarkDestroyed();
        component->_object = nullptr;
        component->_transform = nullptr;
    }
    GetTransform()._parent = nullptr;
    // Set here too, for an object that joined the subtree during the teardown and did not pass
    // through TearDown.
    _isDying = true;
    MarkDestroyed();
}

}  // namespace hx
