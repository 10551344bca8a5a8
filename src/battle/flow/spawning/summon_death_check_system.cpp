/*
 * Ends the summons that have outlived their summoner: each update looks up the summoner's combat
 * record, and passes the orphans to DeathSystem before tagging them with UnitDeath.
 */
#include "battle/flow/spawning/summon_death_check_system.h"

#include "battle/combat/death/death_system.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/unit.h"

namespace hx {

void SummonDeathCheckSystem::OnUpdate() {
    World& world = GetWorld();
    world.Each<UnitSummonTagComponent, UnitUidComponent, CombatComponent, UnitBrain>(
        [&world](Entity summon, UnitSummonTagComponent, const UnitUidComponent& identity, const CombatComponent& combat,
                 const UnitBrain&) {
            // A summon that is already dead is passed over, so its death is not started again.
            if (!identity.isSummon() || combat.isDead()) return;
            const auto* summoner = world.TryGet<CombatComponent>(identity.summonFromEntity);
            if (summoner != nullptr && summoner->isAlive) return;

            DeathSystem::LayDown(world, summon);
            world.Add<UnitDeath>(summon);
        });
}

}  // namespace hx
