/*
 * Checks what the player sees of a battle: clips, facing, scale, flashes, drawing order,
 * followers, shield bubbles, damage numbers, pooled effects and sampled bones. The tests on units
 * write a component or spawn an entity, let frames pass so that the systems carry the change over
 * to the engine's objects, and then read those objects through the fixture's accessors. The frames
 * in between matter, as a value read right after the write would still be the old one. Pausing the
 * battle clock tells what runs on battle time from what runs on the engine's.
 */
#include "battle/base/battle_define.h"
#include "battle/combat/combat_test.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/bone_ref_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/visibility_components.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/bone_position_reader_system.h"
#include "battle/presentation/effect_animation_manager.h"
#include "battle/presentation/effects/effect_delay_destroy.h"
#include "battle/presentation/markers/alert_behaviour.h"
#include "battle/presentation/scene_object_pool.h"
#include "config/battle/alert_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "support/widget_test.h"

namespace hx {
namespace {

// The accessors dereference what is attached to a unit without a check, so a unit that a test adds
// itself needs its body before the first look at it; such tests let time pass first.
class LooksTest : public CombatTest {
protected:
    LooksTest() : CombatTest("{}") {}

    Animator& AnimatorOf(Entity unit) { return *world.Attached<Animator>(unit); }
    Renderer& RendererOf(Entity unit) { return *world.Attached<Renderer>(unit); }
    GameObject& BodyOf(Entity unit) { return world.Attached<Transform>(unit)->GetObject(); }
    // Read from the animator's own transform, not from the root that BodyOf returns. The facing
    // shows as the sign of x: 1 for right, -1 for left.
    Vec3 FigureScale(Entity unit) { return AnimatorOf(unit).GetTransform().LocalScale(); }
    // Reads the override that the renderer draws with, not the intensity in the unit's component,
    // so a flash counts only once it has reached the renderer.
    float Flash(Entity unit) { return RendererOf(unit).Overrides().GetFloat(ShaderProperty::OverlayIntensity); }

    // Sets just the two fields that the looks take from a hit; no health is lost. The flag holds
    // for one frame, since the upkeep at the frame's end clears it, so every further flash needs a
    // new mark.
    static void MarkHit(Entity unit, HurtDamageCounterType counter = HurtDamageCounterType::Normal) {
        Get<CombatComponent>(unit).beAttackThisFrame = true;
        Get<CombatComponent>(unit).beAttackHurtDamageCounterType = counter;
    }
};

TEST_F(LooksTest, AWalkerFacesItsWayAndStepsAtItsSpeed) {
    CharacterInitData data = UnitData(SLIME, {12, 0});
    // Set by hand because the clip's pace below depends on it: a move speed of 8 plays the walk at
    // 2.
    data.attributeContainer.SetValue(AttributeType::MS, 8);
    const Entity walker = scene->AddCharacter(data);
    RunSeconds(0.6f);

    EXPECT_EQ(AnimatorOf(walker).CurrentState(), "walk");
    EXPECT_FLOAT_EQ(AnimatorOf(walker).PacedSpeed(), 2);
    // From x = 12 the way to the fight leads left, which shows as a mirrored figure.
    EXPECT_EQ(FigureScale(walker).x, -1);

    TimeSystem::Pause();
    RunFrames(2);
    EXPECT_EQ(AnimatorOf(walker).PacedSpeed(), 0) << "it follows the battle clock";
    TimeSystem::ResumePause();

    // A boss's entrance paces its cast while the looks of units stand still; they take their own speeds again after.
    BattlePhase::Current().isPlayingBossComing = true;
    RunFrames();
    // A value that the walk would not choose. If the looks did not write their own speed again
    // once the flag has dropped, 5 would stay and the check for 2 would fail.
    AnimatorOf(walker).SetSpeed(5);
    BattlePhase::Current().isPlayingBossComing = false;
    RunFrames();
    EXPECT_FLOAT_EQ(AnimatorOf(walker).Speed(), 2);
}

TEST_F(LooksTest, AHitFlashesInTheColourOfItsCounterAndFades) {
    const struct {
        HurtDamageCounterType counter;
        float intensity;
        Vec4 color;
    } CASES[] = {{HurtDamageCounterType::Huge, 0.85f, {1, 0, 0, 1}},
                 {HurtDamageCounterType::Little, 0.85f, {1, 1, 0, 1}},
                 {HurtDamageCounterType::Normal, 0.4f, {0.95f, 0.95f, 0.95f, 1}}};
    // The hits follow one another with no time to fade, so the last case also shows that a weak
    // hit replaces a strong flash: 0.85 gives way to 0.4.
    for (const auto& [counter, intensity, color] : CASES) {
        MarkHit(foe, counter);
        // The first frame ends by turning the mark into an intensity, and the renderer shows it in
        // the second.
        RunFrames(2);
        EXPECT_FLOAT_EQ(Flash(foe), intensity);
        EXPECT_EQ(RendererOf(foe).Overrides().GetVector(ShaderProperty::OverlayColor), color);
    }
    // The last flash of 0.4 fades by 3 per second and is spent after about 0.13 seconds. One of
    // 0.85 would need nearly 0.29 and would still show here.
    RunSeconds(0.2f);
    EXPECT_EQ(Flash(foe), 0);
}

TEST_F(LooksTest, OnlyAMonsterThatIsHitInTheMiddleOfASkillIsSquashed) {
    // The fixture's foe stands in reach of the hero, so it holds whatever clip it has: give it the idle one.
    Get<AnimationComponent>(foe).PlayAnimation(AnimationName::IDLE, false, 1);
    RunFrames(2);
    MarkHit(foe);
    RunFrames(5);
    // Only the height is compared, as the width also carries the sign of the facing.
    EXPECT_EQ(FigureScale(foe).y, 1);

    const Entity striker = AddUnit(SLIME, {-1.2f, 0});
    // The striker must be caught in its wind-up clip, since a hit outside a skill squashes
    // nothing. The read is a checked one because the component may not be there at first.
    ASSERT_TRUE(RunUntil([&] {
        const auto* animation = world.TryGet<AnimationComponent>(striker);
        return animation && animation->currentName == "swing_before";
    }));
    // Turned left and held there, the figure has a negative width, so the check of x below also
    // catches a squash that would overwrite the facing with a positive one.
    Get<AnimationComponent>(striker).SetFace(false, true);
    Get<AnimationComponent>(striker).LockFaceDir();
    MarkHit(striker);
    RunFrames(10);
    // Ten frames in, the figure is near its tallest and narrowest, 1.4 by 0.9. The tolerance
    // covers where exactly between two steps of the movement the frame falls.
    EXPECT_NEAR(FigureScale(striker).y, 1.4f, 0.05f);
    EXPECT_NEAR(FigureScale(striker).x, -0.9f, 0.05f);
    RunSeconds(0.6f);
    // The fight has gone on since, so the facing is asked for again instead of taking it to be
    // left still.
    const float facing = Get<AnimationComponent>(striker).isFaceToRight() ? 1 : -1;
    EXPECT_EQ(FigureScale(striker), Vec3(facing, 1, 1)) << "nothing of the squash is left";
}

TEST_F(LooksTest, ABodyTakesItsFacingAgainAfterAStateThatLeftItsScaleToOthers) {
    const Entity idler = AddIdler(DUMMY, {5, -2});
    Get<AnimationComponent>(idler).LockFaceDir();
    Get<AnimationComponent>(idler).SetFace(false, true);
    RunFrames(2);
    EXPECT_EQ(FigureScale(idler), Vec3(-1, 1, 1));

    Get<UnitBrain>(idler).SetState(UnitBrainState::BuffAnimState);
    // Lets the state take hold before the scale is written by hand; otherwise the looks could
    // still write the facing over it.
    RunFrames();
    // A scale that no facing gives, so that any write by the looks would show.
    AnimatorOf(idler).GetTransform().SetLocalScale({0.5f, 2, 1});
    RunFrames();
    ASSERT_EQ(FigureScale(idler), Vec3(0.5f, 2, 1)) << "the buff's state leaves the body to the buff";
    // The facing itself has not changed meanwhile, so looks that wrote the scale only on a turn
    // would leave 0.5 by 2 standing.
    Get<UnitBrain>(idler).SetState(UnitBrainState::Idle);
    RunFrames();
    EXPECT_EQ(FigureScale(idler), Vec3(-1, 1, 1));
}

TEST_F(LooksTest, TheNearerIsDrawnOverTheFartherAndACorpseUnderBoth) {
    const Entity nearer = AddIdler(DUMMY, {5, -2});
    RunFrames();
    // The order rises by 100 for each unit of distance toward the viewer, so y = -2 lies 200 above
    // the foe's row.
    EXPECT_EQ(RendererOf(nearer).sortingOrder, RendererOf(foe).sortingOrder + 200);

    Kill(nearer);
    // At half a second the falling body still has its place among the living; by 1.2 seconds it
    // has dropped to 100, the order of a corpse wherever it lies.
    RunSeconds(0.5f);
    EXPECT_GT(RendererOf(nearer).sortingOrder, RendererOf(foe).sortingOrder);
    RunSeconds(0.7f);
    EXPECT_EQ(RendererOf(nearer).sortingOrder, 100);
    // The death sinks a corpse in its own way as its clip ends, and the next frame lays it under everything again.
    RendererOf(nearer).sortingOrder = 1000;
    RunFrames();
    EXPECT_EQ(RendererOf(nearer).sortingOrder, 100);
}

TEST_F(LooksTest, EveryBodyOfACrowdThatComesInAtOnceTakesItsPlaceInTheDrawingOrder) {
    constexpr int ROWS = 20;
    std::vector<Entity> crowd;
    for (int row = 1; row <= ROWS; ++row) {
        CharacterInitData data = UnitData(DUMMY, {5, -static_cast<float>(row)});
        // No speed and no attack keep each body on its row. A step along y would change its order,
        // by 100 for a whole unit, and break the exact comparison below.
        data.attributeContainer.SetValue(AttributeType::MS, 0);
        data.skillDatas = {{NO_ATTACK, 1}};
        crowd.push_back(scene->AddCharacter(data));
    }
    RunFrames(2);
    for (int row = 1; row <= ROWS; ++row) {
        EXPECT_EQ(RendererOf(crowd[row - 1]).sortingOrder, RendererOf(foe).sortingOrder + 100 * row) << row;
    }
}

TEST_F(LooksTest, AFollowerRidesItsBoneMirrorsWithATurnAndOutlivesItsUnit) {
    const Entity follower = world.Create(
        LocalTransform{}, PositionFollowComponent{.targetEntity = foe,
                                                  .followMode = PositionFollowComponent::FollowMode::BonePosition,
                                                  .boneType = BoneType::Muzzle});
    // The muzzle's offset of 0.5 along the figure is expected as depth alone, 0.5 x sin 45 =
    // 0.354, with nothing left in y.
    const float depth = 0.5f * std::sin(45 * DEG_TO_RAD);
    // Locked once, yet both facings below take effect: a forced SetFace goes past the lock, which
    // only keeps the foe from turning by itself.
    Get<AnimationComponent>(foe).LockFaceDir();
    for (const bool facesRight : {true, false}) {
        Get<AnimationComponent>(foe).SetFace(facesRight, true);
        RunFrames(2);
        // A turn changes the sign of the sideways offset alone, 0.3 to -0.3; the depth stays.
        EXPECT_LT(Distance(PositionOf(follower) - PositionOf(foe), Vec3(facesRight ? 0.3f : -0.3f, 0, depth)), 1e-3f);
    }

    const Vec3 last = PositionOf(follower);
    Kill(foe);
    // Waits until the entity is gone and not merely dead, because only then does the follower's
    // target name nothing. It must then stay about where it was instead of jumping elsewhere.
    ASSERT_TRUE(RunUntil([&] { return !world.Exists(foe); }));
    RunFrames(2);
    EXPECT_LT(Distance(PositionOf(follower), last), 0.1f);
}

TEST_F(LooksTest, AShieldShowsOneBubbleWhileItLasts) {
    const Transform& holder = BodyOf(foe).GetTransform().GetChild(0);
    // The third pass asks for a bubble again after the shield was spent. The count of two children
    // must hold in all passes, so the bubble is switched off and on, neither removed nor made a
    // second time.
    for (const int shield : {5, 0, 5}) {
        Stats(foe).Shield = shield;
        RunFrames(2);
        ASSERT_EQ(holder.ChildCount(), 2);
        EXPECT_EQ(holder.GetChild(1).GetObject().IsActiveSelf(), shield > 0);
    }
}

TEST_F(LooksTest, NumbersOnTheHeroKeepBesideItAndOnesThatItWalksUnderGoOnceRead) {
    AddGameFonts();
    Build("{Camera: {orthographicSize: 10}}");
    // From (0, 10, -10) and pitched by 45 degrees, the camera looks at the origin of the ground,
    // near which everything here takes place.
    Camera::Main()->GetTransform().SetPosition({0, 10, -10});
    Camera::Main()->GetTransform().SetEulerAngles({45, 0, 0});
    const std::string_view path = BattleDefine::DAMAGE_NUMBER_PATHS[static_cast<size_t>(HurtType::Cure)];
    // Spawns a number and lets one frame pass so that its body is attached before the label in it
    // is looked up. The label comes back by reference and is good only as long as that body.
    const auto show = [&](Vec3 at, NumberFocus focus) -> WorldText& {
        const Entity number =
            world.Create(TemplateComponent{.type = TemplateType::DamageNumber, .assetPath = path, .returnToPool = true},
                         SpawnComponent{.numberFocus = focus, .damageNumberText = "+50"},
                         LocalTransform{at, ECSHelper::GetStandardQuaternion(), 0}, AutoDestroyComponent{});
        RunFrames();
        return *world.Attached<Transform>(number)->FindDescendant("Number")->GetObject().GetComponent<WorldText>();
    };
    // The fallback of 1 makes a label whose alpha was never overridden count as fully shown.
    const auto alpha = [](WorldText& label) { return label.Overrides().GetFloat(ShaderProperty::Alpha, 1); };
    const Transform& figure = world.Attached<SkeletonAnimation>(hero)->GetTransform();
    // A heal on the hero, a hit where the hero goes, and one that it never reaches.
    WorldText& heal = show(PositionOf(hero), NumberFocus::OnHero);
    WorldText& walkedUnder = show({-3, 0, 0.5f}, NumberFocus::Own);
    WorldText& aside = show({4, 0, 0.5f}, NumberFocus::Own);
    const float besideHero = heal.GetTransform().Position().x - figure.Position().x;

    // Fifteen steps of 0.2 take the hero from 0 to -3, under the second number. The heal is
    // checked on every step, so a label one frame late, 0.2 behind, would fail.
    for (int frame = 1; frame <= 15; ++frame) {
        Get<LocalTransform>(hero).position.x = -0.2f * static_cast<float>(frame);
        RunFrames();
        ASSERT_NEAR(heal.GetTransform().Position().x - figure.Position().x, besideHero, 1e-3f) << frame;
    }
    ASSERT_NEAR(figure.Position().x, -3, 1e-3f);
    // Gives the number that the hero now stands under the time to fade; the other two must outlast
    // it.
    RunSeconds(0.1f);
    EXPECT_GT(alpha(heal), 0);
    EXPECT_EQ(alpha(walkedUnder), 0);
    EXPECT_GT(alpha(aside), 0);
}

TEST_F(LooksTest, AFarUnitIsHiddenYetWalksOnAndComesBackInItsClip) {
    Build("{Camera: {orthographicSize: 10}}");
    Camera::Main()->GetTransform().SetPosition({0, 10, -10});
    Camera::Main()->GetTransform().SetEulerAngles({45, 0, 0});
    // At x = -14 the walker is out of the picture. It shows again only near -5.5, so its entity
    // must have walked some eight units while the body was switched off.
    const Entity walker = AddUnit(SLIME, {-14, 0});
    RunFrames(3);
    EXPECT_FALSE(BodyOf(walker).IsActiveSelf());
    EXPECT_TRUE(BodyOf(foe).IsActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return BodyOf(walker).IsActiveSelf(); }));
    RunFrames(2);
    EXPECT_NEAR(PositionOf(walker).x, -5.5f, 1);
    // A body switched on again must be back in the walk, not in whatever clip it would start with.
    EXPECT_EQ(AnimatorOf(walker).CurrentState(), "walk");
}

TEST_F(LooksTest, ThePoolHandsBackItsOldestObjectAndAReusedEffectLooksFresh) {
    constexpr std::string_view EFFECT = "Assets/Package/Test/Stacking.prefab";
    SceneObjectPool& pool = SceneObjectPool::Instance();
    bool isNew = false;
    const Ref<GameObject> first = pool.GetSceneObject(world, EFFECT, isNew, true);
    const Ref<GameObject> second = pool.GetSceneObject(world, EFFECT, isNew, true);
    EXPECT_TRUE(isNew);
    const Ref<EffectAnimationManager> effect = first->AddComponent<EffectAnimationManager>();
    // The clip and the alpha of 0 are what the object's last use leaves behind, and what its next
    // user must not see.
    effect->PlayAnimation("walk", false);
    effect->SetAlpha(0);
    pool.ReturnToPool(EFFECT, *first);
    pool.ReturnToPool(EFFECT, *second);
    EXPECT_FALSE(first->IsActiveSelf());

    // Of the two returned, the one that went in first comes out first; a stack would hand back the
    // second.
    EXPECT_EQ(pool.GetSceneObject(world, EFFECT, isNew, true), first);
    EXPECT_FALSE(isNew);
    effect->ReloadSkeletonAnimations();
    // The same clip as before the return: it must start a track anew although the name has not
    // changed.
    effect->PlayAnimation("walk", false);
    SkeletonAnimation& figure = *first->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(figure.Overrides().GetFloat(ShaderProperty::BattleEffectAlpha), 1);
    ASSERT_TRUE(figure.Tracks().Current(0));
    EXPECT_EQ(figure.Tracks().Current(0)->clip->name, "walk");
}

TEST_F(LooksTest, ARingOfBarsStandsEvenlyAndFillsTogether) {
    const Ref<GameObject> ring = Build(
        "{AlertBehaviour: {}, children: [{name: dirAlert, children: [{name: Back}, {name: progressTransform}]}]}");
    AlertTemplateData row{};
    // Four bars share the circle evenly from 45 degrees on, each at a distance of 2: the first
    // stands at (1.41, 1.41), the next a quarter turn further.
    row.AlertParam0 = 4;
    row.AlertParam1 = 1;
    ring->GetComponent<AlertBehaviour>()->SetRoundDirAlert(row);
    // Set on the ring once, after the bars are made, and expected on each of them as the x scale
    // of its second child.
    ring->GetComponent<AlertBehaviour>()->SetProgress(0.25f);

    ASSERT_EQ(ring->GetTransform().ChildCount(), 4);
    for (int index = 0; const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Transform& bar = ring->GetTransform().GetChild(index++);
        EXPECT_LT(Distance(Vec2(bar.LocalPosition()), quadrant * std::sqrt(2.f)), 1e-4f);
        EXPECT_EQ(bar.GetChild(1).LocalScale().x, 0.25f);
    }
}

TEST_F(LooksTest, ATrailOutlivesItsBulletByBattleTime) {
    const Ref<GameObject> bullet =
        Build("{EffectDelayDestroy: {delayDestroyObjects: [Trail]}, children: [{name: Trail}]}");
    const Ref<GameObject> trail = bullet->GetTransform().GetChild(0).GetObject();
    // Must come before the bullet is destroyed, since the trail is still its child and would go
    // with it.
    bullet->GetComponent<EffectDelayDestroy>()->TriggerDelayDestroy(world);
    bullet->Destroy();
    // Two seconds of pause are longer than the 1.1 that later end the trail, so a delay counted by
    // the engine's time would have run out here.
    TimeSystem::Pause();
    RunSeconds(2);
    EXPECT_TRUE(trail);

    TimeSystem::ResumePause();
    RunSeconds(1.1f);
    EXPECT_FALSE(trail);
}

TEST_F(LooksTest, UnitsInStepAreSampledOnceAndEachAsItsOwnBonesWouldBe) {
    // More figures pose apart than the reader keeps samples of.
    constexpr int IN_STEP = 4;
    constexpr int APART = 80;
    std::vector<Entity> crowd;
    for (int i = 0; i < IN_STEP + APART; ++i) {
        crowd.push_back(scene->AddCharacter(UnitData(SLIME, {3.f + static_cast<float>(i % 10), 2.f + i / 10.f})));
    }
    RunFrames(2);
    const auto figureOf = [&](Entity unit) -> Skeleton& { return Get<BoneRefComponent>(unit).skeleton->GetSkeleton(); };
    const BoneRefComponent& refs = Get<BoneRefComponent>(crowd[0]);
    const auto shown = std::ranges::find_if(refs.bones, [](int bone) { return bone != BoneRefComponent::NO_BONE; });
    ASSERT_NE(shown, refs.bones.end());
    // Each shift is a different one, 0.04 for the first and 0.83 for the last, so no two of the 80
    // can share a sample.
    for (int i = IN_STEP; i < IN_STEP + APART; ++i) figureOf(crowd[i]).Bones()[*shown].position += Vec2(0.01f * i, 0);
    RunFrames(3);

    for (const Entity unit : crowd) figureOf(unit);
    // Run by hand so that the samples belong to the very poses that they are compared with below.
    world.GetSystem<BonePositionReaderSystem>().OnUpdate();
    EXPECT_EQ(figureOf(crowd[0]).Placement(), figureOf(crowd[1]).Placement()) << "those in step share their pose";
    EXPECT_NE(figureOf(crowd[0]).Placement(), figureOf(crowd.back()).Placement())
        << "a moved bone's figure poses alone";
    for (const Entity unit : crowd) {
        const Skeleton& figure = figureOf(unit);
        const BoneRefComponent& bones = Get<BoneRefComponent>(unit);
        const BoneComponent& sampled = Get<BoneComponent>(unit);
        for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
            if (bones.bones[type] == BoneRefComponent::NO_BONE) continue;
            const Bone& bone = figure.PlacedBone(bones.bones[type]);
            // Compared exactly: a unit that takes a shared sample must get the same numbers as its
            // own bones give.
            EXPECT_EQ(sampled.bonePositions[type], bone.worldPosition) << type;
            if (static_cast<BoneType>(type) == BoneType::WuQiFuMo_Hand) {
                EXPECT_EQ(sampled.boneRotations[type], bone.WorldRotation());
            }
        }
    }
}

/// The reader passes by a figure that has not changed, so every way of changing one must reach it.
TEST_F(LooksTest, AUnitsBonesAreSampledAgainAfterEveryChangeOfItsFigure) {
    const Entity unit = scene->AddCharacter(UnitData(SLIME, {3, 2}));
    RunFrames(2);
    SkeletonAnimation& animation = *Get<BoneRefComponent>(unit).skeleton;
    const BoneRefComponent& refs = Get<BoneRefComponent>(unit);
    const auto shown = std::ranges::find_if(refs.bones, [](int bone) { return bone != BoneRefComponent::NO_BONE; });
    ASSERT_NE(shown, refs.bones.end());
    // Runs the reader and returns a copy, so the result kept from before a change is not altered
    // by the next run.
    const auto sampled = [&] {
        world.GetSystem<BonePositionReaderSystem>().OnUpdate();
        return Get<BoneComponent>(unit).bonePositions;
    };
    // The expected positions, taken from the skeleton itself. Types without a bone stay at zero,
    // and as whole arrays are compared, the reader must leave them at zero too.
    const auto bones = [&] {
        std::array<Vec2, BONE_TYPE_COUNT> positions{};
        for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
            if (refs.bones[type] != BoneRefComponent::NO_BONE) {
                positions[type] = animation.GetSkeleton().PlacedBone(refs.bones[type]).worldPosition;
            }
        }
        return positions;
    };

    // Moved through a bone held since, which places nothing: only posing shows it.
    Bone& held = animation.GetSkeleton().Bones()[*shown];
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a bone moved and placed",
         [&] {
             animation.GetSkeleton().Bones()[*shown].position += Vec2(0.5f, 0.25f);
             animation.GetSkeleton().UpdateWorldTransform();
         }},
        {"the tracks moved on",
         [&] {
             held.position += Vec2(0.5f, 0);
             animation.Tracks().Advance(0.3f);
         }},
        {"another clip",
         [&] {
             held.position += Vec2(0.5f, 0);
             animation.Tracks().Play(0, "die", false);
         }},
        {"the skeleton made afresh", [&] { animation.Initialize(true); }},
    };
    for (const auto& [name, change] : changes) {
        const auto before = sampled();
        change();
        // Sampled before bones() asks for the skeleton, so the reader has to notice the change by
        // itself.
        const auto after = sampled();
        EXPECT_EQ(after, bones()) << name;
        if (name != "nothing") EXPECT_NE(after, before) << name << " should have moved a bone";
    }
}

}  // namespace
}  // namespace hx
