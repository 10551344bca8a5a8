#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Spins an ornament of a bullet by the battle's clock.
class BulletPendant final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool autoRotate = false;
    /// Degrees in a second.
    float rotateSpeed = 1;

private:
    void Update() override;
};

}  // namespace hx
