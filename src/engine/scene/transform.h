#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hx {

/// An object's place: in the tree of its scene, where it owns its children, and in space, relative to its parent.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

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
    /// SetPosition and then SetRotation, with one look up the tree for both.
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    /// The product of the scales up to the root.
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotate(Rotation(), VEC_FORWARD); }
    Vec3 Right() const { return Rotate(Rotation(), VEC_RIGHT); }
    Vec3 Up() const { return Rotate(Rotation(), VEC_UP); }

    const Mat4& LocalToWorld() const {
        return _checkedAt == _allMoves.load(std::memory_order_relaxed) ? _localToWorld : Refresh();
    }
    /// Grows whenever this transform's place in the world may have changed, so that what was made from LocalToWorld
    /// is known to hold while the count stays.
    uint64_t Moves() const {
        LocalToWorld();
        return _computedAt;
    }
    /// For a walk that keeps what it made of many world matrices for many frames. The world matrix changes only when
    /// this count grows, or the carrier's Moves(); the count lies apart from the transform, beside the others that were
    /// asked for, so that the walk reads a few lines for all of them instead of a line of each transform. Made on first
    /// use; it lasts as long as the transform.
    const std::atomic<uint32_t>& OwnMoves() const;
    /// The transform whose moves carry this one: the parent, or for a root object the root of its scene, which Parent()
    /// leaves out.
    const Transform* Carrier() const { return _parent; }
    /// Asks the memory for what a move and the question of the world matrix read first, for a walk over transforms that
    /// lie all over the heap. The matrix is left out: asking for it as well was slower, as it crowds out the rest. So
    /// is the first line, which holds the table of virtual functions: a plain transform is moved and placed without it.
    void FetchAhead() const {
        __builtin_prefetch(&_parent);
        __builtin_prefetch(&_scale);
    }
    /// The same through a handle, before its life is known, so that a walk that places transforms need not wait for
    /// the life first.
    static void FetchAhead(const Ref<Transform>& transform);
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
    /// For a subclass whose LocalPosition and SetLocalPosition work out the place from something of its own.
    struct PlacesItself {};
    explicit Transform(PlacesItself) : _placesItself(true) {}

    /// Tells this transform and those below it that their place in the world is out of date.
    void MarkMoved();

    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among the others, or was activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;

    /// SetPositionAndRotation under a parent. Most transforms that are placed so are roots, and their path stays short
    /// without this one's.
    void PlaceInParent(const Transform& parent, const Vec3& position, const Quat& rotation);
    /// Brings the world matrix up to date with this transform and those above it.
    const Mat4& Refresh() const;
    /// LocalPosition and SetLocalPosition, called through the table of virtual functions only for a subclass that
    /// places itself.
    Vec3 PositionInParent() const { return _placesItself ? LocalPosition() : _position; }
    void MoveInParent(Vec3 position) {
        if (_placesItself) return SetLocalPosition(position);
        Transform::SetLocalPosition(position);
    }
    void AttachTo(Transform& parent);
    /// Returns the ownership that the parent had.
    std::shared_ptr<GameObject> Detach();

    /// Counts the moves of all transforms. A move marks only the transform that moved; those below it learn of it when
    /// their world matrix is next asked for, by finding one above them worked out after their own.
    static inline std::atomic<uint64_t> _allMoves = 1;

    // What a move and the question of the world matrix read lie together, ahead of the matrix.
    Transform* _parent = nullptr;
    /// The count of moves when the world matrix was last found up to date.
    mutable uint64_t _checkedAt = 0;
    /// The count of moves when the world matrix was last worked out; 0 once this transform's own place, or its parent,
    /// has changed since.
    mutable uint64_t _computedAt = 0;
    /// Null until OwnMoves is first asked for.
    mutable std::atomic<uint32_t>* _ownMoves = nullptr;
    const bool _placesItself = false;
    Vec3 _position = VEC_ZERO;
    Quat _rotation = QUAT_IDENTITY;
    Vec3 _scale = VEC_ONE;
    mutable Mat4 _localToWorld{1};
    std::vector<std::shared_ptr<GameObject>> _children;
};

// The offset of a field of a class with virtual functions is still a constant, and the only way to find a field of an
// object that may be gone without touching the object.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
inline void Transform::FetchAhead(const Ref<Transform>& transform) {
    transform.PrefetchTarget(offsetof(Transform, _parent));
    transform.PrefetchTarget(offsetof(Transform, _scale));
}
#pragma clang diagnostic pop

}  // namespace hx
