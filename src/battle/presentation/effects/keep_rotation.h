#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Holds a part of a bullet in one orientation, however the bullet turns.
class BulletKeepRotation final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("rotationKeep", _rotationKeep); }

private:
    void LateUpdate() override { GetTransform().SetRotation(_rotationKeep); }

    Quat _rotationKeep = QUAT_IDENTITY;
};

/// Keeps a widget upright on a parent that turns.
class UIWidgetKeepRotation final : public Behaviour {
private:
    void LateUpdate() override { GetTransform().SetRotation(QUAT_IDENTITY); }
};

}  // namespace hx
