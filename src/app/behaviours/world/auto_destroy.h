#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Destroys its object once that has been active for a while.
class AutoDestroy final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("destroyTime", destroyTime); }

    /// Scaled seconds.
    float destroyTime = 2;

protected:
    void Update() override;

private:
    float _time = 0;
};

}  // namespace hx
