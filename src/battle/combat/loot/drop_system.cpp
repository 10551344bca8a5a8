/*
 * Moves each drop from its scatter point to the hero and books it in the ledger on arrival. An
 * update first applies the experience already collected and then advances the drops, so experience
 * that arrives in this pass waits in the ledger until the next update. Without a hero transform
 * the whole update is skipped, and both the drops and the pending experience stay as they are.
 */
#include "battle/combat/loot/drop_system.h"

#include <algorithm>

#include "battle/combat/loot/drop_component.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_party.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

/// A drop scatters, rests for a moment, and then flies off ever faster.
constexpr float SCATTER_SECONDS = 0.5f;
// With the scatter over at 0.5 seconds, this leaves a rest of 0.2 seconds in which the drop lies
// still.
constexpr float FLY_AFTER_SECONDS = 0.7f;
constexpr float ACCELERATION = 50;
constexpr float TOP_SPEED = 40;

/// True when the drop reaches the hero.
bool Fly(DropComponent& drop, Vec3& position, Vec3 hero, float deltaTime) {
    drop.lifeTime += deltaTime;
    // The check keeps the ratio below 1, so the unclamped blend does not run past the end point.
    // At 0.25 seconds the drop is halfway.
    if (drop.lifeTime < SCATTER_SECONDS)
        position = LerpUnclamped(drop.initDropPos, drop.randomDropPos, drop.lifeTime / SCATTER_SECONDS);
    if (drop.lifeTime <= FLY_AFTER_SECONDS) return false;

    // A drop that starts at rest reaches top speed after 0.8 seconds of flight (40 / 50).
    drop.moveSpeed = std::min(drop.moveSpeed + ACCELERATION * deltaTime, TOP_SPEED);
    const float step = deltaTime * drop.moveSpeed;
    // Snaps to the hero once the step is longer than the way left; otherwise a fast drop would
    // shoot past and turn back.
    const bool arrives = Distance(position, hero) < step;
    position = arrives ? hero : position + ECSHelper::Direction(position, hero) * step;
    return arrives;
}

}  // namespace

void DropSystem::OnCreate() { GetWorld().Add<LootLedger>(SystemEntity()); }

void DropSystem::Reset(World& world) {
    world.Singleton<LootLedger>().Reset();
    ExpComponent& hero = world.Held<HeroExperience>().playerExp;
    hero.exp = 0;
    hero.level = 1;
}

void DropSystem::SetEventDropId(World& world, int firstDropId, int eventDropId,
                                std::span<const BattleEventTemplate::DropLimit_> dropLimits) {
    auto& ledger = world.Singleton<LootLedger>();
    ledger.firstDropId = firstDropId;
    ledger.eventDropId = eventDropId;
    // Old limits must go first, because emplace keeps an existing key and would ignore the new
    // number.
    ledger.dropLimits.clear();
    for (const auto& limit : dropLimits) ledger.dropLimits.emplace(limit.DropId, limit.LimitNum);
}

void DropSystem::OnUpdate() {
    World& world = GetWorld();
    const auto* hero = world.TryGet<LocalTransform>(world.Singleton<BattleParty>().player);
    if (!hero) return;
    auto& ledger = world.Get<LootLedger>(SystemEntity());
    ApplyExp(ledger);

    const float deltaTime = world.Singleton<BattleClock>().deltaTime;
    world.Each<DropComponent, LocalTransform>([&](Entity entity, DropComponent& drop, LocalTransform& transform) {
        if (!Fly(drop, transform.position, hero->position, deltaTime)) return;
        world.Add<UnitRecycleEntity>(entity);
        ledger.AddDropItem(world, drop.dropItemData);
    });
}

void DropSystem::ApplyExp(LootLedger& ledger) const {
    // Takes the pending amount and leaves zero behind, so that no gain is applied twice.
    const int gained = std::exchange(ledger.ExpAddThisFrame, 0);
    if (gained <= 0) return;
    ExpComponent& playerExp = GetWorld().Held<HeroExperience>().playerExp;
    GetWorld().Each<ExpComponent, AttributeComponent>(
        [&](Entity hero, ExpComponent& experience, AttributeComponent& attribute) {
            const int levels = experience.AddExp(gained);
            if (levels > 0) {
                // One gain can be worth several levels; all are counted, but the effect plays
                // once.
                ledger.levelUpThisGame += levels;
                GetWorld().Held<BattleStageLink>().stage->PlayLevelUpEffect();
                attribute.UpdatePlayerAttributeByLevel(experience.level);
                GetWorld().Held<HealthMarks>().Stir(hero);
            }
            // Copied last and on every gain, so the HUD's record also follows gains that reach no
            // new level.
            playerExp = experience;
        });
}

}  // namespace hx
