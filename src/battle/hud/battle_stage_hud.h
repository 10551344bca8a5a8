#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace hx {

struct BattleResult;

/// The day's stage as the HUD and its popups see it: the fight's result, the level-up popups and the ways out of a
/// fight that the HUD's buttons take. Its event bus and assets are the stage's, which the world links beside it.
class BattleStageHud {
public:
    /// Empty outside the battle scene.
    static Ref<BattleStageHud> Current();

    virtual ~BattleStageHud() = default;

    /// Made for the hero as the fight starts, and replaced by the settlement's.
    virtual const BattleResult& Result() const = 0;
    /// Shows, over the hero, the attack and HP that the level brings.
    virtual void PlayLevelUpAttribute(int toLevel) = 0;
    /// Closes the HUD and the formation screen.
    virtual Task<> DisposeBattleInfoUI() = 0;
    /// Clears the field of the lineup and of every entity.
    virtual void CleanEcs() = 0;
};

/// The battle world's handle on the current stage's HUD face.
struct BattleStageHudLink {
    Ref<BattleStageHud> hud;
};

}  // namespace hx
