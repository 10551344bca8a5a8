#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Keeps its object at an offset from another.
class PositionFollower final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields("target", target)("offset", offset)("keepWorldRotation", keepWorldRotation);
    }

    /// Makes the present arrangement the one to keep.
    void GetOffset() { offset = GetTransform().Position() - target->Position(); }

    Ref<Transform> target;
    Vec3 offset = VEC_ZERO;
    /// Holds the rotation that the object was created with, however its parent turns.
    bool keepWorldRotation = false;

protected:
    void Awake() override { _rotation = GetTransform().Rotation(); }
    void LateUpdate() override;

private:
    Quat _rotation = QUAT_IDENTITY;
};

}  // namespace hx
