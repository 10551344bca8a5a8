/*
 * Checks the look-ups and calculations of single table managers on small tables written as YAML,
 * and then the bake that links the battle tables into template data. TablesTest resets the static
 * managers after each test. BakeTest adds a smallest complete set of battle tables; its tests bake
 * that set as it is, or replace one table after another with a bad one and expect the bake to say
 * why it stops.
 */
#include "battle/base/attributes/battle_attribute_container.h"
#include "config/all_tables.h"
#include "config/battle/bake.h"
#include "config/config_loader.h"
#include "config/rows_from_yaml.h"
#include "player/me.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

class TablesTest : public EngineTest {
protected:
    ~TablesTest() override { ConfigLoader::ResetConfigManagers(); }

    // Constants are a single row, not a list. Fields that the YAML leaves out keep their defaults.
    static void LoadConstants(const std::string& yaml) {
        ConstantTemplate constants;
        ReadFields(constants, ParseYaml(yaml, "constants.yaml"));
        ConstantTemplateManager::LoadRow(constants);
    }
};

TEST_F(TablesTest, LookUpsDifferInHowTheyMissARow) {
    LoadYaml<ShopEventTemplateManager>("[{Id: 9, GroupId: 1}, {Id: 0, GroupId: 2}, {Id: 4, GroupId: 1}]");
    auto& shop = ShopEventTemplateManager::Instance();

    // A group keeps the order of the rows, 9 before 4, and is not sorted by id.
    EXPECT_THAT(shop.GetByGroup(1), ElementsAre(shop.Get(9), shop.Get(4)));
    EXPECT_EQ(shop.Get(5), nullptr);
    EXPECT_EQ(shop.GetItemTemplate(5), nullptr);
    // One error after both calls: Get returns null silently, GetItemTemplate returns null and
    // logs, and Require below throws.
    EXPECT_EQ(log.TakeErrors("5 is not in ShopEventTemplateManager"), 1);
    EXPECT_THAT([&] { shop.Require(5); }, ThrowsError("5 is not in ShopEventTemplateManager"));
    // Id 0 loaded without complaint above; only a negative id is refused.
    EXPECT_THAT([] { LoadYaml<ShopEventTemplateManager>("[{Id: -1}]"); }, ThrowsError("Id[-1] is less zero."));
}

// The lists run side by side, and each entry repeats until the next entry of its own list or the
// maximum duration.
TEST_F(TablesTest, TwoWaveListsMergeAndEachEndsAtItsOwnNextEntry) {
    LoadConstants("{BattleMaxDuration: 100}");
    LoadYaml<BattleEventTemplateManager>(R"(
        - Id: 1
          RefreshConfig1s:
            - {StartTime1: 10, FormationName1: a, Interval1: 20}
            - {StartTime1: 70, FormationName1: b, Interval1: 15}
          RefreshConfig2s: [{StartTime2: 35, FormationName2: c}, {StartTime2: 120, FormationName2: d, Interval2: 1}]
        - {Id: 2, RefreshConfig1s: {FormationName1: endless, Interval1: 1e-30}})");

    std::string schedule;
    for (const RefreshMonsterData& wave : BattleEventTemplateManager::Instance().Require(1).GetRefreshDatas()) {
        schedule += Format("{0}{1}{2} ", wave.stageName, wave.refreshTime, wave.canRepeatRefresh ? "" : "!");
    }

    // "a" starts at 10 and repeats every 20 until "b" takes over at 70, so c35 falls between
    // without ending it. "b" comes at 70 and 85, as 100 is already the end of the battle. "c" has
    // no interval and comes once, marked "!". "d" starts after the end, yet still comes once.
    EXPECT_EQ(schedule, "a10 a30 c35! a50 b70 b85 d120 ");
    // With an interval of 1e-30 the time would practically never reach the end, so the number of
    // waves is limited.
    EXPECT_THAT([] { BattleEventTemplateManager::Instance().Require(2).GetRefreshDatas(); },
                ThrowsError("BattleEvent 2: more than 93 waves"));
}

TEST_F(TablesTest, TheCameraSizeGoesByRingsAndStopsAtTheLast) {
    LoadConstants("{BattleCameraOrthographicSizess: [5, 6, 7], FormationCameraOrthographicSizess: [9, 10]}");
    // No friends is ring 0, one to six friends fill ring 1 and the seventh opens ring 2. Sixty
    // friends would need more rings than the list has sizes, so the last size holds.
    for (const auto& [friends, size] : std::map<int, float>{{0, 5}, {1, 6}, {6, 6}, {7, 7}, {60, 7}}) {
        EXPECT_EQ(ConstantTemplateManager::GetBattleCameraOrthographicSize(friends), size) << friends;
    }
    // Here the number of rings is given directly, and 9 again stops at the last size.
    for (const auto& [rings, size] : std::map<int, float>{{0, 9}, {1, 10}, {9, 10}}) {
        EXPECT_EQ(ConstantTemplateManager::GetFormationCameraOrthographicSizeByRings(rings), size) << rings;
    }
}

TEST_F(TablesTest, ExperienceBelongsToTheLevelThatItBegins) {
    LoadYaml<HeroLevelTemplateManager>(R"(
        - {Level: 1, NextLevelExp: 10}
        - {Level: 2, LastLevelExp: 10, NextLevelExp: 20}
        - {Level: 3, LastLevelExp: 25, NextLevelExp: 40})");
    auto& levels = HeroLevelTemplateManager::Instance();

    // The lower bound belongs to the level and the upper one does not: 9 is still level 1, and 10
    // is level 2. Experience beyond the last row stays at the last level.
    for (const auto& [exp, level] : std::map<int, int>{{0, 1}, {9, 1}, {10, 2}, {25, 3}, {999, 3}}) {
        EXPECT_EQ(levels.GetConfigByExp(exp), levels.GetConfigByLevel(level)) << exp;
    }
    // Level 2 ends at 20 and level 3 begins at 25, so 22 lies in a gap that belongs to no level
    // and throws, as a negative value does.
    EXPECT_THAT([&] { levels.GetConfigByExp(22); }, ThrowsError("GetLevelByExp Fail exp: 22"));
    EXPECT_THAT([&] { levels.GetConfigByExp(-1); }, ThrowsError("GetLevelByExp Fail exp: -1"));
    // Asking by level is milder than asking by experience: a level outside the table gives null.
    EXPECT_EQ(levels.GetConfigByLevel(0), nullptr);
    EXPECT_EQ(levels.GetConfigByLevel(4), nullptr);
}

TEST_F(TablesTest, TextsFollowTheLanguageAndNamesFollowOnceTheirCacheIsCleared) {
    LoadYaml<LanguageTemplateManager>(R"(
        - {Id: boars, EN: Boar, FR: Sanglier}
        - {Id: tusk, EN: Tusk, FR: Défense}
        - {Id: only_english, EN: "{name} has {0} {x}"}
        - {Id: may_be_empty, AllowEmpty: true, EN: s})");
    LoadYaml<GroupTemplateManager>("[{GroupId: 1, Language: boars}]");
    LoadYaml<RoleTemplateManager>("[{RoleId: 1, GroupId: 1, NameLanguage: tusk}, {RoleId: 2, NameLanguage: tusk}]");
    RoleTemplateExt& role = RoleTemplateManager::Instance().Require(1);

    EXPECT_EQ(role.FullName(), "Boar Tusk");
    // Role 2 has no group. The formatted name keeps the line break between the two parts even when
    // the first is empty.
    EXPECT_EQ(RoleTemplateManager::Instance().Require(2).FullNameFormmated(), "\nTusk");
    // Values are filled in once and not searched again, so the "{x}" that came in for the name
    // stays. A placeholder without a value stays too.
    EXPECT_EQ(LanguageTemplateManager::GetText("only_english", {{"name", "{x}"}, {"0", "5"}}), "{x} has 5 {x}");

    Me::Instance().Language = LanguageType::French;
    // The name was cached by the first call, so a change of language does not show until the
    // caches are cleared.
    EXPECT_EQ(role.FullName(), "Boar Tusk");
    role.ClearNameCaches();
    EXPECT_EQ(role.FullName(), "Sanglier Défense");
    // A text without a translation shows its id, unless its row allows it to be empty.
    EXPECT_EQ(LanguageTemplateManager::GetText("only_english"), "only_english");
    EXPECT_EQ(LanguageTemplateManager::GetText("may_be_empty"), "");
}

TEST_F(TablesTest, AMissingTextShowsItsIdAndIsLoggedOnceForEachLanguage) {
    LoadYaml<LanguageTemplateManager>("[{Id: only_english, EN: Only}]");

    for (int time = 0; time < 3; ++time) {
        EXPECT_EQ(LanguageTemplateManager::GetText("ui_login_enter", LanguageType::English), "ui_login_enter");
        EXPECT_EQ(LanguageTemplateManager::GetText("ui_login_enter", LanguageType::French), "ui_login_enter");
        EXPECT_EQ(LanguageTemplateManager::GetText("only_english", LanguageType::French), "only_english");
        EXPECT_EQ(LanguageTemplateManager::GetText("only_english", LanguageType::German), "only_english");
    }
    // A text that exists in no language is logged once in all, although it was asked for in two
    // languages three times over. A missing translation is logged once per language.
    EXPECT_EQ(log.Count("There is no text ui_login_enter"), 1);
    EXPECT_EQ(log.Count("The text only_english has no French translation"), 1);
    EXPECT_EQ(log.Count("The text only_english has no German translation"), 1);
    EXPECT_FALSE(log.Saw("only_english has no English"));
}

TEST_F(TablesTest, ScriptStepsCountByRowOrder) {
    LoadYaml<AITemplateManager>("[{Id: 1, AIId: 7, Step: 2}, {Id: 2, AIId: 8}, {Id: 3, AIId: 7, Step: 1}]");
    const auto& scripts = AITemplateManager::Instance();

    EXPECT_EQ(scripts.GetMaxStep(7), 2);
    // Steps count from 1 in the order of the rows, whatever the Step column says: step 2 of script
    // 7 is its second row, Id 3, whose column holds 1. Steps 0 and 3 lie outside and throw.
    EXPECT_EQ(scripts.GetTemplateData(7, 2).Id, 3);
    EXPECT_THROW(scripts.GetTemplateData(7, 0), Error);
    EXPECT_THROW(scripts.GetTemplateData(7, 3), Error);
    EXPECT_THAT([&] { scripts.GetMaxStep(9); }, ThrowsError("AITemplateManager 找不到AIId: 9"));
}

TEST_F(TablesTest, AttributesGiveTheDefaultContainerAndCountersUseSinglePrecision) {
    LoadYaml<BattleAttributeTemplateManager>(
        "[{AttributeId: 6, Attribute: MaxHP, DefaultValue: 5, OverlayType: Replace}]");
    auto& attributes = BattleAttributeTemplateManager::Instance();

    EXPECT_EQ(attributes.DefaultAttributeContainer().GetFloatValue(AttributeType::MaxHP), 5);
    EXPECT_EQ(attributes.Require(6).GetData().DefaultOverlayNumber, 5);
    // Attribute names must match in upper and lower case.
    EXPECT_THAT([&] { attributes.GetAttributeType("maxhp"); }, ThrowsError("找不到这个属性: maxhp"));
    EXPECT_THAT([] { LoadYaml<BattleAttributeTemplateManager>("[{AttributeId: 58}]"); },
                ThrowsError("BattleAttribute 58"));

    EXPECT_EQ(DamResTrainTemplateManager::GetCounterType(1.9), HurtDamageCounterType::Huge);
    // 1.39999998 rounds to the same float as 1.4, while 1.3999999 rounds to the float just below
    // it. In double precision both would lie below 1.4 and give the same answer.
    EXPECT_EQ(DamResTrainTemplateManager::GetCounterType(1.39999998), HurtDamageCounterType::Little);
    EXPECT_EQ(DamResTrainTemplateManager::GetCounterType(1.3999999), HurtDamageCounterType::Normal);
}

/// The smallest battle tables in which a skill fires a bullet.
class BakeTest : public TablesTest {
protected:
    BakeTest() {
        // A manager that was never built throws when it is asked for, so the tables without rows
        // are loaded empty. The others form a chain: skill 1 has execution 1, which creates bullet
        // 1, which uses trigger 1.
        RoleTemplateManager::LoadRows({});
        BattleAttributeTemplateManager::LoadRows({});
        AlertTemplateManager::LoadRows({});
        BulletBounceSplitTemplateManager::LoadRows({});
        ExecutionAnimationTemplateManager::LoadRows({});
        BuffTemplateManager::LoadRows({});
        LoadYaml<BuffTypeTemplateManager>("[{BuffId: 1}]");
        LoadYaml<BanBehaviourTemplateManager>("[{BanBehaviourId: 1, BanBehaviours: [Attack, Move, 63]}]");
        LoadYaml<TriggerTemplateManager>(
            "[{TriggerId: 1, TriggerRate: 2500, DelayTime: 0.5}, {TriggerId: 2, TriggerRate: 1000*SkillLevel}, "
            "{TriggerId: 3, TriggerRate: luck}]");
        LoadYaml<TargetSelectTemplateManager>(
            "[{Id: 120000, SkillTargetSelectType: NoTarget, SkillTargetSelectTrendTypes: [1, 7]}, {Id: 30000}]");
        LoadYaml<SkillEffectTemplateManager>("[{SkillEffectId: 1, Expression: 1.5, EffectBoneType: Head}]");
        LoadYaml<ExecutionCreateBulletTemplateManager>(R"(
            - {ClipId: 1, TriggerId: 1, AlertId: -1, LifeTime: 1, FixedDir: 90, CanDefaultBounceSplits: [2, 3],
               ArriveAnimationLength: 0.25, TriggerAnimationName: burst, TriggerAnimationLength: 0.5})");
        LoadYaml<ExecutionTemplateManager>("[{ExecutionId: 1, ClipType: CreateBullet, ClipId: 1}]");
        LoadYaml<SkillTemplateManager>(
            "[{SkillUniqueId: 1, SkillId: 12, Level: 3, SkillType: Skill, Executions: 1, Effects: 1}]");
    }
};

TEST_F(BakeTest, ASkillReachesItsPartsThroughReferences) {
    BakeBattleTemplates();

    const SkillTemplateData& skill = SkillTemplateAsset::Instance().GetItemTemplate(1);
    // Compares addresses: the row found by skill id and level shares its data with the baked asset
    // and holds no copy.
    EXPECT_EQ(&SkillTemplateManager::Instance().GetSkillByIdLevel(12, 3)->GetData(), &skill);
    EXPECT_FALSE(skill.IsTriggerNeedTarget());
    // The types 1 and 7 are combined as bits: 2 + 128 = 130.
    EXPECT_EQ(static_cast<int>(skill.TargetSelectData().SkillTargetSelectTrendType), 130);
    // The skill's row names no trigger, so asking for one throws.
    EXPECT_THROW(skill.TriggerData(), Error);

    const SkillEffectTemplateData& effect = *skill.SkillEffectTemplateDatas[0];
    EXPECT_EQ(effect.ExpressionAsFloat, 1.5f);
    // An expression with a fraction has no whole-number form; it is left at 0 and not cut down to
    // 1.
    EXPECT_EQ(effect.ExpressionAsInt, 0);
    EXPECT_EQ(effect.EffectBoneType, BoneType::Chest);

    const ExecutionCreateBulletTemplateData& bullet = skill.ExecutionTemplateDatas[0]->CreateBulletTemplateData();
    // The life time of 1 grows by the named trigger animation's 0.5. The arrival animation's 0.25
    // has no name to go with it.
    EXPECT_EQ(bullet.LifeTime, 1.5f) << "an animation without a name does not count";
    // A direction of 90 degrees points along z, within the rounding of the angle functions.
    EXPECT_NEAR(bullet.FixedDirFloat3.z, 1, 1e-6);
    // The list [2, 3] switches on bouncing and penetration but not splitting, and the AlertId of
    // -1 stands for no alert.
    EXPECT_TRUE(bullet.CanBounce && bullet.CanPenetration && !bullet.CanSplit && !bullet.hasAlertTemplate);
    EXPECT_EQ(bullet.TriggerTemplateData().RateAtLevel(9), 2500);
    // A delay of 0.5 belongs to the frame that begins at 0.5 and not to the one that ends there,
    // so with adjoining frames it triggers exactly once.
    EXPECT_TRUE(bullet.TriggerTemplateData().CanTriggerDelay(0.5f, 0.6f));
    EXPECT_FALSE(bullet.TriggerTemplateData().CanTriggerDelay(0.4f, 0.5f));

    // The expression 1000*SkillLevel is worked out for the level passed in, here 3. A plain number
    // such as 2500 above is the same at every level.
    EXPECT_EQ(TriggerTemplateAsset::Instance().GetItemTemplate(2).RateAtLevel(3), 3000);
    // An unknown name in a rate passes the bake and throws only when the rate is asked for.
    EXPECT_THAT([] { TriggerTemplateAsset::Instance().GetItemTemplate(3).RateAtLevel(1); },
                ThrowsError("expressionParameter.Key: luck"));
    // Attack and Move together give 10. The value 63 lands on bit 31, which is 63 modulo 32, and
    // that is the sign bit, hence INT_MIN.
    EXPECT_EQ(BanBehaviourTemplateAsset::Instance().GetItemTemplate(1).banBehaviourBit, INT_MIN + 10);
}

TEST_F(BakeTest, ABadRowEndsTheBakeAndSaysWhy) {
    struct Case {
        // Points to the LoadYaml of one manager, so that a case can choose its table at run time.
        void (*load)(const std::string&);
        std::string rows;
        std::string message;
    };
    // From the last table of the bake to the first, so that each is the first to fail.
    const std::vector<Case> cases = {
        {LoadYaml<BuffTemplateManager>, "[{BuffId: 1, AlertId: -1}]", "AlertTemplateAsset Can't Find Data By Id: -1"},
        {LoadYaml<SkillTemplateManager>, "[{SkillUniqueId: 4}]", "技能没有填技能类型 SkillUniqueId: 4"},
        {LoadYaml<SkillTemplateManager>, "[{SkillUniqueId: 4, SkillType: 1, Effects: [1, 1, 1, 1, 1, 1, 1, 1]}]",
         "Skill 4: a list has more than 7 items"},
        {LoadYaml<ExecutionTemplateManager>, "[{ClipType: 2, ClipId: 5}]",
         "ExecutionCreateBulletTemplateManagerExt Can't Find Data By Id: 5"},
        {LoadYaml<ExecutionCreateBulletTemplateManager>, "[{ClipId: 1}]",
         "TriggerTemplateData Can't Find Data By Id: 0"},
        {LoadYaml<AlertTemplateManager>, "[{AlertId: 2, AlertAsset: " + std::string(126, 'x') + "}]",
         "longer than 125 bytes"},
        {LoadYaml<BattleAttributeTemplateManager>, "[{AttributeId: 1}]",
         "BattleAttributeTemplateData OverlayType Error: 0"},
    };
    for (const Case& test : cases) {
        // Drops what the last bake left, so that each bake starts afresh. The bad tables of
        // earlier cases stay loaded, which is why the order of the cases matters.
        DisposeBattleTemplates();
        test.load(test.rows);
        EXPECT_THAT(BakeBattleTemplates, ThrowsError(test.message));
    }
}

}  // namespace
}  // namespace hx
