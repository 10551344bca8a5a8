/*
 * Checks the fixed formation grid, the rotation of effects towards the camera, and two tests for
 * being in view. The functions are called directly with plain values, without a fight.
 */
#include "battle/base/battle_define.h"
#include "battle/data/ecs_helper.h"
#include "support/engine_test.h"

namespace hx {
namespace {

constexpr float CLOSE = 1e-3f;

TEST(FormationGrid, RunsRingByRingAndStopsShortInTheSixth) {
    EXPECT_EQ(BattleDefine::formationGridPoses.size(), 119);
    EXPECT_EQ(BattleDefine::FindFormationGridPos({1, 0})->ToString(), "1,0\nMeleeAttack\n2.4,-1.36");
    EXPECT_EQ(BattleDefine::FindFormationGridPos({3, 8})->ToString(), "3,8\nNoMatter\n0,8.19");
    EXPECT_LT(Distance(BattleDefine::formationGridPoses.back().position, Vec2(-14.415f, -2.7291f)), CLOSE);
    EXPECT_EQ(BattleDefine::formationGridPoses.back().gridType, FormationGridType::RangedAttack);
    // A cell outside the grid gives null, so a caller must check the pointer.
    EXPECT_EQ(BattleDefine::FindFormationGridPos({6, 28}), nullptr);
}

TEST(ECSHelper, EffectsLieInThePlaneThatFacesTheCamera) {
    // The 10 is the offset along each axis, not its length, which is about 14.1.
    const ECSHelper::CommonVectors vectors(45, 10);
    EXPECT_LT(Distance(vectors.cameraOffset, Vec3(0, 10, -10)), CLOSE);
    // Only a leftward direction flips. A zero direction is treated as rightward, and up stays the
    // same in every case.
    for (const Vec3& dir : {VEC_RIGHT, -VEC_RIGHT, VEC_ZERO}) {
        bool flip = false;
        const Quat rotation = ECSHelper::GetBulletRotationByDir(dir, flip, vectors);
        EXPECT_EQ(flip, dir.x < 0);
        EXPECT_LT(Distance(Rotate(rotation, VEC_RIGHT), dir == VEC_ZERO ? VEC_RIGHT : dir), CLOSE);
        EXPECT_LT(Distance(Rotate(rotation, VEC_UP), vectors.BattleUpDir), CLOSE);
    }
}

TEST(ECSHelper, TheViewsMarginWidensTheTestButNotTheDistance) {
    float distance = 0;
    EXPECT_TRUE(ECSHelper::IsInCameraView({11, 0, 5}, {0, 0, 10, 10}, distance, 2));
    // The margin moves the edge from 10 to 12, so 11 passes and 13 fails; the distance is still
    // measured from 10, giving 3.
    EXPECT_FALSE(ECSHelper::IsInCameraView({13, 0, 5}, {0, 0, 10, 10}, distance, 2));
    EXPECT_EQ(distance, 3);

    Vec3 onScreen;
    // Only the flag differs between these calls, and it decides whether a depth of -0.5 is
    // accepted.
    EXPECT_TRUE(ECSHelper::IsInCameraView({1, 0, -0.5f}, Mat4(1), Mat4(1), true, onScreen));
    EXPECT_FALSE(ECSHelper::IsInCameraView({1, 0, -0.5f}, Mat4(1), Mat4(1), false, onScreen));
}

}  // namespace
}  // namespace hx
