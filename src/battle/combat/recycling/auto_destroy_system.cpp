/*
 * Lowers each timer by the frame time and tags the entity once the timer is below zero, while
 * entities that ask for it turn more transparent and play their end animation.
 */
#include "battle/combat/recycling/auto_destroy_system.h"

#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/effect_looks.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "engine/animation/skeleton/animator.h"

namespace hx {
namespace {

constexpr std::string_view ANIMATION_NAME_END = "end";
constexpr float END_CROSS_FADE_SECONDS = 0.1f;

void FadeOut(const World& world, Entity entity, AutoDestroyComponent& timer) {
    if (const auto visual = world.Attached<EffectLooks>(entity)) {
        // Opacity is the share of life left: 0.5 of 2 seconds gives 0.25. The clamp covers the
        // frame that ends below zero, and a total of 0 skips the division.
        visual->SetAlpha(timer.totalLifeTime > 0 ? Clamp01(timer.lifeTime / timer.totalLifeTime) : 0);
    }
    // The cross-fade starts on the first call only; starting it every frame would hold the
    // animation at its beginning.
    if (std::exchange(timer.isPlayingFadeOut, true)) return;
    if (const auto animator = world.Attached<Animator>(entity))
        animator->CrossFade(ANIMATION_NAME_END, END_CROSS_FADE_SECONDS);
}

}  // namespace

void AutoDestroySystem::OnUpdate() {
    World& world = GetWorld();
    const float deltaTime = world.Singleton<BattleClock>().deltaTime;
    world.Each<AutoDestroyComponent>([&](Entity entity, AutoDestroyComponent& timer) {
        timer.lifeTime -= deltaTime;
        if (timer.lifeTime < 0) world.Add<UnitRecycleEntity>(entity);
        if (timer.playFadeOut) FadeOut(world, entity, timer);
    });
}

}  // namespace hx
