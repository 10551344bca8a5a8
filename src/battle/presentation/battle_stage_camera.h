#pragma once

#include "battle/data/battle_stage.h"
#include "engine/ecs/world.h"

namespace hx {

class BattleCameraController;

/// The day's stage as the bodies and the scenery see it: the rules' view, and the camera rig that watches the field.
class BattleStageCamera : public BattleStage {
public:
    /// Empty outside the battle scene.
    static Ref<BattleStageCamera> Current();
    /// The stage that the world links; empty outside the battle scene.
    static Ref<BattleStageCamera> Of(const World& world) {
        return world.Held<BattleStageLink>().stage.As<BattleStageCamera>();
    }

    /// Empty while the scene has none.
    virtual Ref<BattleCameraController> CameraRig() const = 0;
};

}  // namespace hx
