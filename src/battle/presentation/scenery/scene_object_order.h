#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class SpriteRenderer;

/// Sorts a piece of scenery by depth among the battle's units and stands it up to face the camera. It removes itself
/// once that is done, which has to wait for a camera.
class SceneObjectOrder final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// By default, the first one on or below the object.
    Ref<SpriteRenderer> spriteRenderer;

protected:
    void Awake() override { Order(); }
    void Update() override;

private:
    /// False while there is no camera.
    bool Order();
};

}  // namespace hx
