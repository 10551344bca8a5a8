#include "battle/data/records/unit.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/markers/refresh_monster_hint_arrow.h"
#include "battle/presentation/markers/hint_layout.h"
#include "battle/presentation/markers/keep_clear.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_test.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using WaveHint = JourneyTest;

Ref<RectTransform> FindArrow() {
    const Ref<BattleInfoView> hud = UIManager::Instance().TryGet<BattleInfoView>();
    if (!hud) return {};
    for (const Ref<Transform>& child : hud->battleMain->unitPosHintParent->Children()) {
        if (child->GetObject().GetComponent<RefreshMonsterHintArrow>())
            return child->GetObject().GetComponent<RectTransform>();
    }
    return {};
}

Vec3 EnemiesCentre() {
    Vec3 sum = VEC_ZERO;
    int count = 0;
    World::Default().Each<UnitCamp, LocalTransform>([&](Entity, const UnitCamp& camp, const LocalTransform& place) {
        if (camp.camp != UnitCampType::Red) return;
        sum += place.position;
        ++count;
    });
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

TEST_F(WaveHint, ANormalDayPointsFromTheScreensEdgeToEachWave) {
    StartFight();
    game.WaitUntil("the first wave's arrow", [] { return bool(FindArrow()); });
    game.RunFrames(3);
    const Ref<RectTransform> arrow = FindArrow();
    ASSERT_TRUE(arrow) << "the arrow stays until the wave comes into view";

    // On the edge of the open part of the screen, between the HUD's controls, where the hints of captives stand too.
    const Rect open = KeepClear::OpenArea();
    const Vec2 half = open.Size() / 2.f - HintLayout::Current().inset;
    const Vec2 fromCentre = arrow->ScreenRect().Center() - open.Center();
    const float edge = std::max(std::abs(fromCentre.x) / half.x, std::abs(fromCentre.y) / half.y);
    EXPECT_NEAR(edge, 1, 0.02f);

    const Vec3 wave = Camera::Main()->WorldToScreenPoint(EnemiesCentre());
    const Vec2 towardsWave = Vec2(wave.x, wave.y) - open.Center();
    constexpr float MOST_DEGREES_APART = 15;
    EXPECT_LT(Angle(Vec3(fromCentre, 0), Vec3(towardsWave, 0)), MOST_DEGREES_APART);
}

TEST_F(WaveHint, ABossDayGivesNoWarning) {
    StartFight(5);
    game.WaitUntil("the first wave", [] { return EnemiesCentre() != VEC_ZERO; });
    game.RunFrames(3);
    EXPECT_FALSE(FindArrow());
}

}  // namespace
}  // namespace hx
