/*
 * Ends the summons that have outlived their summoner, and carries out the steps of the death
 * itself, from the combat record to the UnitDeath component.
 */
#include "battle/flow/summon_death_check_system.h"

#include "battle/data/records/combat_component.h"
#include "battle/data/records/unit.h"
#include "engine/navigation/agent.h"

namespace hx {

void SummonDeathCheckSystem::OnUpdate() {
    World& world = GetWorld();
    world.Each<UnitSummonTagComponent, UnitUidComponent, CombatComponent, UnitBrain>(
        [&world](Entity summon, UnitSummonTagComponent, const UnitUidComponent& identity, CombatComponent& combat,
                 UnitBrain& brain) {
            if (!identity.isSummon() || combat.isDead()) return;
            const auto* summoner = world.TryGet<CombatComponent>(identity.summonFromEntity);
            if (summoner != nullptr && summoner->isAlive) return;

            // This is what makes the check at the top pass over the summon in the next update, so
            // UnitDeath is added once.
            combat.MarkDead();
            brain.SetState(UnitBrainState::Dead);
            // Without layers the body no longer takes part in avoidance or collision.
            world.Get<Agent>(summon).layers = NavigationLayers::None;
            world.Get<AgentCollider>(summon).layers = NavigationLayers::None;
            world.Get<AgentBody>(summon).Stop();
            world.Add<UnitDeath>(summon);
        });
}

}  // namespace hx
