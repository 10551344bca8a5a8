/*
 * Puts off a component's removal to the frame's end, and leaves the removal itself to the owning
 * object.
 */
#include "engine/scene/component.h"

#include "engine/core/text_utils.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace hx {

void Component::ThrowWithoutObject() const {
    throw Error("This {0} has no object: it is destroyed, or still being made", TypeName(typeid(*this)));
}

const std::string& Component::Name() const { return GetObject().name; }

void Component::Destroy() {
    // A reference, since the component may be destroyed before the action runs, for example by an
    // earlier Destroy in the same frame.
    Engine::Current().AtFrameEnd([self = Ref<Component>(this)] {
        if (self) self->DestroyImmediate();
    });
}

void Component::DestroyImmediate() {
    if (_object) _object->RemoveComponent(*this);
}

}  // namespace hx
