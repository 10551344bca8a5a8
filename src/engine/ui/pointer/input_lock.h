#pragma once

namespace hx {

class GameObject;

/// Lets a component make its object, and all below it, swallow presses, clicks, drags, drops and the wheel.
/// They look as before, and still shield what lies beneath them.
struct IInputLock {
    virtual ~IInputLock() = default;
    virtual bool LocksInput() const = 0;
};

/// Whether a lock on the object or above it is shut.
bool IsInputLocked(const GameObject& object);

}  // namespace hx
