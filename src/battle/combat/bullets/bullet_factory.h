#pragma once

#include <cstdint>

#include "battle/base/battle_enums.h"
#include "battle/data/component_lookup_container.h"
#include "engine/core/math.h"

namespace hx {

struct ActionFlow;
struct ExecutionCreateBulletTemplateData;

/// Where a bullet comes from, when not straight from a skill.
struct ExtraBulletData {
    /// An effect made it: one that stays starts at `startPosition`, and a split flow keeps its own move type.
    bool isCreateByAction = false;
    Vec3 startPosition{0};

    /// The bullet that left it behind at `startPosition`; it inherits that one's hit memory.
    std::int64_t createFromBulletId = 0;
};

constexpr bool IsHoming(CollisionMoveType moveType) {
    return moveType == CollisionMoveType::TargetFly || moveType == CollisionMoveType::TargetFollow;
}

/// Requests a bullet that carries a copy of `flow`; it moves from the next frame on. Aiming it, or mounting a skill on
/// it, changes `flow` too. Throws for a row that the rules do not support, and creates nothing then.
Entity CreateBullet(const ComponentLookupContainer& lookup, ActionFlow& flow,
                    const ExecutionCreateBulletTemplateData& row, const ExtraBulletData& extra = {});

/// Extends a bullet's chain to a unit, unless that is gone.
void AddChainNode(const ComponentLookupContainer& lookup, Entity chain, Entity unit);

/// The entity's own position when it has no bones.
Vec3 GetTargetMuzzlePosition(const ComponentLookupContainer& lookup, Entity unit);

}  // namespace hx
