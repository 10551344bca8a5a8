/*
 * Fires single bullets at placed targets and checks their course, their hits and what remains
 * after them. Shot builds the action flow and Fire hands it straight to the bullet factory, so
 * most tests need no skill or caster animation. Each scenario then runs until the bullet is gone
 * or a set time has passed, and compares health in steps of ten. A separate table checks the
 * overlap geometry without any fight.
 */
#include "battle/combat/bullets/bullet_factory.h"
#include "battle/combat/combat_test.h"
#include "battle/data/bullet_collision_checker.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/bullets/bullet_collision_data.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/bullets/linked_effect_manager_component.h"
#include "battle/flow/time_system.h"
#include "config/battle/execution_create_bullet_template.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The values are the ClipId of the bullet rows, in the same order. Effect 100 also refers to
// PUDDLE by its number, 104, in its Expression.
enum Bullet { ARROW = 100, SEEKER, CHAIN, CLEAVE, PUDDLE, METEOR, LOB, SIDEWAYS, CLING, SHAPELESS };
constexpr int VOLLEY = 100;

// The area rows build on the arrow row and switch off DestroyWhenTrigger, so they can hit several
// units. Rows merged directly from the arrow keep it and end with their hit unless piercing,
// bouncing or an effect spares them.
constexpr const char* ROWS = R"(
effects:
  - {SkillEffectId: 100, EffectType: CreateBullet, Expression: 104}
  - {SkillEffectId: 101, EffectType: RemoveBulletRecycleComponentWhenTargetDead}
triggers:
  - {TriggerId: 100, TriggerType: OnCollision, CollisionFilterType: Enemy, CollisionCoolDown: 0.5, TriggerRate: 10000}
  - {TriggerId: 101, TriggerType: FlyArrive, CollisionFilterType: Enemy, LastTriggerCD: 99, TriggerRate: 10000}
alerts: [{AlertId: 100, AlertType: BulletPosition, AlertAsset: Assets/Package/Test/Alert.prefab, AlertParam0: 1}]
bounces:
  - {BounceSplitId: 100, PenetrationLifeTime: 1, PenetrationTriggerCount: 2, SplitAmount: 2, SplitAttackRate: 0.5}
  - {BounceSplitId: 101, PenetrationLifeTime: 1, PenetrationTriggerCount: 2,
     MaxBounceCount: 2, BounceDamRate: 0.5, BounceRange: 3, NeedLinkedAnimation: true,
     NeedLinkeStarter: true, LinkMode: AllEntity, LifeTime: 0.5, AssetPath: Assets/Package/Test/Plain.prefab}
bullets:
  - &arrow {ClipId: 100, AssetPath: Assets/Package/Test/Plain.prefab, ScaleType: TemplateSize, RotateType: FaceToTarget,
            MoveType: TargetFly, BornPosUseMuzzle: true, TargetBoneType: Center, Speed: 10, TriggerId: 2, BounceId: 100,
            DestroyType: Never, DestroyWhenTrigger: true, CollisionShapeType: Sphere, Radius: 0.2}
  - {<<: *arrow, ClipId: 101, AutoFindNextTarget: true, TriggerId: 101}
  - {<<: *arrow, ClipId: 102, BounceId: 101, CanDefaultBounceSplits: Bounce}
  - &area {<<: *arrow, ClipId: 103, MoveType: SelectedDirectionFixedRadius, CollisionShapeType: Sector, Radius: 3,
           SectorAngle: 90, DestroyType: Arrive, DestroyWhenTrigger: false}
  - {<<: *area, ClipId: 104, MoveType: Stay, CollisionShapeType: Sphere, Radius: 1, TriggerId: 100,
     DestroyType: CountDown, LifeTime: 1.2, PlayDestroyAnim: true}
  - {<<: *area, ClipId: 105, MoveType: SelectedPosition, CollisionShapeType: Sphere, Radius: 1, AlertId: 100,
     ArriveAnimationName: idle, ArriveAnimationLength: 0.8, TriggerAnimationName: idle, TriggerAnimationLength: 0.2}
  - {<<: *area, ClipId: 106, MoveType: TargetPositionFly, Speed: 0, FlyTime: 0.5}
  - {<<: *arrow, ClipId: 107, MoveType: FixedDirFly, FixedDir: 90, BornPosUseMuzzle: false, TriggerId: 100}
  - {<<: *arrow, ClipId: 108, MoveType: TargetFollow, TriggerId: 3, DestroyType: TargetDeath}
  - {<<: *arrow, ClipId: 109, ScaleType: FollowCollisionSize, Radius: 0}
executions: [{ExecutionId: 100, ClipType: CreateBullet, ClipId: 100, IsDelayClip: true}]
skills:
  - {SkillUniqueId: 100, Level: 1, SkillType: RangedAttack, SkillSpellType: Passive, Executions: [2, 100], Effects: 1,
     TargetSelectId: 2, TriggerId: 1}
)";

class Bullets : public CombatTest {
protected:
    // The foe is moved from 1.5 to 4 units away, which gives a shot of speed 10 about 0.4 seconds
    // of flight in which a test can interfere.
    Bullets() : CombatTest(ROWS) { Get<LocalTransform>(foe).position = {4, 0, 0}; }

    // The skill type matters to the flight: a RangedAttack may pierce and flies on when its target
    // dies, while a plain Skill does not fly on.
    ActionFlow Shot(SkillType type = SkillType::Skill) const {
        ActionFlow flow = FlowFrom(hero, foe);
        flow.skillType = type;
        flow.effectIds = {HIT};
        flow.targetPosition = PositionOf(foe);
        flow.targetDir = VEC_RIGHT;
        return flow;
    }

    Entity Fire(int bulletId, ActionFlow flow) const {
        return CreateBullet(lookup, flow, ExecutionCreateBulletTemplateAsset::Instance().GetItemTemplate(bulletId));
    }

    // Returns false if the bullet still exists when RunUntil gives up, so callers assert on it.
    bool RunUntilGone(Entity bullet) {
        return RunUntil([&] { return !world.Exists(bullet); });
    }
};

TEST_F(Bullets, AShotFollowsItsTargetAndHitsOnce) {
    const Entity arrow = Fire(ARROW, Shot());
    RunFrames(5);
    // Moving the target to the other side in mid-flight means that a shot on a fixed line would
    // miss.
    Get<LocalTransform>(foe).position = {-3, 0, 4};
    ASSERT_TRUE(RunUntilGone(arrow));
    EXPECT_EQ(HpOf(foe), 90);
}

// Three shots lose the same target. The attack continues along its line and catches the unit at x
// 8, which stands 0.6 aside but is wide enough to be touched. The skill shot vanishes, otherwise
// one of the units would be at 80. The seeker turns to the unit closest by.
TEST_F(Bullets, WhenItsTargetDiesAnAttackStraysASkillFizzlesAndASeekerMovesOn) {
    const Entity inLine = AddIdler(DUMMY, {8, -0.6f});
    const Entity nearest = AddIdler(DUMMY, {2, 3});
    Fire(ARROW, Shot(SkillType::RangedAttack));
    Fire(ARROW, Shot());
    Fire(SEEKER, Shot());
    RunFrames(3);
    Kill(foe);
    RunSeconds(1.2f);
    EXPECT_THAT((std::vector{HpOf(inLine), HpOf(nearest)}), ElementsAre(90, 90));
    EXPECT_EQ(world.Count<BulletComponent>(), 0U);
}

TEST_F(Bullets, ASeekerThatKillsFliesOnToTheNextEnemy) {
    const Entity next = AddIdler(DUMMY, {4, 5});
    Stats(foe).HP = 1;
    ActionFlow flow = Shot();
    // Effect 101 spares the bullet from recycling when its hit kills. With HIT alone the seeker
    // would end with its first target.
    flow.effectIds = {HIT, 101};
    const Entity seeker = Fire(SEEKER, flow);
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(foe); }));
    RunFrames(10);
    EXPECT_EQ(HpOf(next), 100) << "it has five units to fly";
    ASSERT_TRUE(RunUntilGone(seeker));
    EXPECT_EQ(HpOf(next), 90);
}

// The bounce row allows two penetration hits, so the third unit stays whole although it is near
// the line. Each unit is hit once, however many frames the shot spends inside it.
TEST_F(Bullets, APiercingShotHitsEachUnitOnceUpToItsCount) {
    const Entity second = AddIdler(DUMMY, {5.5f, 0});
    const Entity third = AddIdler(DUMMY, {7, -0.3f});
    ActionFlow flow = Shot(SkillType::RangedAttack);
    flow.canPenetration = true;
    ASSERT_TRUE(RunUntilGone(Fire(ARROW, flow)));
    EXPECT_THAT((std::vector{HpOf(foe), HpOf(second), HpOf(third)}), ElementsAre(90, 90, 100));

    // This bullet has no bounce row with a penetration count, so the flag in the flow is not
    // enough to make it pierce.
    constexpr int WITHOUT_BOUNCE_SETTINGS = 1;
    EXPECT_FALSE(Get<BulletComponent>(Fire(WITHOUT_BOUNCE_SETTINGS, flow)).isPenetrationBullet);
}

TEST_F(Bullets, ASplittingAttackFansOutWeakerShards) {
    const Entity archer = AddUnit(ARCHER, {4, -5}, {VOLLEY});
    RunFrames();
    Get<CombatComponent>(archer).Ban(static_cast<int>(BehaviourType::Split));
    ASSERT_TRUE(RunUntil([&] { return world.Count<BulletComponent>() > 0; }));

    const std::vector<Entity> shots = world.Entities<BulletComponent>();
    ASSERT_EQ(shots.size(), 3U);
    // Entry 0 is the main shot, and the two shards follow it. They spread symmetrically with 27
    // degrees between them, and SplitAttackRate 0.5 leaves them an attack power of 5.
    const ActionFlow& left = Get<BulletComponent>(shots[1]).actionFlow;
    const ActionFlow& right = Get<BulletComponent>(shots[2]).actionFlow;
    EXPECT_NEAR(Angle(left.targetDir, right.targetDir), 27, 0.01f);
    EXPECT_EQ(left.capture.attributeContainer.FinalAP(), 5);
    Kill(archer);
    RunSeconds(1.6f);
    EXPECT_EQ(world.Count<BulletComponent>(), 0U);
}

// Targets stand two units apart, inside the bounce range of 3. The first takes 10 and the two
// bounces 5 each: the rate of 0.5 is applied once and does not compound to 2.5. The bounce limit
// of 2 spares the last unit.
TEST_F(Bullets, ABouncingShotWeakensOnceAndDrawsAChain) {
    const std::vector<Entity> others{AddIdler(DUMMY, {6, 0}), AddIdler(DUMMY, {8, 0}), AddIdler(DUMMY, {10, 0})};
    const Entity shot = Fire(CHAIN, Shot());
    // The chain entity is fetched while the shot exists, because it outlives the shot and is
    // checked afterwards.
    const Entity chain = Get<BulletComponent>(shot).linkedEffectEntity;
    ASSERT_TRUE(RunUntilGone(shot));
    EXPECT_THAT((std::vector{HpOf(foe), HpOf(others[0]), HpOf(others[1]), HpOf(others[2])}),
                ElementsAre(90, 95, 95, 100));
    EXPECT_EQ(Get<LinkedEffectManagerComponent>(chain).linkedEntities.size(), 3U);
    EXPECT_TRUE(RunUntilGone(chain));
}

TEST_F(Bullets, AShotSparedByItsLastHitLetsItsEndedChainGo) {
    // One point of health makes the first hit a kill, and no other enemy is there to bounce to.
    // The chain ends while the shot lives on, so the shot has to drop its reference.
    Stats(foe).HP = 1;
    ActionFlow flow = Shot();
    flow.effectIds = {HIT, 101};
    const Entity shot = Fire(CHAIN, flow);
    const Entity chain = Get<BulletComponent>(shot).linkedEffectEntity;
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(foe); }));
    ASSERT_TRUE(world.Exists(shot)) << "the effect keeps it from its recycling";
    EXPECT_TRUE(Get<LinkedEffectManagerComponent>(chain).inDestroyProcess);
    EXPECT_FALSE(Get<BulletComponent>(shot).linkedEffectEntity) << "a later bounce would feed a dying chain";
}

// The four dummies stand two units away on the axes, within the radius of 3. The sector spans 45
// degrees to either side, so a swing reaches just one of them. After the second swing the ring
// reads 90, 90, 100, 100.
TEST_F(Bullets, ASectorHitsOnlyInFrontWhicheverWayItFaces) {
    const std::vector<Vec3> directions{VEC_RIGHT, VEC_FORWARD, -VEC_RIGHT, -VEC_FORWARD};
    std::vector<Entity> ring;
    for (const Vec3& direction : directions) ring.push_back(AddIdler(DUMMY, Vec2(direction.x, direction.z) * 2.0f));
    for (size_t side = 0; side < directions.size(); ++side) {
        ActionFlow flow = Shot();
        flow.targetDir = directions[side];
        ASSERT_TRUE(RunUntilGone(Fire(CLEAVE, flow)));
        for (size_t index = 0; index < ring.size(); ++index) EXPECT_EQ(HpOf(ring[index]), index <= side ? 90 : 100);
    }
}

// Hits at about 0, 0.5 and 1 second fit into the lifetime of 1.2, which gives 70. At 1.3 seconds
// the puddle is fading but still exists, so its id can be read. The hit record must go with the
// entity, or it would remain for a bullet that is no more.
TEST_F(Bullets, APuddleHitsByItsCoolDownAndForgetsItsHitsAfterFading) {
    const Entity puddle = Fire(PUDDLE, Shot());
    RunSeconds(1.3f);
    EXPECT_EQ(HpOf(foe), 70);
    const std::int64_t bulletId = Get<Unit>(puddle).instId;
    EXPECT_EQ(Single<BulletCollisionData>().TryGetHitCount(bulletId), 1);
    ASSERT_TRUE(RunUntilGone(puddle));
    EXPECT_EQ(Single<BulletCollisionData>().TryGetHitCount(bulletId), 0);
}

TEST_F(Bullets, AMeteorFillsItsWarningBeforeItLands) {
    const Entity meteor = Fire(METEOR, Shot());
    RunSeconds(0.5f);
    EXPECT_NEAR(Single<AlertComponent>().progress, 0.5f, 0.05f);
    EXPECT_EQ(HpOf(foe), 100);
    ASSERT_TRUE(RunUntilGone(meteor));
    // One more frame lets the hit and the removal of the alert take effect after the bullet itself
    // is gone.
    RunFrames();
    EXPECT_EQ(HpOf(foe), 90);
    EXPECT_EQ(world.Count<AlertComponent>(), 0U);
}

// FlyTime fixes the moment of landing whatever the distance, since Speed is 0: at 0.45 seconds it
// is still in the air, at 0.5 it lands. Its second effect creates the puddle, which is then the
// only bullet left and lies where the foe stands.
TEST_F(Bullets, ALobLandsOnTimeAndLeavesWhatItsEffectCreates) {
    ActionFlow flow = Shot();
    flow.effectIds = {HIT, 100};
    const Entity lob = Fire(LOB, flow);
    RunSeconds(0.45f);
    EXPECT_TRUE(world.Exists(lob));
    ASSERT_TRUE(RunUntilGone(lob));
    EXPECT_EQ(HpOf(foe), 100) << "its own hit has no target";
    EXPECT_EQ(PositionOf(world.Entities<BulletComponent>().at(0)), PositionOf(foe));
}

// The sideways shot starts at the target position, not at the muzzle, and its direction of 90
// degrees points along z. Half a second at speed 10 takes it from z 0 to 5. The clinging one sits
// on the foe, even after it moved, and dies with it.
TEST_F(Bullets, OthersKeepAFixedCourseOrClingToTheirTargetUntilItDies) {
    ActionFlow flow = Shot();
    flow.targetPosition = {9, 0, 0};
    const Entity sideways = Fire(SIDEWAYS, flow);
    const Entity cling = Fire(CLING, Shot());
    Get<LocalTransform>(foe).position = {4, 0, 1};
    RunFrames(31);
    EXPECT_NEAR(Distance(PositionOf(sideways), Vec3(9, 0, 5)), 0, 0.01f);
    EXPECT_EQ(PositionOf(cling), PositionOf(foe));
    Kill(foe);
    RunFrames(2);
    EXPECT_FALSE(world.Exists(cling));

    // The sideways shot has no end of its own within this time, so it is the change of battle
    // state that clears it.
    ECSScene::StateType = BattleStateType::WaitDeathAnim;
    RunFrames();
    EXPECT_FALSE(world.Exists(sideways));
}

// The row sizes its model by the collision radius but has a radius of 0. The entity count is taken
// beforehand to prove that the failed creation leaves no half-built bullet.
TEST_F(Bullets, ABadRowThrowsAndLeavesNothingBehind) {
    const size_t entities = world.AllEntities().size();
    EXPECT_THAT([&] { Fire(SHAPELESS, Shot()); }, ThrowsError("没有配置子弹的半径, createBulletId: 109"));
    EXPECT_EQ(world.AllEntities().size(), entities);
}

TEST(BulletShapes, OverlapAUnitsCircle) {
    using enum CollisionShapeType;
    const BulletCollision sector{.collisionShapeType = Sector, .radius = 10, .angle = 90};
    const BulletCollision box{.collisionShapeType = Box, .size = {2, 1}};
    const BulletCollision narrow{.collisionShapeType = Sector, .radius = 10, .angle = 12};
    // At yaw 0 a sector faces along x. A unit at 10.9 with radius 1 reaches back to 9.9 and is
    // hit. One at (4, 5) lies beyond the 45 degree edge, but only about 0.71 from it. The box has
    // half sizes 1 and 0.5 and ignores height. The unit at (1.3, 0.8) is 0.3 past the corner on
    // both axes, about 0.42 away, so a radius of 0.4 misses.
    const struct {
        BulletCollision shape;
        float yaw;
        Vec3 unit;
        float radius;
        bool hits;
    } cases[] = {{sector, 0, {9, 0, 0}, 1, true},
                 {sector, 0, {10.9f, 0, 0}, 1, true},
                 {sector, 0, {0, 0, 9}, 1, false},
                 {sector, 0, {4, 0, 5}, 1, true},
                 {sector, 0, {0, 0, 0}, 0.1f, true},
                 {sector, -PI / 2, {0, 0, 9}, 1, true},
                 {box, 0, {0.9f, 7, 0.4f}, 0, true},
                 {box, 0, {0, 0, 0.6f}, 0.05f, false},
                 {box, PI / 2, {0, 0, 0.9f}, 0, true},
                 {box, 0, {1.3f, 0, 0.8f}, 0.4f, false},
                 {{.collisionShapeType = None, .radius = 5}, 0, {1, 0, 0}, 0.5f, false},
                 // Just past the edge, where one rounding more or less of the bearing puts it inside.
                 {narrow, 0, {10.4424801f, 0, -1.09754968f}, 0.6f, false}};
    for (const auto& test : cases) {
        // The index of the case is printed on failure, as the table rows have no names.
        EXPECT_EQ(BulletCollisionChecker::CheckCollision(VEC_ZERO, test.shape, test.yaw, test.unit, test.radius),
                  test.hits)
            << &test - cases;
    }
}

// The unit aside is about 2.3 from the foe, within the bounce range, and gets the bounce. The one
// behind is 4 away, out of that range, so only the piercing half can reach it. Both take the
// weakened 5.
TEST_F(Bullets, AShotThatPiercesAndBouncesGoesBothWays) {
    const Entity aside = AddIdler(DUMMY, {3.5f, 2.2f});
    const Entity behind = AddIdler(DUMMY, {8, 0});
    ActionFlow flow = Shot(SkillType::RangedAttack);
    flow.canPenetration = true;
    Fire(CHAIN, flow);
    RunSeconds(1.5f);
    EXPECT_THAT((std::vector{HpOf(foe), HpOf(aside), HpOf(behind)}), ElementsAre(90, 95, 95));
}

}  // namespace
}  // namespace hx
