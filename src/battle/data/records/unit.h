#pragma once

#include <cstdint>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/journey/drop_item_data.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace hx {

/// Carried by every spawned unit, bullet, buff visual, effect, drop and damage number.
struct Unit {
    /// Unique within a fight.
    std::int64_t instId = 0;
};

/// Who a unit is outside the fight, and who brought it in.
struct UnitUidComponent {
    /// The card's id for the player's units.
    std::int64_t uid = 0;
    std::int64_t summonFromInstId = 0;
    Entity summonFromEntity;
    bool isNewRescue = false;
    bool isDebugAddCharacter = false;

    bool isSummon() const { return summonFromInstId != 0; }
};

struct UnitSummonTagComponent {};

/// Blue is the player's side.
enum class UnitCampType { Blue, Red };

struct UnitCamp {
    UnitCampType camp = UnitCampType::Blue;

    UnitCampType GetEnemyCamp() const { return GetEnemyCamp(camp); }
    static UnitCampType GetEnemyCamp(UnitCampType campType) {
        return campType == UnitCampType::Red ? UnitCampType::Blue : UnitCampType::Red;
    }

    /// `isPlayer` tells whether the other unit is the hero. Throws for an unknown filter.
    static bool IsTargetCampWithFilter(UnitCampType selfCampType, UnitCampType otherCampType,
                                       CollisionFilterType filterType, bool isPlayer);
};

enum class UnitBrainState : std::uint8_t {
    Idle,
    Move,
    Follow,
    Attack,
    Dead,
    BuffAnimState,
    Settlement,
    Born,
    Rescue,
    RunAway
};

/// The state of a unit's behaviour machine. Several passes read it for every unit in every frame, so it is kept small.
class UnitBrain {
public:
    UnitBrainState State() const { return _State; }
    UnitBrainState LastState() const { return _LastState; }

    /// Restarts `stateTime`, even when the state stays the same.
    void SetState(UnitBrainState state) {
        _LastState = _State;
        _State = state;
        stateTime = 0;
    }

    float stateTime = 0;

private:
    UnitBrainState _LastState = UnitBrainState::Idle;
    UnitBrainState _State = UnitBrainState::Idle;
};

/// Carried by a unit from the moment it dies.
struct UnitDeath {
    bool isFirstDeath = true;
    float deadTime = 0;
    /// Rolled at the death, and scattered later.
    std::vector<DropItemData> dropDatas;
};

/// The move command of a friendly unit.
struct CommandComponent {
    Vec3 targetPos{0};
    /// A command arrived in this frame.
    bool hasNewInput = false;
    /// Where the unit walks, relative to the hero.
    Vec3 bornOffset{0};

    void SetDestination(Vec3 pos) {
        targetPos = pos;
        hasNewInput = true;
    }
    void ClearInput() { hasNewInput = false; }
};

}  // namespace hx
