/*
 * Declares, as data, which columns of each table hold references, texts, assets, attributes or
 * formulas, and how to create and bake its rows. Two templates build the entries: `Table` for
 * plain tables and `BakedTable` for those that also have bake functions. Three functions list the
 * tables, and `TableSchemas` joins the lists once into a single vector that all callers share. The
 * order of that vector matters, because the packer's check step bakes the tables in it from front
 * to back. `FindTableSchema` searches the same vector by name.
 */
#include "packer/importers/tables/table_schema.h"

#include <algorithm>

#include "config/all_tables.h"

namespace hx {
namespace {

using enum ColumnKind;

// Leaves `bakeRow` and `bakeTable` empty, which is how the check step knows to skip the table when
// baking. Columns that are plain values need no entry, so `columns` may be empty. The names are
// kept as views, not copies: pass string literals or other storage that lasts as long as the
// program.
template <class RowType>
TableSchema Table(std::string_view name, std::string_view keyColumn, std::vector<ColumnSchema> columns = {},
                  std::string_view groupColumn = {}) {
    TableSchema table;
    table.name = name;
    table.fileName = RowType::FILE_NAME;
    table.keyColumn = keyColumn;
    table.groupColumn = groupColumn;
    table.columns = std::move(columns);
    // Ties the schema to its row type without making the schema a template. The pointer converts
    // to one to `IGeneratorObject`, so `RowType` must derive from it.
    table.newRow = [] { return std::make_unique<RowType>(); };
    return table;
}

// Takes the row type from the manager, so the two cannot disagree. There is no parameter for a
// group column, so a table built here cannot be the target of a `Group` column; a battle table
// that needs one, such as `AI`, uses `Table` and is not baked.
template <class Manager, class BakedAsset>
TableSchema BakedTable(std::string_view name, std::string_view keyColumn, std::vector<ColumnSchema> columns = {}) {
    TableSchema table = Table<typename Manager::Row>(name, keyColumn, std::move(columns));
    // The result of `GetData` is dropped, as the call is made for the baking it does. The row is
    // looked up in the manager, so the tables must be loaded first.
    table.bakeRow = [](int id) { Manager::Instance().Require(id).GetData(); };
    // Runs after `bakeRow` has succeeded for all rows of the table.
    table.bakeTable = [] { BakedAsset::Instance().Init(); };
    return table;
}

// clang-format off
std::vector<TableSchema> BattleTables() {
    // The order of the `BakedTable` entries is the order of baking, so moving one changes when it
    // is baked. References may point further down, as `Role` does to `Skill`, since they are
    // checked after all rows are read. In `SkillEffect`, `Expression` is a key of
    // `ExecutionCreateBullet` where `EffectType` is `CreateBullet`; its last entry has no
    // condition, fits any row, and so stands after the conditional ones. `ClipId` in `Execution`
    // has only conditional entries, so with any other `ClipType` no entry applies to it.
    return {
        BakedTable<RoleTemplateManager, RoleTemplateAsset>("Role", "RoleId", {
            {"GroupId", Row, "Group"}, {"NameLanguage", Text}, {"Desc", Text}, {"SkillUniqueIds", Row, "Skill"},
            {"AI", Group, "AI"}, {"EvolutionTypes", Row, "Role"}, {"DropIds", Group, "Drop"},
            {"SellPrices.ItemId", Row, "Item"}}),
        BakedTable<BattleAttributeTemplateManager, BattleAttributeTemplateAsset>("BattleAttribute", "AttributeId", {
            {"NameLanguage", Text}, {"IconPath", Asset}}),
        BakedTable<AlertTemplateManager, AlertTemplateAsset>("Alert", "AlertId", {{"AlertAsset", Asset}}),
        BakedTable<TriggerTemplateManager, TriggerTemplateAsset>("Trigger", "TriggerId", {
            {"TriggerRate", Formula, "skillLevel"}}),
        BakedTable<TargetSelectTemplateManager, TargetSelectTemplateAsset>("TargetSelect", "Id"),
        BakedTable<SkillEffectTemplateManager, SkillEffectTemplateAsset>("SkillEffect", "SkillEffectId", {
            {"SummonIds", Row, "Role"}, {"EffectAssetPath", Asset},
            {"Expression", Row, "ExecutionCreateBullet", "EffectType", "CreateBullet"},
            {"Expression", Row, "Skill", "EffectType", "MinusSkillCooldown"},
            {"Expression", Row, "Skill", "EffectType", "ForceTriggerSkill"},
            {"Expression", Row, "Buff", "EffectType", "ClearBuffStackCount"},
            {"Expression", BattleFormula}}),
        BakedTable<BulletBounceSplitTemplateManager, BulletBounceSplitTemplateAsset>(
            "BulletBounceSplit", "BounceSplitId", {{"AssetPath", Asset}}),
        BakedTable<ExecutionCreateBulletTemplateManager, ExecutionCreateBulletTemplateAsset>(
            "ExecutionCreateBullet", "ClipId", {
            {"AssetPath", Asset}, {"MountAbility", Row, "Skill"}, {"AlertId", Row, "Alert"},
            {"BounceId", Row, "BulletBounceSplit"}, {"TriggerId", Row, "Trigger"}}),
        BakedTable<ExecutionAnimationTemplateManager, ExecutionAnimationTemplateAsset>("ExecutionAnimation", "ClipId", {
            {"TriggerEffectAssetPath", Asset}, {"TriggerAudioAssetPath", Asset}}),
        BakedTable<ExecutionTemplateManager, ExecutionTemplateAsset>("Execution", "ExecutionId", {
            {"ClipId", Row, "ExecutionAnimation", "ClipType", "Animation"},
            {"ClipId", Row, "ExecutionCreateBullet", "ClipType", "CreateBullet"}}),
        BakedTable<SkillTemplateManager, SkillTemplateAsset>("Skill", "SkillUniqueId", {
            {"ConflictSkills", Row, "Skill"}, {"NextSkill", Row, "Skill"}, {"NameLanguage", Text},
            {"DesLanguage", Text}, {"Executions", Row, "Execution"}, {"Effects", Row, "SkillEffect"},
            {"BuffUniqueIds", Row, "Buff"}, {"AlertId", Row, "Alert"}, {"TargetSelectId", Row, "TargetSelect"},
            {"TriggerId", Row, "Trigger"}, {"IconPath", Asset}}),
        BakedTable<BanBehaviourTemplateManager, BanBehaviourTemplateAsset>("BanBehaviour", "BanBehaviourId"),
        BakedTable<BuffTypeTemplateManager, BuffTypeTemplateAsset>("BuffType", "BuffId", {
            {"CounteractBuffId", Row, "BuffType"}, {"ResistBuffId", Row, "BuffType"},
            {"FullStackReplaceBuffId", Row, "Buff"}, {"AssetPath", Asset}}),
        BakedTable<BuffTemplateManager, BuffTemplateAsset>("Buff", "BuffUniqueId", {
            {"BuffId", Row, "BuffType"}, {"Expression", BattleFormula}, {"BanBehaviour", Row, "BanBehaviour"},
            {"TriggerId", Row, "Trigger"}, {"TriggerCondition", BattleFormula}, {"PreTriggerCondition", BattleFormula},
            {"TargetSelectId", Row, "TargetSelect"}, {"EffectIds", Row, "SkillEffect"}, {"BuffUniqueIds", Row, "Buff"},
            {"AlertId", Row, "Alert"}}),
        Table<AITemplate>("AI", "Id", {{"SkillId", Row, "Skill"}}, "AIId"),
        Table<ArmorDefenseTemplate>("ArmorDefense", "ArmorType", {{"IconPath", Asset}, {"Language", Text}}),
        Table<DamRestrainTemplate>("DamRestrain", "DamType", {{"IconPath", Asset}, {"Language", Text}}),
    };
}

// None of these tables is baked. `Group` appears in two roles in this file: as a column kind, and
// as the name of a table keyed by `GroupId`. `{"GroupId", Row, "Group"}` in `Role` therefore names
// one row of that table, while `{"BasicId", Group, "EquipAttribute"}` here names all
// `EquipAttribute` rows that share a `GroupId`. A dotted path such as `SkillBoxs.SkillId` reaches
// into a structured column.
std::vector<TableSchema> CollectionTables() {
    return {
        Table<ItemTemplate>("Item", "Id", {
            {"TextId", Text}, {"DescId", Text}, {"IconPath", Asset}, {"BattleItemId", Row, "BattleItem"},
            {"EquipId", Row, "Equip"}, {"RoleId", Row, "Role"}, {"DropId", Group, "Drop"}}),
        Table<BattleItemTemplate>("BattleItem", "Id"),
        Table<RelicsTemplate>("Relics", "RelicsId", {
            {"BaseAttributes.Attribute", Attribute}, {"SkillId", Row, "Skill"}, {"Desc", Text}}),
        Table<EquipTemplate>("Equip", "Id", {
            {"BasicId", Group, "EquipAttribute"}, {"EquipSkillId", Row, "EquipSkill"}}),
        Table<EquipAttributeTemplate>("EquipAttribute", "Id", {{"Attribute", Attribute}}, "GroupId"),
        Table<EquipSkillTemplate>("EquipSkill", "Id", {
            {"ExAttributes.Attribute", Attribute}, {"Language", Text}, {"SkillBoxs.SkillId", Row, "Skill"}}),
        Table<GroupTemplate>("Group", "GroupId", {
            {"Language", Text}, {"Desc", Text}, {"IconPath", Asset}, {"SkillId", Row, "Skill"}}),
        Table<HeroLevelTemplate>("HeroLevel", "Level", {
            {"HeroLevelAttributes.AttributeId", Attribute}, {"HeroLevelAttribute11s.AttributeId1", Attribute}}),
        Table<RoleUpdatePricesTemplate>("RoleUpdatePrices", "Lv"),
    };
}

// A table that is the target of a `Group` column must pass its group column as the last argument.
// Drops chain two of these: a `SuccessDropId` of 7 means the `Drop` rows whose `DropId` is 7, not
// the row whose `Id` is 7, and the `DetailId` of each then selects `DropDetail` rows in the same
// way. `StageEvent` is referred to both ways, by group from `Stage` and by key from `Constant`,
// which has an empty key column because it holds a single row.
std::vector<TableSchema> JourneyTables() {
    return {
        Table<ConstantTemplate>("Constant", "", {
            {"ITEM_EXP", Row, "Item"}, {"ITEM_FRUIT", Row, "Item"}, {"ITEM_COIN", Row, "Item"},
            {"ITEM_SCISSOR", Row, "Item"}, {"DefaultWeapon", Row, "Equip"}, {"DefaultArmor", Row, "Equip"},
            {"DefaultWearWeapon", Row, "Equip"}, {"DefaultWearArmor", Row, "Equip"}, {"Rescue_RoleGroups", Row, "Role"},
            {"Rescue_False_stageEventIDs", Row, "StageEvent"}, {"Partner_RoleGroups", Row, "Group"},
            {"QuestionnaireRewardss.ItemID", Row, "Item"}}),
        Table<DropTemplate>("Drop", "Id", {{"DetailId", Group, "DropDetail"}}, "DropId"),
        Table<DropDetailTemplate>("DropDetail", "Id", {
            {"ItemId", Row, "Item"}, {"ExpressionProbAdd", Formula, "difficulty"}}, "DetailId"),
        Table<StageTemplate>("Stage", "ID", {
            {"Name", Text}, {"Icon", Asset}, {"EventGroupIds", Group, "StageEvent"}, {"SuccessDropId", Group, "Drop"},
            {"FailedDropId", Group, "Drop"}, {"OriginalPartnersIds", Row, "Role"}, {"Bgm", Asset},
            {"Normals", Row, "StageAffix"}, {"Elites", Row, "StageAffix"}, {"Hards", Row, "StageAffix"},
            {"Hells", Row, "StageAffix"}}),
        Table<StageEventTemplate>("StageEvent", "ID", {
            {"BattleEventData.ID", Row, "BattleEvent"}, {"FirstDropId", Group, "Drop"}, {"DropId", Group, "Drop"},
            {"ShopEventDatas.SubTypeId", Group, "BonfireEvent", "TypeId", "Bonfire"},
            {"ShopEventDatas.SubTypeId", Group, "ExploreEvent", "TypeId", "Explorer"},
            {"ShopEventDatas.SubTypeId", Group, "ShopEvent"}, {"Bgm", Asset},
            {"DifficultyDegreeBosss.AttributeBoss", Attribute}, {"DifficultyDegreeElites.AttributeElite", Attribute},
            {"DifficultyDegrees.Attribute", Attribute}}, "Group"),
        Table<StageAffixTemplate>("StageAffix", "ID", {
            {"Desc", Text}, {"DifficultyDegrees.Attribute", Attribute}, {"MonsterSkills", Row, "Skill"},
            {"EliteSkills", Row, "Skill"}, {"BossSkills", Row, "Skill"}}),
        Table<BattleEventTemplate>("BattleEvent", "Id", {
            {"DropLimits.DropId", Group, "Drop"}, {"RefreshConfig1s.FormationName1", Formation},
            {"RefreshConfig2s.FormationName2", Formation}}),
        Table<EventTypeTemplate>("EventType", "Id", {
            {"ScenesChatss", Texts}, {"PeopleChatss", Texts}, {"ModelPath", Asset}, {"BackgroundMusic", Asset}}),
        Table<ShopEventTemplate>("ShopEvent", "Id", {{"Item", Row, "Item"}, {"Role", Row, "Role"}}, "GroupId"),
        Table<BonfireEventTemplate>("BonfireEvent", "Id", {
            {"Name", Text}, {"Desc", Text}, {"Params1", Row, "Item", "Type", "Item"},
            {"Params1", Group, "Drop", "Type", "PartnerDrop"}, {"Params1", Group, "Drop", "Type", "RelicDrop"}},
            "GroupId"),
        Table<ExploreEventTemplate>("ExploreEvent", "Id", {
            {"Title", Text}, {"Content", Text},
            {"AnswerA", Text}, {"AnswerDropPoolIdA", Group, "Drop"}, {"AnswerResultA", Text}, {"AnswerNullResultA", Text},
            {"AnswerB", Text}, {"AnswerDropPoolIdB", Group, "Drop"}, {"AnswerResultB", Text}, {"AnswerNullResultB", Text},
            {"AnswerC", Text}, {"AnswerDropPoolIdC", Group, "Drop"}, {"AnswerResultC", Text}, {"AnswerNullResultC", Text}},
            "GroupId"),
        Table<DialogueTemplate>("Dialogue", "DialogueId", {{"Language", Text}}),
    };
}
// clang-format on

}  // namespace

std::span<const TableSchema> TableSchemas() {
    // Built on the first call and not changed afterwards, so spans and pointers into it stay valid
    // for the rest of the program.
    static const std::vector<TableSchema> schemas = [] {
        // The battle tables come first and keep their order, which the baking follows.
        std::vector<TableSchema> all = BattleTables();
        // The temporary list lives until the end of the statement, so its elements can be moved
        // out of it.
        std::ranges::move(CollectionTables(), std::back_inserter(all));
        std::ranges::move(JourneyTables(), std::back_inserter(all));
        return all;
    }();
    return schemas;
}

const TableSchema* FindTableSchema(std::string_view name) {
    // Compares whole names and case, so `Skill` does not find `SkillEffect`. Each call of
    // `TableSchemas` returns a span over the same vector, which is why the iterator may be
    // compared with the end of another span and its address handed to the caller.
    const auto found = std::ranges::find(TableSchemas(), name, &TableSchema::name);
    return found == TableSchemas().end() ? nullptr : &*found;
}

}  // namespace hx
