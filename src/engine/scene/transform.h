#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hx {

/// An object's place: in the tree of its scene, where it owns its children, and in space, relative to its parent.
class Transform : public Component {
public:
    void Describe(Fields& fields) override;

    virtual Vec3 LocalPosition() const { return _position; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return hx::EulerAngles(_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return {LocalToWorld()[3]}; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return hx::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// The product of the scales up to the root.
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotate(Rotation(), VEC_FORWARD); }
    Vec3 Right() const { return Rotate(Rotation(), VEC_RIGHT); }
    Vec3 Up() const { return Rotate(Rotation(), VEC_UP); }

    const Mat4& LocalToWorld() const;
    /// Grows whenever this transform's place in the world goes out of date, so that what was made from LocalToWorld
    /// is known to hold while the count stays. A reference, so that a walk over many transforms can fetch ahead.
    const uint32_t& Moves() const { return _moves; }
    Vec3 TransformPoint(Vec3 local) const { return hx::TransformPoint(LocalToWorld(), local); }
    /// An axis that is scaled to 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null for a root object. Like the other pointers and references here, not for storing: store a Ref.
    Transform* Parent() const;
    /// Makes this the last child; null makes it a root of its scene. An object that is being destroyed stays put.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    /// Also true of the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Transform& GetChild(int index) const;
    /// A copy, so the tree may change during a walk.
    std::vector<Ref<Transform>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::shared_ptr<GameObject>>& ChildObjects() const { return _children; }
    /// Follows the names of children, as in "Body/Head".
    Ref<Transform> Find(std::string_view path) const;
    /// The nearest descendant of that name, active or not.
    Ref<Transform> FindDescendant(std::string_view name) const;
    /// The names from the root down, as in "Hero/Body/Head".
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

protected:
    /// Tells this transform and those below it that their place in the world is out of date.
    void MarkMoved();

    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among the others, or was activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;

    void AttachTo(Transform& parent);
    /// Returns the ownership that the parent had.
    std::shared_ptr<GameObject> Detach();

    Vec3 _position = VEC_ZERO;
    Quat _rotation = QUAT_IDENTITY;
    Vec3 _scale = VEC_ONE;
    mutable Mat4 _localToWorld{1};
    mutable bool _isMoved = true;
    uint32_t _moves = 0;
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    /// The children's transforms, in no particular order, for a move to reach without stepping through each child
    /// object and its list of components.
    std::vector<Transform*> _childTransforms;
};

}  // namespace hx
