#include "battle/combat/bullets/entity_cache_system.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/flow/power_system.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/text/world_text.h"
#include "support/fight_test.h"

namespace hx {
namespace {

constexpr int ACTIVE = 100;
constexpr int PASSIVE = 101;
constexpr int UNTRAINED_ROLE = 100;

constexpr const char* ROWS = R"(
skills:
  - {SkillUniqueId: 100, SkillId: 10, Level: 1, SkillType: Skill, SkillSpellType: Initiative}
  - {SkillUniqueId: 101, SkillId: 11, Level: 1, SkillType: Skill, SkillSpellType: Passive, TriggerId: 3}
roles:
  - {RoleId: 100, Name: Untrained, GroupId: 2, Type: MonsterNormal, Bundle: Test, Model: Body, SkinName: default, Scale: 1,
     ColliderRadius: 0.5, Mass: 1, ArmorType: NoArmor, HpRate: 1}
)";

class Spawning : public FightTest {
protected:
    Spawning() { StartFight(ROWS); }

    /// The object of a short-lived request, once it is built.
    Ref<Transform> Show(TemplateType type, std::string_view path, SpawnComponent spawn = {}) {
        const Entity entity = world.Create(TemplateComponent{.type = type, .assetPath = path, .returnToPool = true},
                                           std::move(spawn), LocalTransform{}, AutoDestroyComponent{});
        RunFrames();
        return world.Attached<Transform>(entity);
    }
};

TEST_F(Spawning, AnOfferedBodyIsUsedAndTheHeroHoldsHisWeapon) {
    CharacterInitData data = UnitData(HERO, {3, 4});
    data.goIfExist =
        Build("{children: [{name: Body, children: [{name: Figure, SkeletonAnimation: {skeleton: Test/Figure}}]}]}");
    data.weaponType = WeaponType::Sword;
    const Entity hero = scene->AddCharacter(data);
    AddUnit(DUMMY, {30, 0});
    RunFrames();
    EXPECT_EQ(data.goIfExist->GetTransform().Position(), Vec3(3, 0, 4));
    EXPECT_EQ(world.Attached<SkeletonAnimation>(hero)->GetSkeleton().SkinName(), "sword");
    EXPECT_THAT(ECSScene::battleStatistics->actors, testing::ElementsAre(testing::Key(1000)));
}

TEST_F(Spawning, AFailedRequestIsReportedAndRetriedWithoutLeavingAnythingBehind) {
    const Entity guard = AddUnit(GUARD, {0, 0}, {SWING, ACTIVE});
    RunFrames();
    const Ref<GameObject> body = Get<SpawnComponentRef>(guard).goHasCreated;
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors("生成失败 类型: Actor, 配置ID：2"), 3);
    EXPECT_EQ(log.TakeErrors("非主角不能有主动技能 技能ID: 100"), 3);
    EXPECT_EQ(world.Count<AbilityComponent>(), 0);

    Get<SpawnComponent>(guard).Skills.pop_back();
    RunFrames();
    EXPECT_TRUE(SkillOf(guard, SWING));
    EXPECT_EQ(world.Attached<Transform>(guard).Get(), &body->GetTransform());
}

TEST_F(Spawning, ARoleWithoutSkillsCanStillBeFought) {
    AddUnit(GUARD, {0, 0});
    const Entity victim = AddUnit(UNTRAINED_ROLE, {1.5f, 0});
    EXPECT_TRUE(RunUntil([&] { return !world.Exists(victim); }, 15));
    EXPECT_TRUE(log.Saw(" Untrained 没有配置技能"));
}

TEST_F(Spawning, AChosenSkillIsLearnedOnceAndThenRaised) {
    const Entity hero = AddUnit(HERO, {0, 0});
    RunFrames();
    for (const int skill : {PASSIVE, PASSIVE, ACTIVE, ACTIVE}) SpawnSystem::RefreshSkillLevelInBattle(skill, -1, hero);
    EXPECT_EQ(Get<AbilityManagerComponent>(hero).abilities.size(), 3);
    EXPECT_EQ(AbilityOf(hero, PASSIVE).skillLevel, 2);
    EXPECT_EQ(AbilityOf(hero, ACTIVE).skillLevel, 1);
}

TEST_F(Spawning, BulletsAndEffectsComeBackFromThePoolInTheirOneWrapper) {
    const Ref<Transform> effect = Show(TemplateType::Effect, BattleDefine::CureEffectPath);
    RunSeconds(1.1f);
    EXPECT_EQ(Show(TemplateType::Effect, BattleDefine::CureEffectPath), effect);
    EXPECT_EQ(effect->Parent(), nullptr);

    AddUnit(ARCHER, {0, 0});
    const Entity target = AddUnit(DUMMY, {5, 0});
    std::set<const Transform*> wrappers;
    EXPECT_TRUE(RunUntil([&] {
        world.Each<BulletComponent, Ref<Transform>>(
            [&](Entity, auto&, const Ref<Transform>& arrow) { wrappers.insert(arrow.Get()); });
        return HpOf(target) == 70;
    }));
    ASSERT_EQ(wrappers.size(), 1);
    EXPECT_EQ((*wrappers.begin())->GetChild(0).ChildCount(), 0);
}

TEST_F(Spawning, TheCriticalMarkWidensByCharactersNotBytes) {
    const auto markOf = [&](const char* text, bool isCritical) {
        const SpawnComponent number{.IsNumberCritical = isCritical, .damageNumberText = text};
        return Show(TemplateType::DamageNumber, BattleDefine::DAMAGE_NUMBER_STEAL_CURRENCY, number)
            ->FindDescendant("Critical");
    };
    EXPECT_EQ(markOf("果+5", true)->LocalScale().x, 1);
    EXPECT_EQ(markOf("+123", true)->LocalScale().x, 1.3f);
    EXPECT_FALSE(markOf("+1", false)->GetObject().IsActiveSelf());
}

TEST_F(Spawning, ANumberDrawsAsItsFocusAsksAndAReusedOneForgetsTheLastFocus) {
    struct Case {
        NumberFocus focus;
        bool isCritical;
        float size;
        const char* color;
    };
    const std::string_view path = BattleDefine::DAMAGE_NUMBER_PATHS[static_cast<size_t>(HurtType::DamageMagic)];
    const Ref<Transform> first = Show(TemplateType::DamageNumber, path, {.damageNumberText = "+-5"});
    const float fullSize = first->FindDescendant("Number")->LocalScale().x;
    RunSeconds(1.1f);
    using enum NumberFocus;
    // A crit of the others keeps its full looks; the hero's red does not stay on the object for the next number.
    for (const Case& test : {Case{Aside, false, 0.5f, "#00ff00"}, Case{OnHero, false, 2, "#ff0000"},
                             Case{Own, false, 1, "#00ff00"}, Case{Aside, true, 1.4f, "#00ff00"}}) {
        const Ref<Transform> number =
            Show(TemplateType::DamageNumber, path,
                 {.IsNumberCritical = test.isCritical, .numberFocus = test.focus, .damageNumberText = "+-5"});
        EXPECT_EQ(number, first);
        const Transform& label = *number->FindDescendant("Number");
        EXPECT_NEAR(label.LocalScale().x, fullSize * test.size, 1e-4f) << static_cast<int>(test.focus);
        EXPECT_EQ(label.GetObject().GetComponent<WorldText>()->GetColor(), Color::Parse(test.color).value());
        RunSeconds(1.1f);
    }
}

TEST_F(Spawning, ASummonDiesWithItsSummoner) {
    std::vector<Entity> summoners;
    std::vector<Entity> summons;
    for (const float x : {0.f, 20.f, 40.f}) {
        summoners.push_back(AddUnit(GUARD, {x, 0}));
        RunFrames();
        CharacterInitData chick = UnitData(CHICK, {x, 2});
        chick.summonFromInstId = Get<Unit>(summoners.back()).instId;
        summons.push_back(scene->AddCharacter(chick));
    }
    RunFrames();
    Kill(summoners[0]);
    Get<UnitUidComponent>(summons[1]).summonFromEntity = world.Create();
    RunFrames();
    EXPECT_TRUE(Get<CombatComponent>(summons[0]).isDead());
    EXPECT_TRUE(Get<CombatComponent>(summons[1]).isDead());
    EXPECT_FALSE(Get<CombatComponent>(summons[2]).isDead());
    EXPECT_TRUE(RunUntil([&] { return !world.Exists(summons[0]); }));
}

TEST_F(Spawning, TheEntityReserveIsRefilledInEveryFrameOfAFight) {
    EntityCachePool& reserve = world.GetSystem<EntityCacheSystem>().GetEntityCachePool();
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT([&] { reserve.GetEntityFromPool(); }, ThrowsError("没有足够的实体了"));
        RunFrames();
        for (int take = 0; take < 50; ++take) EXPECT_TRUE(world.Exists(reserve.GetEntityFromPool()));
    }
}

TEST_F(Spawning, ASecondFightStartsClean) {
    AddUnit(HERO, {0, 0});
    AddUnit(SLIME, {2, 0});
    RunSeconds(3);
    Single<DropSystem::Singleton>().AddCurrency(5);
    TimeSystem::Pause();
    RunFrames();

    StartNextFight();
    const Entity hero = AddUnit(HERO, {0, 0});
    RunFrames();
    EXPECT_EQ(world.Count<CombatComponent>(), 1);
    EXPECT_EQ(Get<Unit>(hero).instId, 1000);
    EXPECT_EQ(Single<TimeSystem::Singleton>().gameTime, platform.frameSeconds);
    EXPECT_NEAR(PowerSystem::singletonData->power, 5, 0.01f);
    EXPECT_TRUE(Single<DropSystem::Singleton>().dropItems.empty());
}

}  // namespace
}  // namespace hx
