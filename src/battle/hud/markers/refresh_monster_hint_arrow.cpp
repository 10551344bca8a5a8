/*
 * Places the arrow once, in Start, and from then on checks in each late frame whether it is still
 * needed. Start takes its world from the BattleInfoView above it in the hierarchy, so the arrow
 * has to stand beneath one by then.
 */
#include "battle/hud/markers/refresh_monster_hint_arrow.h"

#include <array>

#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/unit.h"
#include "battle/hud/battle_info_view.h"
#include "battle/presentation/markers/hint_placement.h"
#include "battle/presentation/markers/keep_clear.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"

namespace hx {

namespace {

bool IsEnemyInView(const World& world) {
    const Vec4 view = ECSHelper::GetLBRTBounds(*Camera::Main());
    bool isSeen = false;
    world.Each<CombatComponent, UnitCamp, LocalTransform>(
        [&](Entity, const CombatComponent&, const UnitCamp& side, const LocalTransform& transform) {
            // Once an enemy is seen, the rest must be skipped, or the next one out of view would
            // set the result back to false.
            if (isSeen || side.camp != UnitCampType::Red) return;
            float distance = 0;
            isSeen = ECSHelper::IsInCameraView(transform.position, view, distance);
        });
    return isSeen;
}

}  // namespace

REGISTER_COMPONENT(RefreshMonsterHintArrow);

void RefreshMonsterHintArrow::Start() {
    _world = WorldRef(GetComponentInParent<BattleInfoView>()->GetWorld());
    // The wave lies far beyond the screen's edge, on the line from the middle through the arrow.
    constexpr float FAR_BEYOND = 20;
    const Vec2 middle = Vec2(VirtualScreen::Size()) / 2.f;
    // The arrow's position at this moment gives the direction, so it has to be set before Start.
    // With a middle of (540, 960) and the arrow at (640, 960), the wave lies at (2540, 960).
    const std::array wave{middle + (HintOnScreen(GetTransform().Position()) - middle) * FAR_BEYOND};
    GetTransform().SetPosition(HintOnCanvas(PlaceHints(wave, KeepClear::OpenArea(), HintLayout::Current())[0]));
}

void RefreshMonsterHintArrow::LateUpdate() {
    // The end of the fight removes the arrow too, even if no enemy was ever seen.
    if (_world->Held<BattlePhase>().stateType != BattleStateType::Battling || IsEnemyInView(*_world)) {
        GetObject().Destroy();
    }
}

}  // namespace hx
