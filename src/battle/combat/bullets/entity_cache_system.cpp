/*
 * Keeps a first-in, first-out reserve of empty entities, filled at creation and topped up to its
 * set size on each update while the phase is Battling.
 */
#include "battle/combat/bullets/entity_cache_system.h"

#include "battle/data/records/battle_phase.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

constexpr int RESERVE_SIZE = 50;

}  // namespace

EntityCachePool::EntityCachePool(int initialPoolSize, World& world) : initSize(initialPoolSize) { FillPool(world); }

Entity EntityCachePool::GetEntityFromPool() {
    // Nothing is created on demand, so one frame can't take more than the reserve holds.
    if (EntityQueue.empty()) throw Error("GetEntityFromPool 没有足够的实体了！");
    const Entity oldest = EntityQueue.front();
    EntityQueue.erase(EntityQueue.begin());
    return oldest;
}

void EntityCachePool::FillPool(World& world) {
    while (std::ssize(EntityQueue) < initSize) EntityQueue.push_back(world.Create());
}

// The set size survives Clear, so the next update in Battling fills the reserve with new entities.
void EntityCacheSystem::Reset(World& world) { world.GetSystem<EntityCacheSystem>()._pool.Clear(); }

void EntityCacheSystem::OnCreate() { _pool = EntityCachePool(RESERVE_SIZE, GetWorld()); }

void EntityCacheSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().stateType == BattleStateType::Battling) _pool.FillPool(GetWorld());
}

}  // namespace hx
