#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The rig that carries the battle's camera.
class BattleCameraController final : public Behaviour {
public:
    /// Eases the view out to that size. It never narrows.
    void UpdateViewSize(float size);
    void UpdateFollow();
    void UpdateViewInfo();

    /// The ground under two corners of the screen.
    Vec3 viewPointBottomLeft{};
    Vec3 viewPointTopRight{};
};

}  // namespace hx
