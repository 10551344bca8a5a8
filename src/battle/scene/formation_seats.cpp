/*
 * Hands out the free places from the front of a sorted list, so that inner rings fill before outer
 * ones, and erases each place as it is given.
 */
#include "battle/scene/formation_seats.h"

#include <algorithm>

namespace hx {

// The result of the lookup is dereferenced, so the table must hold each index that can be
// returned, (0, 0) included.
Vec2 FormationSeats::PopNextFormationGridPosOffset(bool isMeleeAttack) {
    return BattleDefine::FindFormationGridPos(PopNextFormationGrid(isMeleeAttack))->position;
}

Int2 FormationSeats::PopNextFormationGrid(bool isMeleeAttack) {
    // Places are never given back, so a long fight of summoners uses them up.
    if (formationGridPoses.empty()) return {0, 0};

    const FormationGridType wanted = isMeleeAttack ? FormationGridType::MeleeAttack : FormationGridType::RangedAttack;
    const int ring = formationGridPoses.front().gridIndex.x;
    Int2 chosen = formationGridPoses.front().gridIndex;
    for (const FormationGridPosData& place : formationGridPoses) {
        if (place.gridIndex.x != ring) break;
        // An exact match ends the search, while a neutral place is only kept in reserve. For a
        // melee unit and a ring of ranged, neutral, melee, the choice moves through all three and
        // ends on melee.
        if (place.gridType == wanted || place.gridType == FormationGridType::NoMatter) chosen = place.gridIndex;
        if (place.gridType == wanted) break;
    }
    ConsumeFormationGrid(chosen);
    return chosen;
}

void FormationSeats::ConsumeFormationGrid(Int2 gridIndex) {
    std::erase_if(formationGridPoses,
                  [gridIndex](const FormationGridPosData& place) { return place.gridIndex == gridIndex; });
}

}  // namespace hx
