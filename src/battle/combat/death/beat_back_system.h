#pragma once

#include "engine/core/math.h"
#include "engine/ecs/system.h"

namespace hx {

/// A body sliding from the blow that killed it.
struct BeatBackComponent {
    Vec3 currentSpeed{0, 0, 0};

    /// Taken off the speed every second.
    Vec3 attenuationSpeed{0, 0, 0};

    /// A pull, which ends at `centerPos`.
    bool moveToCenter = false;
    Vec3 centerPos{0, 0, 0};
};

/// Slides knocked-back bodies until they stop.
class BeatBackSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx
