#include "engine/scene/transform.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/text_utils.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace hx {
namespace {

/// The counts that OwnMoves hands out, in blocks that never move, and those that transforms gave back as they went.
class OwnMoveCounts {
public:
    /// Never destroyed, as transforms may go after every other static.
    static OwnMoveCounts& Instance() {
        static auto& counts = *new OwnMoveCounts;
        return counts;
    }

    std::atomic<uint32_t>* Take() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) return &_counts.emplace_back(0);
        std::atomic<uint32_t>* count = _free.back();
        _free.pop_back();
        return count;
    }

    /// A count keeps its value, so that nobody who read it before sees it go back.
    void Give(std::atomic<uint32_t>* count) {
        const std::scoped_lock lock(_mutex);
        _free.push_back(count);
    }

private:
    std::mutex _mutex;
    std::deque<std::atomic<uint32_t>> _counts;
    std::vector<std::atomic<uint32_t>*> _free;
};

template <class Value>
bool SameBits(const Value& one, const Value& other) {
    return std::memcmp(&one, &other, sizeof(Value)) == 0;
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

/// `parentToWorld * Compose(position, rotation, scale)` by the same operations in the same order, so to the bit, but
/// without making the local matrix: its bottom row is 0, 0, 0, 1, and a product with 1 is what it multiplies.
Mat4 ComposeIn(const Mat4& parentToWorld, Vec3 position, Quat rotation, Vec3 scale) {
    // Most transforms are never turned, and the identity's matrix is exactly the identity.
    const glm::mat3 basis = SameBits(rotation, QUAT_IDENTITY) ? glm::mat3(1) : glm::mat3_cast(rotation);
    // The sign of a zero, or a NaN, can come of the translation's product with 0.
    const Vec4 fromZero = parentToWorld[3] * 0.0f;
    Mat4 toWorld;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column = basis[axis] * scale[axis];
        toWorld[axis] =
            parentToWorld[0] * column.x + parentToWorld[1] * column.y + parentToWorld[2] * column.z + fromZero;
    }
    toWorld[3] = parentToWorld[0] * position.x + parentToWorld[1] * position.y + parentToWorld[2] * position.z +
                 parentToWorld[3];
    return toWorld;
}

}  // namespace

REGISTER_COMPONENT(Transform);

Transform::~Transform() {
    if (_ownMoves) OwnMoveCounts::Instance().Give(_ownMoves);
}

const std::atomic<uint32_t>& Transform::OwnMoves() const {
    if (!_ownMoves) _ownMoves = OwnMoveCounts::Instance().Take();
    return *_ownMoves;
}

void Transform::Describe(Fields& fields) {
    fields("position", _position)("rotation", _rotation)("scale", _scale);
    MarkMoved();
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    MoveInParent(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    if (const Transform* parent = Parent()) return PlaceInParent(*parent, position, rotation);
    MoveInParent(position);
    SetLocalRotation(rotation);
}

[[gnu::noinline]] void Transform::PlaceInParent(const Transform& parent, const Vec3& position, const Quat& rotation) {
    MoveInParent(parent.InverseTransformPoint(position));
    SetLocalRotation(Inverse(parent.Rotation()) * rotation);
}

Vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }

const Mat4& Transform::Refresh() const {
    const uint64_t now = _allMoves.load(std::memory_order_relaxed);
    // The parent's lines are asked for at once, rather than each when the code before it has had the last.
    if (_parent) _parent->FetchAhead();
    // The count just read serves the parent too, as nothing moves meanwhile.
    const Mat4* parentToWorld =
        _parent ? (_parent->_checkedAt == now ? &_parent->_localToWorld : &_parent->Refresh()) : nullptr;
    if (_computedAt == 0 || (_parent && _parent->_computedAt > _computedAt)) {
        _localToWorld = parentToWorld ? ComposeIn(*parentToWorld, PositionInParent(), _rotation, _scale)
                                      : Compose(PositionInParent(), _rotation, _scale);
        _computedAt = now;
    }
    _checkedAt = now;
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Rotate(Inverse(_rotation), inParent - PositionInParent()), _scale);
}

void Transform::MarkMoved() {
    // No world matrix at or below a transform that is still marked has been found up to date since it was marked.
    if (std::exchange(_computedAt, 0) == 0) return;
    _allMoves.fetch_add(1, std::memory_order_relaxed);
    // Once for each mark is enough: the count's readers ask for the world matrix, which clears the mark, as they see it
    // grow.
    if (_ownMoves) _ownMoves->store(_ownMoves->load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

Transform* Transform::Parent() const { return _parent && !_parent->GetObject()._isSceneRoot ? _parent : nullptr; }

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
    GameObject& object = GetObject();
    Transform& newParent = parent ? *parent : object.Top().GetTransform();
    if (object._isDying || &newParent == _parent) return;
    if (newParent.IsChildOf(*this)) throw Error("{0} cannot become a child of itself", Path());

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    AttachTo(newParent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(DivideOrZero(scale, newParent.LossyScale()));
    }
    object.RefreshActivity();
}

void Transform::AttachTo(Transform& parent) {
    auto object = std::static_pointer_cast<GameObject>(GetObject().shared_from_this());
    Detach();
    _parent = &parent;
    parent._children.push_back(std::move(object));
    MarkMoved();
    OnParentChanged();
    parent.OnChildrenChanged();
}

std::shared_ptr<GameObject> Transform::Detach() {
    if (!_parent) return nullptr;
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::shared_ptr<GameObject> object = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->OnChildrenChanged();
    return object;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{0} has no child {1}", Path(), index);
    return _children[index]->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child->GetTransform());
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    Transform* current = &GetTransform();
    for (const std::string_view name : Split(path, '/')) {
        const auto found = std::ranges::find(current->_children, name, &GameObject::name);
        if (found == current->_children.end()) return nullptr;
        current = &(*found)->GetTransform();
    }
    return current;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    std::vector<const Transform*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->name == name) return child->GetTransform();
            queue.push_back(&child->GetTransform());
        }
    }
    return nullptr;
}

std::string Transform::Path() const {
    const Transform* parent = Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, &GetObject(), [](const auto& sibling) { return sibling.get(); });
    return static_cast<int>(place - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    const int from = SiblingIndex();
    const int to = Clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;

    auto& siblings = _parent->_children;
    std::shared_ptr<GameObject> object = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(object));
    _parent->OnChildrenChanged();
}

}  // namespace hx
