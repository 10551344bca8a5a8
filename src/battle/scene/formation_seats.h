#pragma once

#include <vector>

#include "battle/base/battle_define.h"

namespace hx {

/// The places around the hero that are still free for the units that join a fight. They are filled once as the fight
/// starts, ring by ring and by index within a ring, and only taken from afterwards.
class FormationSeats {
public:
    /// Every place of the table, free again.
    void Fill() { formationGridPoses = BattleDefine::formationGridPoses; }

    /// The (x, z) offset from the hero of the place that `PopNextFormationGrid` takes.
    Vec2 PopNextFormationGridPosOffset(bool isMeleeAttack);
    /// Takes the innermost free place that suits a melee or a ranged unit, or one that suits either. Once every place
    /// is taken, latecomers keep to the hero's own, (0, 0).
    Int2 PopNextFormationGrid(bool isMeleeAttack);
    void ConsumeFormationGrid(Int2 gridIndex);

    /// The places still free, by ring and then by index.
    std::vector<FormationGridPosData> formationGridPoses;
};

}  // namespace hx
