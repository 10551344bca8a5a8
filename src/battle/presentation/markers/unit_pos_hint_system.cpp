#include "battle/presentation/markers/unit_pos_hint_system.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/loot/drop_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/visibility_components.h"
#include "battle/presentation/markers/hint_placement.h"
#include "battle/presentation/markers/keep_clear.h"
#include "engine/ecs/local_transform.h"
#include "engine/render/camera.h"

namespace hx {

namespace {

/// A hint whose target is out of view, and where that target is on the screen, in pixels.
struct Unseen {
    Entity hint;
    Vec2 target;
    float distance = 0;
};

/// The targets to point at: the nearest first, as many as the rules allow.
std::vector<Unseen> Nearest(std::vector<Unseen> unseen, int most) {
    std::ranges::stable_sort(unseen, {}, &Unseen::distance);
    if (std::ssize(unseen) > most) unseen.resize(std::max(0, most));
    return unseen;
}

}  // namespace

// A target counts as seen when the middle of its body lies in the open part of the screen, between the HUD's controls:
// one under a control or with only its feet off the screen is neither covered by its hint nor left without one.
void UnitPosHintSystem::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (BattlePhase::Current().stateType != BattleStateType::Battling || !camera) return;
    World& world = GetWorld();
    const bool hasScissor = world.Singleton<DropSystem::Singleton>().GetAvailableScissorCount() > 0;
    const HintRules rules = HintLayout::Current();
    const Rect open = KeepClear::OpenArea();

    std::vector<Unseen> unseen;
    std::vector<Vec2> inView;
    world.Each<UnitPosHintComponent>([&](Entity entity, UnitPosHintComponent& hint) {
        const LocalTransform* target = world.TryGet<LocalTransform>(hint.targetEntity);
        if (!target) return;
        const Vec3 seen = camera->WorldToScreenPoint(target->position + VEC_UP * rules.targetHeight);
        const bool isInView = open.Contains(Vec2(seen));
        if (isInView) inView.push_back(Vec2(seen));
        const bool isPointless = hint.type == UnitPosHintType::Rescue && !hasScissor;
        hint.isInScreen = isInView || isPointless;
        if (!hint.isInScreen) unseen.push_back({entity, Vec2(seen), Distance(Vec2(seen), open.Center())});
    });

    const std::vector<Unseen> shown = Nearest(std::move(unseen), rules.mostShown);
    std::vector<Vec2> targets;
    for (const Unseen& one : shown) targets.push_back(one.target);
    const std::vector<Vec2> places = PlaceHints(targets, open, rules, inView);
    for (size_t index = 0; index < shown.size(); ++index) {
        LocalTransform& transform = world.Get<LocalTransform>(shown[index].hint);
        const Vec2 toward = shown[index].target - places[index];
        transform.position = HintOnCanvas(places[index]);
        transform.rotation = AngleAxis(std::atan2(toward.y, toward.x) * RAD_TO_DEG, VEC_FORWARD);
    }

    world.Each<UnitPosHintComponent, ActiveGOComponent>(
        [&](Entity entity, const UnitPosHintComponent&, ActiveGOComponent& state) {
            const bool isShown = std::ranges::any_of(shown, [&](const Unseen& one) { return one.hint == entity; });
            if (isShown == state.isActive) return;
            state.isActive = isShown;
            ECSHelper::SetGOActive(entity, state.isActive, world);
        });
}

}  // namespace hx
