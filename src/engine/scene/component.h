#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace hx {

class GameObject;
class Transform;

/// A part of a game object, which owns it. A plain component is data; one that acts is a Behaviour.
class Component : public Object {
public:
    /// Lists what a template can set and a clone copies. An override calls its base first.
    virtual void Describe(Fields& /*fields*/) {}

    /// These three throw once the component is destroyed.
    GameObject& GetObject() const {
        if (!_object) ThrowWithoutObject();
        return *_object;
    }
    Transform& GetTransform() const {
        if (!_object) ThrowWithoutObject();
        return *_transform;
    }
    const std::string& Name() const;

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    void DestroyImmediate();

private:
    friend class GameObject;
    using Object::MarkDestroyed;

    /// Called whenever the object may have been activated or deactivated.
    virtual void RefreshActivity() {}
    /// Called once before the destruction, while every reference still holds.
    virtual void TearDown() {}

    [[noreturn]] void ThrowWithoutObject() const;

    GameObject* _object = nullptr;
    /// The object's, kept here because nearly every rule that moves something asks for it.
    Transform* _transform = nullptr;
    bool _isDying = false;
};

}  // namespace hx
