#include "battle/combat/buffs/buff_system.h"

#include <algorithm>

#include "battle/combat/buffs/buffed_unit.h"
#include "battle/combat/buffs/update_buff_job.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/unit_recycle_entity.h"

namespace hx {

void BuffSystem::OnCreate() {
    _lookup = ComponentLookupContainer(GetWorld());
    _random = Xorshift32::FreshlySeeded(GetWorld().PlayRandom());
    GetWorld().Add<BuffUpkeep>(SystemEntity());
}

void BuffSystem::OnUpdate() {
    UpdateBuff();
    UpdateBuffManager();
}

void BuffSystem::DestroyBuff(const ComponentLookupContainer& lookup, Entity buffEntity) {
    const BuffComponent* buff = lookup.buffLookup.TryGet(buffEntity);
    if (!buff) return;
    const Entity unit = buff->actionFlow.targetEntity;
    BuffManagerComponent* holder = lookup.buffManagerLookup.TryGet(unit);
    if (!holder) {
        lookup.world->Add<UnitRecycleEntity>(buffEntity);
    } else if (std::ranges::find(holder->allBuffs, buffEntity) != holder->allBuffs.end()) {
        holder->RemoveBuff(unit, buffEntity, *buff, lookup);
    }
}

void BuffSystem::UpdateBuff() {
    const float deltaTime = GetWorld().Singleton<BattleClock>().deltaTime;
    Xorshift32 random = _random;
    // Buffs end after the walk, so that the conditions of all of them see the same set.
    _endedBuffs.clear();
    GetWorld().Each<BuffComponent>([&](Entity entity, BuffComponent& buff) {
        if (!UpdateBuffJob(_lookup, random, entity, buff).Execute(deltaTime)) _endedBuffs.push_back(entity);
    });
    for (const Entity entity : _endedBuffs) DestroyBuff(_lookup, entity);
}

// A unit that no change has listed has nothing to recompute, and its record is not read. One with an attribute that its
// buffs rebuild every frame stays listed.
void BuffSystem::UpdateBuffManager() {
    BuffUpkeep& upkeep = GetWorld().Get<BuffUpkeep>(SystemEntity());
    GetWorld().Each<BuffManagerComponent>([&](Entity unit, BuffManagerComponent& buffs) {
        if (!upkeep.IsDue(unit)) return;
        ApplyBuffsToUnit(_lookup, unit, buffs, _attributeValues);
        if (buffs.attributeNeedUpdateEachFrame.empty()) upkeep.Settle(unit);
    });
}

}  // namespace hx
