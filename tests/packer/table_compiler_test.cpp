/*
 * Compiles YAML table sources into rows and checks the ids, texts, order and mistakes that come
 * out. Compilation does this in memory for a short source and can decode one table's rows from the
 * encoded files. TableCheckTest instead copies the shipped tables, breaks one of them on purpose
 * and runs the packer's check step over the result.
 */
#include "packer/importers/tables/table_compiler.h"

#include "battle/scene/battle_systems.h"
#include "config/all_tables.h"
#include "config/config_loader.h"
#include "engine/core/files.h"
#include "engine/core/text_utils.h"
#include "engine/ecs/world.h"
#include "packer/importers/tables/text_catalog.h"
#include "packer/pipeline/pack_step.h"
#include "packer/yaml/yaml_reader.h"
#include "support/engine_test.h"
#include "support/source_folder.h"

namespace hx {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;

const std::string ENGLISH = R"(
hit: "{power}% {type} damage."
fire: Fire
stun: Stuns.
)";

/// Compiles one source with the texts above.
struct Compilation {
    explicit Compilation(const std::string& source, const std::string& french = "") {
        // Both languages come first because the rows look up texts as they are read, and the
        // definitions come before the rows because the rows may use their patterns.
        texts.AddLanguage("en_US", ParseYaml(ENGLISH, "en_US.yaml"));
        texts.AddLanguage("fr", ParseYaml(french, "fr.yaml"));
        const DataNode document = ParseYaml(source, "t.yaml");
        compiler.AddDefinitions(document);
        compiler.AddRows(document);
    }

    template <class Row>
    std::vector<Row> Rows() {
        // Each call encodes the tables anew, and the wanted file has to be among them, since the
        // search result is used unchecked.
        const std::vector<TableFile> files = compiler.Encode();
        return TableCodec::DecodeRows<Row>(std::ranges::find(files, Row::FILE_NAME, &TableFile::name)->bytes);
    }

    TextCatalog texts;
    TableCompiler compiler{texts};
};

// A lone value fills a pattern's first parameter, so hit: 150 sets power, and fields written
// beside the arguments, such as EffectBoneType, join the row. The says entries are the sentences
// from which a described text is composed.
const std::string TWO_SKILLS = R"(
define:
  hit(power, type=Fire, look=):
    says: {text: hit, power: $power, type: {text: fire}}
    EffectType: Damage
    DamageType: $type
    Expression: selfATK*$(power)/100
    EffectAssetPath: Vfx/$look.prefab
  both: [{hit: 150}, {hit: 20, look: Spark, EffectBoneType: Head}]
Skill:
  - {SkillUniqueId: 1, DesLanguage: described, Effects: [$both], BuffUniqueIds: {Name: stun, says: stun}}
  - {SkillUniqueId: 2, Effects: {hit: 150}}
)";

TEST(TableCompiler, RowsWrittenInPlaceGetIdsAndEqualOnesAreShared) {
    Compilation compiled(TWO_SKILLS);

    const auto effects = compiled.Rows<SkillEffectTemplate>();
    const auto skills = compiled.Rows<SkillTemplate>();
    // Three hits are written but only two rows remain: the 150 of skill 2 equals the first of
    // skill 1 and shares its id.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_THAT(skills.at(0).Effects, ElementsAre(effects[0].SkillEffectId, effects[1].SkillEffectId));
    EXPECT_THAT(skills.at(1).Effects, ElementsAre(effects[0].SkillEffectId));
    EXPECT_EQ(effects[0].Expression, "selfATK*150/100");
    EXPECT_EQ(effects[0].DamageType, DamageType::Fire);
    // With look left empty the path is dropped as a whole instead of becoming Vfx/.prefab.
    EXPECT_EQ(effects[0].EffectAssetPath, "");
    EXPECT_EQ(effects[1].EffectAssetPath, "Assets/Package/Vfx/Spark.prefab");
    EXPECT_EQ(effects[1].EffectBoneType, BoneType::Head);
}

TEST(TableCompiler, ADescriptionIsComposedInEachLanguageAndFallsBackToEnglish) {
    Compilation compiled(TWO_SKILLS, "{hit: 'Dégâts de {type} : {power} %.', fire: feu}");

    const auto texts = compiled.Rows<LanguageTemplate>();
    const auto description =
        std::ranges::find(texts, compiled.Rows<SkillTemplate>().at(0).DesLanguage, &LanguageTemplate::Id);
    ASSERT_NE(description, texts.end());
    EXPECT_EQ(description->EN, "150% Fire damage. 20% Fire damage. Stuns.");
    // French has no text for stun, so that one sentence falls back to English; German has no texts
    // here and equals English throughout.
    EXPECT_EQ(description->FR, "Dégâts de feu : 150 %. Dégâts de feu : 20 %. Stuns.");
    EXPECT_EQ(description->DE, description->EN);
}

TEST(TableCompiler, AGroupKeepsItsOrderAndItsEqualRows) {
    Compilation compiled(
        "Role: {RoleId: 1, AI: {ActionType: Default, rows: [{Duration: 2}, {Duration: 1}, {Duration: 2}]}}");

    std::vector<double> durations;
    // The rows of a group share one id, and ActionType, written once beside rows, applies to each
    // of them. Unlike the effects above, equal rows are kept, because a step may repeat.
    for (const AITemplate& step : compiled.Rows<AITemplate>()) {
        EXPECT_EQ(step.AIId, compiled.Rows<RoleTemplate>().at(0).AI);
        EXPECT_EQ(step.ActionType, AIActionType::Default);
        durations.push_back(step.Duration);
    }
    EXPECT_THAT(durations, ElementsAre(2, 1, 2));
}

TEST(TableCompiler, AMistakeNamesItsPlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Skills: []", "t.yaml:1: \"Skills\" is neither a table nor a pattern"},
        {"Skill:\n  Levl: 1", "t.yaml:2: unknown field \"Levl\""},
        {"Skill:\n  SkillType: Spell", "t.yaml:2: \"Spell\" is none of"},
        {"Skill:\n  NameLanguage: ice", "t.yaml:2: there is no text \"ice\""},
        {"Skill:\n  - {SkillUniqueId: 1}\n  - {SkillUniqueId: 1, Level: 2}",
         "t.yaml:3: Skill 1 is already at t.yaml:2"},
        {"SkillEffect:\n  Expression: selfAtk*2", "t.yaml:2: \"selfAtk\" cannot be used in this formula"},
        {"Trigger:\n  TriggerRate: '*2'", "t.yaml:2: \"*2\" is no formula"},
        {"Relics:\n  BaseAttributes: {Attribute: Luck}", "t.yaml:2: there is no attribute \"Luck\""},
        {"Skill:\n  Level: $top", "t.yaml:2: there is no value \"top\""},
        {"define:\n  pair(a, b): {Level: $a}\nSkill: {pair: 1}", "t.yaml:3: pair(a, b) needs \"b\""},
        {"define:\n  loop: $loop\nSkill: $loop", "t.yaml:2: this is defined in terms of itself"},
    };
    // Constructing the Compilation is enough, since these mistakes are thrown while the source is
    // read, before anything is encoded.
    for (const auto& test : cases) EXPECT_THAT([&] { Compilation{test.first}; }, ThrowsError(test.second));

    EXPECT_THAT([] { Compilation("", "\nhit: '{power} %'"); }, ThrowsError("fr.yaml:2: the placeholders differ"));
    // References to missing rows are listed rather than thrown, and a 0 counts as no reference, so
    // [0, 5] yields only the 5.
    EXPECT_THAT(Compilation("Role:\n  SkillUniqueIds: [0, 5]\n  DropIds: 6").compiler.DanglingReferences(),
                ElementsAre("t.yaml:2: Skill has no row 5", "t.yaml:3: Drop has no group 6"));
}

/// Runs the packer's table check on a copy of the shipped sources with one piece of text replaced.
class TableCheckTest : public EngineTest {
protected:
    TableCheckTest() { LinkBattleWorld(World::Default()); }  // the armour tables go there as they load
    // The check loads the broken tables into shared managers, which are reset so that later tests
    // do not see them.
    ~TableCheckTest() override { ConfigLoader::ResetConfigManagers(); }

    std::vector<std::string> MistakesAfter(const std::string& file, const std::string& from, const std::string& to) {
        namespace fs = std::filesystem;
        const fs::path content = platform.DataFolder() / "content";
        for (const char* folder : {"tables", "text"}) {
            fs::create_directories(content / folder);
            // Overwriting lets one test call this several times: each copy undoes the edit of the
            // call before.
            fs::copy(SourceFolder() / "content" / folder, content / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        const fs::path edited = content / "tables" / file;
        // `from` has to match the shipped file to the letter; otherwise nothing is replaced and
        // the test fails for want of a mistake.
        WriteFileSafely(edited, ReplaceAll(ReadFile(edited), from, to));

        PackContext context(content, platform.DataFolder() / "cache");
        const std::vector<PackStep> checks = PackStep::OfStage(PackStage::Check);
        std::ranges::find(checks, "tables", &PackStep::name)->run(context);
        return context.Mistakes();
    }
};

TEST_F(TableCheckTest, RowsThatWouldFailInPlayAreReportedWithTheirLine) {
    // The edit is in the patterns but the mistake names hero.yaml, where the skill that uses the
    // pattern stands. Lines are matched by [0-9]+ so that the shipped tables may grow.
    EXPECT_THAT(MistakesAfter("patterns/bullets.yaml", "DestroyWhenTrigger: true", "DestroyWhenTrigger: false"),
                Contains(ContainsRegex("hero.yaml:[0-9]+: Skill 4000020: to split and pierce")));
    EXPECT_THAT(MistakesAfter("journey.yaml", "at: 22, every: 7.5", "at: 22"),
                Contains(ContainsRegex("journey.yaml:[0-9]+: BattleEvent .* ends the schedule")));
    EXPECT_THAT(
        MistakesAfter("patterns/effects.yaml", "{TriggerType: None, TriggerRate: 10000}", "{TriggerType: None}"),
        Contains(ContainsRegex("effects.yaml:[0-9]+: Trigger .* has no TriggerRate")));
}

}  // namespace
}  // namespace hx
