#pragma once

namespace hx {

/// One skill of a unit, at a level.
struct BattleSkillData {
    int skillUniqueId = 0;
    int level = 0;

    bool operator==(const BattleSkillData&) const = default;
};

}  // namespace hx
