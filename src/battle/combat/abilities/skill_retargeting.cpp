/*
 * Replaces a flow's targets with ones found anew on the battlefield. The kind of selection decides
 * which camp is scanned and how the living candidates are thinned out: at random, by distance or
 * not at all. RelocateActionFlow makes that choice once, queues a copy of the flow for each target
 * and lets RelocateSpecialEntity have the last word on each copy. The ability and the lookups are
 * held by reference, so both must outlive the object.
 */
#include "battle/combat/abilities/skill_retargeting.h"

#include <algorithm>

#include "battle/data/battle_random.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/battle_party.h"
#include "battle/data/records/skills/ability_component.h"
#include "config/battle/skill_template.h"
#include "engine/core/error.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {

TargetList SkillRetargeting::RelocateActionFlowTargets(const ActionFlow& flow) const {
    using enum SkillTargetSelectType;
    const SkillTargetSelectType kind = _ability.skillTemplateData().TargetSelectData().SkillTargetSelectType;
    const UnitCampType enemyCamp = UnitCamp::GetEnemyCamp(flow.ownerCampType);
    switch (kind) {
        case RandomFriend: return PickAtRandom(Candidates(flow.ownerCampType, true));
        case RandomEnemy:
        case RandomEnemyDirTargetIsSelf:
        case RandomEnemyMarkSpecialTargetIsSelf:
        case RandomEnemyPositionTargetIsSelf: return PickAtRandom(Candidates(enemyCamp, true));
        case FarthestEnemy: return PickFarthest(Candidates(enemyCamp, true));
        // Takes the whole camp: MultiTargetCount is not applied, and units that cannot be targeted
        // are let in too.
        case AllFriend: return Candidates(flow.ownerCampType, false);
        // No scan is made, so neither the alive check nor the configured condition bits apply to
        // this pick.
        case Player: return {_lookup.world->Singleton<BattleParty>().player};
        default: throw hx::Error("尚不支持的索敌方式 id: {0}, skillTargetType: {1}", _ability.skillUniqueId, kind);
    }
}

void SkillRetargeting::RelocateActionFlow(const ActionFlow& flow, ActionFlowComponent& queue) const {
    const TargetList targets = RelocateActionFlowTargets(flow);
    const Vec3 ownerPosition = _lookup.transformLookup[_ability.ownerEntity].position;
    // Only a hint: a queue that already holds flows may still reallocate in the loop, so `copy`
    // must not be used past its own iteration.
    queue.actionFlows.reserve(targets.size());
    for (const Entity target : targets) {
        ActionFlow& copy = queue.actionFlows.emplace_back(flow);
        copy.targetEntity = target;
        // A target without a transform is still queued, with the position, direction and rotation
        // of the original flow.
        if (const LocalTransform* place = _lookup.transformLookup.TryGet(target)) {
            // These flows point from the target back at the caster, unlike all others.
            copy.targetPosition = place->position;
            copy.targetDir = ECSHelper::Direction(place->position, ownerPosition);
            copy.effectRotation = ECSHelper::GetRotationByDir(copy.targetDir);
        }
        // Has to come after the general fields are set, because the special selections overwrite
        // targetEntity and some of them the position or direction.
        RelocateSpecialEntity(copy, targets);
    }
}

void SkillRetargeting::RelocateSpecialEntity(ActionFlow& flow, const TargetList& targets) const {
    const Entity owner = _ability.ownerEntity;
    const Entity first = targets.front();
    switch (_ability.skillTemplateData().TargetSelectData().SkillTargetSelectType) {
        case SkillTargetSelectType::RandomEnemyPositionTargetIsSelf:
            flow.targetPosition = _lookup.transformLookup[first].position;
            flow.targetEntity = owner;
            break;
        case SkillTargetSelectType::RandomEnemyMarkSpecialTargetIsSelf:
            flow.specialEntity = first;
            flow.targetEntity = owner;
            break;
        case SkillTargetSelectType::RandomEnemyDirTargetIsSelf:
            flow.targetDir =
                ECSHelper::Direction(_lookup.transformLookup[owner].position, _lookup.transformLookup[first].position);
            flow.targetEntity = owner;
            break;
        default:
            if (targets.size() == 1) flow.targetEntity = first;
    }
}

TargetList SkillRetargeting::Candidates(UnitCampType camp, bool requireCanBeTarget) const {
    // The filter stays Friend for both sides; targetCampType alone tells whose units are wanted.
    EntitySearcher::GetAliveEntitiesWithCamp search{
        .lookup = _lookup,
        .filterType = CollisionFilterType::Friend,
        .targetCampType = camp,
        .requireCanBeTarget = requireCanBeTarget,
        .selectConditionBit = _ability.skillTemplateData().TargetSelectData().selectConditionBit};
    _lookup.world->Singleton<SpatialPartition>().Scan(search);
    return search.targets;
}

TargetList SkillRetargeting::PickAtRandom(TargetList candidates) const {
    TargetList picked;
    // Each pick leaves the pool, so no candidate is drawn twice. With a count of 3 and two
    // candidates, the result is those two in random order; an empty pool draws nothing from the
    // generator.
    while (!candidates.empty() && NeedsMore(picked)) {
        const int index = BattleRandom(*_lookup.world).Next(0, static_cast<int>(candidates.size()));
        picked.push_back(candidates[index]);
        candidates.RemoveAt(index);
    }
    return picked;
}

TargetList SkillRetargeting::PickFarthest(TargetList candidates) const {
    const Vec3 ownerPosition = _lookup.transformLookup[_ability.ownerEntity].position;
    // Picks come off the back, so the comparer has to put the nearest first. The sort is stable:
    // of two equally distant units, the one the scan found later is picked first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     EntitySearcher::DistanceComparer{_lookup.transformLookup, ownerPosition});
    TargetList picked;
    while (!candidates.empty() && NeedsMore(picked)) {
        picked.push_back(candidates.back());
        candidates.pop_back();
    }
    return picked;
}

bool SkillRetargeting::NeedsMore(const TargetList& picked) const {
    // A configured count of 0 or less still means one target. std::ssize keeps the comparison
    // signed.
    return std::ssize(picked) < std::max(_ability.skillTemplateData().TargetSelectData().MultiTargetCount, 1);
}

}  // namespace hx
