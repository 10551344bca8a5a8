#pragma once

#include "engine/core/ref.h"
#include "engine/ecs/world.h"

namespace hx {

class BattleCameraController;

/// The day's stage as the bodies, the scenery and the HUD's controls see it: the camera rig that watches the field.
class BattleStageCamera {
public:
    /// Empty outside the battle scene.
    static Ref<BattleStageCamera> Current();
    /// The camera that the world links; empty outside the battle scene.
    static Ref<BattleStageCamera> Of(const World& world);

    virtual ~BattleStageCamera() = default;

    /// Empty while the scene has none.
    virtual Ref<BattleCameraController> CameraRig() const = 0;
};

/// The battle world's handle on the current stage's camera.
struct BattleStageCameraLink {
    Ref<BattleStageCamera> camera;
};

inline Ref<BattleStageCamera> BattleStageCamera::Of(const World& world) {
    return world.Held<BattleStageCameraLink>().camera;
}

}  // namespace hx
