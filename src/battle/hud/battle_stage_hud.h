#pragma once

#include "battle/presentation/battle_stage_camera.h"
#include "engine/core/task.h"

namespace hx {

/// The day's stage as the HUD and its popups see it: what the field shows, and the fight's result, the level-up
/// popups and the ways out of a fight that the HUD's buttons take.
class BattleStageHud : public BattleStageCamera {
public:
    /// Empty outside the battle scene.
    static Ref<BattleStageHud> Current();

    /// Made for the hero as the fight starts, and replaced by the settlement's.
    virtual const BattleResult& Result() const = 0;
    /// Shows, over the hero, the attack and HP that the level brings.
    virtual void PlayLevelUpAttribute(int toLevel) = 0;
    /// Closes the HUD and the formation screen.
    virtual Task<> DisposeBattleInfoUI() = 0;
    /// Clears the field of the lineup and of every entity.
    virtual void CleanEcs() = 0;
};

}  // namespace hx
