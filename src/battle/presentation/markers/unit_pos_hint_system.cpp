#include "battle/presentation/markers/unit_pos_hint_system.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/loot/drop_system.h"
#include "battle/combat/rescue/lineup_room.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/unit.h"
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

/// What the player keeps an eye on, besides the captives in view: the band's figures, and a boss with its bar.
void AddWatched(const World& world, const Camera& camera, const HintRules& rules, const Rect& open,
                std::vector<Vec2>& watched) {
    world.Each<CombatComponent, UnitCamp, LocalTransform, RenderDataComponent>(
        [&](Entity, const CombatComponent& combat, const UnitCamp& side, const LocalTransform& transform,
            const RenderDataComponent& looks) {
            if (combat.isDead() || (side.camp != UnitCampType::Blue && !combat.isBoss())) return;
            const Vec2 body(camera.WorldToScreenPoint(transform.position + VEC_UP * rules.targetHeight));
            if (open.Contains(body)) watched.push_back(body);
            if (!combat.isBoss()) return;
            const Vec2 bar(camera.WorldToScreenPoint(transform.position + VEC_UP * looks.hpBarOffset));
            if (open.Contains(bar)) watched.push_back(bar);
        });
}

}  // namespace

// A target counts as seen when the middle of its body lies in the open part of the screen, between the HUD's controls:
// one under a control or with only its feet off the screen is neither covered by its hint nor left without one. A
// captive that the player cannot free, for want of a scissor or of a seat in the lineup, is pointed at by no hint.
void UnitPosHintSystem::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling || !camera) return;
    World& world = GetWorld();
    if (world.Count<UnitPosHintComponent>() == 0) return;
    const bool canFree =
        world.Singleton<DropSystem::Singleton>().GetAvailableScissorCount() > 0 && HasLineupRoom(world);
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
        const bool isPointless = hint.type == UnitPosHintType::Rescue && !canFree;
        hint.isInScreen = isInView || isPointless;
        if (!hint.isInScreen) unseen.push_back({entity, Vec2(seen), Distance(Vec2(seen), open.Center())});
    });

    const std::vector<Unseen> shown = Nearest(std::move(unseen), rules.mostShown);
    if (!shown.empty()) AddWatched(world, *camera, rules, open, inView);
    std::vector<Vec2> targets;
    for (const Unseen& one : shown) targets.push_back(one.target);
    // The places are those of the pictures' middles; each hint's point lies out from its picture towards its target.
    const std::vector<Vec2> places = PlaceHints(targets, open, rules, inView);
    for (size_t index = 0; index < shown.size(); ++index) {
        LocalTransform& transform = world.Get<LocalTransform>(shown[index].hint);
        const Vec2 toward = shown[index].target - places[index];
        const Vec2 heading = Length(toward) > 0 ? toward / Length(toward) : Vec2(1, 0);
        transform.position = HintOnCanvas(places[index] + heading * rules.reach);
        transform.rotation = AngleAxis(std::atan2(heading.y, heading.x) * RAD_TO_DEG, VEC_FORWARD);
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
