#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The rig that carries the battle's camera.
class BattleCameraController final : public Behaviour {
public:
    /// Eases the view out to that size. It never narrows.
    void UpdateViewSize(float size);
};

}  // namespace hx
