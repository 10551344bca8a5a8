/*
 * Walks from the object up to its root and stops at the first component that reports a shut lock.
 */
#include "engine/ui/pointer/input_lock.h"

#include "engine/scene/game_object.h"

namespace hx {

bool IsInputLocked(const GameObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        for (const Ref<IInputLock>& lock : at->GetObject().GetComponents<IInputLock>()) {
            if (lock->LocksInput()) return true;
        }
    }
    return false;
}

}  // namespace hx
