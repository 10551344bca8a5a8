/*
 * Loads the shipped configuration package through ConfigLoader and checks what the table managers
 * hold afterwards, also when files in the package were first replaced by damaged or incomplete
 * ones. The fixture opens the package, and Finish drives each asynchronous load to its end before
 * a test looks at results. The managers are static and outlive a test, so the destructor resets
 * them. Errors show up in two places, the exception kept in the load's task and the log, and the
 * failure tests check both.
 */
#include "config/config_loader.h"

#include <set>

#include "app/base/assets/asset_manager.h"
#include "battle/base/battle_define.h"
#include "battle/scene/battle_systems.h"
#include "config/all_tables.h"
#include "config/battle/bake.h"
#include "config/generator_config.h"
#include "engine/assets/text_asset.h"
#include "engine/core/text_utils.h"
#include "engine/ecs/world.h"
#include "support/engine_test.h"

namespace hx {
namespace {

/// Has the shipped package open, in which a test may replace files.
class ConfigLoaderTest : public EngineTest {
protected:
    ConfigLoaderTest() {
        LinkBattleWorld(World::Default());  // the armour tables go there as they load
        // Init has to finish here, because Read, Replace and the loads in the test bodies all work
        // on the default package.
        Package::SetDefault(nullptr);
        Finish(AssetManager::Instance().Init());
    }
    ~ConfigLoaderTest() override { ConfigLoader::ResetConfigManagers(); }

    // Waits only for the end of the task and passes for a failed one too. A failure comes out when
    // the caller asks for Result().
    void Finish(const Task<>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    }

    // Returns a copy, so the old text stays usable after Replace has put other bytes under the
    // same name.
    static std::string Read(const std::string& file) {
        return std::string(Package::Default().Load<TextAsset>(FOLDER + file)->Bytes());
    }
    static void Replace(const std::string& file, std::string bytes) {
        Package::Default().Add(FOLDER + file, TextAsset::KIND, std::move(bytes));
    }

    static inline const std::string FOLDER = "Assets/Package/Configs/";
};

TEST_F(ConfigLoaderTest, TheShippedTablesLoadAndBakeByListOrByFolder) {
    for (const auto load : {ConfigLoader::Load, ConfigLoader::LoadByPackage}) {
        // Without the reset the second loader would meet the managers that the first one built,
        // and the checks could pass on old tables.
        ConfigLoader::ResetConfigManagers();
        Finish(load());
        BakeBattleTemplates();

        EXPECT_EQ(GeneratorConfig::Configs.size(), 39u);
        EXPECT_TRUE(BattleItemTemplateManager::IsInstanceCreated());
        EXPECT_EQ(BuffTemplateAsset::Instance().GetItemTemplate(10021).BuffTypeTemplateData().BuffId, 1002);
        EXPECT_EQ(BattleDefine::GetArmorDamageCounterType(DamageType::Fire, ArmorType::Cloth),
                  HurtDamageCounterType::Huge);
        // A damage type without a row throws instead of counting as no reduction.
        EXPECT_THAT([] { BattleDefine::GetArmorReduction(DamageType::Error, ArmorType::Cloth); },
                    ThrowsError("has no DamRestrain row"));
    }
}

TEST_F(ConfigLoaderTest, TheListMayHaveCarriageReturnsBlankLinesAndFullLocations) {
    // The new list starts with a line of a lone carriage return and a line of two spaces. Only the
    // first real entry gets "Assets/" in front, so full and short locations stand side by side.
    Replace("_configList.txt", "\r\n  \nAssets/" + ReplaceAll(Read("_configList.txt"), "\n", "\r\n\n"));

    Finish(ConfigLoader::Load());

    // Of the added lines only the one with two spaces is reported, and it does not end the load:
    // all 39 tables still register.
    EXPECT_EQ(log.TakeErrors("configPath[  ] is null"), 1);
    EXPECT_EQ(GeneratorConfig::Configs.size(), 39u);
}

TEST_F(ConfigLoaderTest, AFailedTableEndsTheBuildAndTheLoadWithThePackagesName) {
    const std::string groups = Read("groupsConfig.bytes");
    // A table is a plain sequence of rows, so the doubled file still decodes. It fails later, when
    // the first row's id turns up a second time.
    Replace("groupsConfig.bytes", groups + groups);

    const Task<> loading = ConfigLoader::Load();
    Finish(loading);

    EXPECT_THAT([&] { loading.Result(); },
                ThrowsError("the package in " + platform.packageFolder.string() +
                            " holds a table that cannot be read (1 is already in GroupTemplateManager)"));
    EXPECT_EQ(log.TakeErrors("Load failure.Error: 1 is already in GroupTemplateManager"), 1);
    // What was built before the failure stays built, while the failing table and the role table
    // are not there.
    EXPECT_TRUE(DamResTrainTemplateManager::IsInstanceCreated());
    EXPECT_FALSE(GroupTemplateManager::IsInstanceCreated());
    EXPECT_THAT(RoleTemplateManager::Instance, ThrowsError("RoleTemplateManager is not built"));
}

TEST_F(ConfigLoaderTest, MissingFilesAreReportedAndEndTheLoad) {
    struct Case {
        std::string list;
        std::string told;
        std::vector<std::string> logged;
    };
    // In the first case the list names one file that exists, and the build fails for want of the
    // items table. In the second both listed files are missing: each is logged, but the exception
    // names only the first.
    const std::vector<Case> cases{
        {"Package/Configs/languagesConfig.bytes",
         "holds a table that cannot be read (找不到文件:ItemsConfig)",
         {"找不到文件:constantConfig", "Load failure.Error: 找不到文件:ItemsConfig"}},
        {"Package/Configs/lost.bytes\nPackage/Configs/gone.bytes",
         "lacks the table Assets/Package/Configs/lost.bytes.",
         {"configPath[Package/Configs/lost.bytes] is null", "configPath[Package/Configs/gone.bytes] is null"}},
    };
    for (const Case& missing : cases) {
        Replace("_configList.txt", missing.list);

        const Task<> loading = ConfigLoader::Load();
        Finish(loading);

        EXPECT_THAT([&] { loading.Result(); }, ThrowsError(missing.told));
        for (const std::string& error : missing.logged) EXPECT_EQ(log.TakeErrors(error), 1) << error;
    }
    // The constants can be read even though their table never loaded; they then hold zero.
    EXPECT_EQ(ConstantTemplateManager::Template().PowerLimit, 0);
}

TEST(GeneratorConfig, DelayedActionsThatQueueOthersRunInPasses) {
    std::string order;
    GeneratorConfig::AddDelayAction([&] {
        order += "a";
        GeneratorConfig::AddDelayAction([&] { order += "c"; });
    });
    GeneratorConfig::AddDelayAction([&] { order += "b"; });

    GeneratorConfig::InvokeDelayInitAction();
    GeneratorConfig::InvokeDelayInitAction();

    // "c" is queued before "b" has run and still comes after it. The second call repeats neither
    // "a" nor "b".
    EXPECT_EQ(order, "abc");
}

/// The number of different values that the rows of a table have in a column, not counting the zero value.
template <class Manager, class Row, class Value>
size_t CountKinds(Value Row::*column) {
    // A column holding 0, 1, 1, 2 counts as 2 kinds. Erasing the zero value does nothing if no row
    // has it.
    std::set<Value> kinds;
    for (const Row& row : Manager::Instance().Rows()) kinds.insert(row.*column);
    kinds.erase(Value{});
    return kinds.size();
}

TEST_F(ConfigLoaderTest, TheShippedRowsLeaveNoRuleOfTheBattleUnused) {
    Finish(ConfigLoader::Load());

    EXPECT_EQ(CountKinds<SkillEffectTemplateManager>(&SkillEffectTemplate::EffectType), 31u);
    EXPECT_EQ(CountKinds<SkillEffectTemplateManager>(&SkillEffectTemplate::DamageType), 8u);
    EXPECT_EQ(CountKinds<ExecutionCreateBulletTemplateManager>(&ExecutionCreateBulletTemplate::MoveType), 8u);
    EXPECT_EQ(CountKinds<AlertTemplateManager>(&AlertTemplate::AlertType), 6u);
    EXPECT_EQ(CountKinds<BulletBounceSplitTemplateManager>(&BulletBounceSplitTemplate::LinkMode), 2u);
    EXPECT_EQ(CountKinds<ExecutionAnimationTemplateManager>(&ExecutionAnimationTemplate::PlayType), 3u);
    EXPECT_EQ(CountKinds<RoleTemplateManager>(&RoleTemplate::ArmorType), 6u);
    EXPECT_EQ(CountKinds<StageAffixTemplateManager>(&StageAffixTemplate::AffixTypeId), 7u);
}

}  // namespace
}  // namespace hx
