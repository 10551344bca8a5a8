#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/life_table.h"

namespace hx {

/// Something that can be destroyed while handles to it remain. It is always held by a std::shared_ptr, whose memory
/// may outlast the destruction: IsDestroyed tells the two apart.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() : _life(ObjectLives().Begin()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    bool IsDestroyed() const { return !_life.IsLive(); }

protected:
    /// From now on every Ref to this object tests false.
    void MarkDestroyed() {
        if (_life.IsLive()) ObjectLives().End(_life);
    }

private:
    template <class>
    friend class Ref;

    LifeTable::Life _life;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(bool wasSet, const char* context);
}

/// A weak handle to an Object, or to an interface that an Object implements.
/// It tests false once the target is destroyed, and throws when followed then.
///
/// It holds the target and its object's life, so a copy costs three words and a test reads the life's slot alone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? AsObject(*target)._life : LifeTable::Life()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    /// A handle to a part of an object, such as a member that gives a view of it: it lives and dies with the object.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& part, const Object& owner) : _target(&part), _life(owner._life) {}

    explicit operator bool() const { return _life.IsLive(); }
    /// Tells a handle whose target was destroyed from one that never had any.
    bool WasSet() const { return _life.generation != 0; }

    /// Null when empty or destroyed. The pointer is good until the end of the frame: do not store it.
    T* Get() const { return *this ? _target : nullptr; }

    T* operator->() const {
        if (!*this) detail::ThrowDeadReference(WasSet(), __PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// Starts to bring what testing and following this handle read into the cache, for a walk that needs it soon. It
    /// reads neither, so it is safe on any handle.
    void Prefetch() const {
        __builtin_prefetch(_life.slot);
        __builtin_prefetch(_target);
    }
    /// The same for a walk that asks only whether the target lives, and fetches the parts of it that it reads itself.
    void PrefetchLife() const { __builtin_prefetch(_life.slot); }
    /// Asks for the line that lies `offset` bytes into the target, without waiting to learn whether it lives: a walk
    /// can ask for the target and its life at once. Nothing is read, so a target that is gone does no harm.
    void PrefetchTarget(size_t offset) const { __builtin_prefetch(reinterpret_cast<const char*>(_target) + offset); }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    /// A handle to a destroyed object equals an empty one.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Object& AsObject(const U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return target;
        } else {
            return dynamic_cast<const Object&>(target);
        }
    }

    T* _target = nullptr;
    LifeTable::Life _life;
};

}  // namespace hx
