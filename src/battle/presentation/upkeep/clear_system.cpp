#include "battle/presentation/upkeep/clear_system.h"

#include <array>

#include "battle/combat/brain/unit_brain_system.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/unit.h"
#include "battle/flow/time_system.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"

namespace hx {

namespace {

constexpr float HurtEffectFadeSpeed = 3;
/// By HurtDamageCounterType: the better a hit counters the armour, the hotter its flash.
constexpr std::array HurtEffectIntensities{0.4f, 0.85f, 0.85f};
constexpr std::array HurtEffectColors{Vec4(0.95f, 0.95f, 0.95f, 1), Vec4(1, 1, 0, 1), Vec4(1, 0, 0, 1)};

// A spent flash fades to the same zero, and is left alone.
[[gnu::noinline]] void FadeFlash(CombatComponent& combat, RenderDataComponent& renderData, float fade) {
    if (renderData.hurtEffectIntensity != 0) {
        renderData.SetHurtEffect(std::max(0.f, renderData.hurtEffectIntensity - fade), renderData.hurtEffectColor);
    }
    if (renderData.hurtEffectIntensity == 0) combat.isFlashing = false;
}

[[gnu::noinline]] void StartFlash(CombatComponent& combat, RenderDataComponent& renderData) {
    combat.beAttackThisFrame = false;
    combat.isFlashing = true;
    const auto type = static_cast<int>(combat.beAttackHurtDamageCounterType);
    renderData.SetHurtEffect(At(HurtEffectIntensities, type), At(HurtEffectColors, type));
}

[[gnu::noinline]] void SteadyPlayerShape(const World& world, Entity player, UnitBrainState state) {
    world.Get<AgentShape>(player).isStableShape = state == UnitBrainState::Move || state == UnitBrainState::Rescue;
}

// Most units are neither hit nor flashing in a frame, and then nothing here writes their records, nor reads their
// render data: a line that stays clean need not be written back. What only some units need is a call of its own, so
// that the walk over a crowd stays inline.
void UpdateFlash(CombatComponent& combat, RenderDataComponent& renderData, float fade) {
    if (combat.beAttackThisFrame) return StartFlash(combat, renderData);
    if (combat.isFlashing) FadeFlash(combat, renderData, fade);
    if (combat.beAttackHurtDamageCounterType != HurtDamageCounterType::Normal)
        combat.beAttackHurtDamageCounterType = HurtDamageCounterType::Normal;
}

}  // namespace

void ClearSystem::OnUpdate() {
    const World& world = GetWorld();
    const float fade = world.Singleton<TimeSystem::Singleton>().deltaTime * HurtEffectFadeSpeed;
    const Lookup<const CombatComponent> combats = world.GetLookup<const CombatComponent>();
    bool hasFriendInBattleMode = false;

    world.Each<CombatComponent, UnitBrain, RenderDataComponent, UnitCamp>([&](
        Entity unit, CombatComponent & combat, const UnitBrain& brain, RenderDataComponent& renderData,
        const UnitCamp& camp) __attribute__((always_inline)) {
        const CombatComponent* target = combats.TryGet(combat.targetEntity);
        if (!target || target->isDead()) combat.targetEntity = {};

        const UnitBrainState state = brain.State();
        const bool fights = state == UnitBrainState::Follow || state == UnitBrainState::Attack;
        if (fights && camp.camp == UnitCampType::Blue) hasFriendInBattleMode = true;
        if (combat.isPlayer) SteadyPlayerShape(world, unit, state);
        UpdateFlash(combat, renderData, fade);
    });
    world.Singleton<UnitBrainSystem::Singleton>().hasFriendInBattleMode = hasFriendInBattleMode;
}

}  // namespace hx
