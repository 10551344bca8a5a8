/*
 * Each frame, unless the battle's state is None, copies onto a follower either its target's own
 * position or that of one of its bones. Targets are read through the lookup container that
 * OnCreate builds.
 */
#include "battle/presentation/upkeep/position_follow_system.h"

#include "battle/data/records/battle_phase.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/presentation/bone_position_reader_system.h"
#include "engine/ecs/local_transform.h"

namespace hx {

void PositionFollowSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().stateType == BattleStateType::None) return;
    GetWorld().Each<PositionFollowComponent, LocalTransform>(
        [this](Entity, const PositionFollowComponent& follow, LocalTransform& transform) {
            const LocalTransform* target = _lookup.transformLookup.TryGet(follow.targetEntity);
            if (!target) return;
            // This mode takes the position alone. followRotation counts only in the bone mode
            // below, where it turns the follower with the bone as well.
            if (follow.followMode == PositionFollowComponent::FollowMode::EntityPosition) {
                transform.position = target->position;
                return;
            }
            using Bones = BonePositionReaderSystem;
            transform.position = Bones::GetTargetBoneWorldPosition(_lookup, follow.targetEntity, follow.boneType);
            if (follow.followRotation) {
                transform.rotation = Bones::GetTargetBoneWorldRotation(_lookup, follow.targetEntity, follow.boneType);
            }
        });
}

}  // namespace hx
