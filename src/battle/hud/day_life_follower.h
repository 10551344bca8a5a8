#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Keeps the clear circle of the night on its object.
class DayLifeFollower final : public Behaviour {
private:
    void LateUpdate() override;
};

}  // namespace hx
