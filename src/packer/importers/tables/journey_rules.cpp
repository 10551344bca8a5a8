/*
 * Checks the tables behind a journey: constants, drops, stages with their days, fights, shops,
 * encounters, event types and dialogues. CheckJourneyTables runs the groups of checks one after
 * another, and each reads the loaded tables through their managers without needing the results of
 * another. Drops are the shared thread: RowsOfDrop finds the rows of a group, YieldsOnly follows
 * them to the items, and the two small checks built on it are used for roles, days, packages,
 * bonfires and questions.
 */
#include <map>
#include <set>

#include "config/all_tables.h"
#include "packer/importers/tables/table_rules.h"

namespace hx {
namespace {

constexpr int TUTORIAL_STAGE = 1;
constexpr int FIRST_STAGE = 101;
constexpr int FIRST_GOODS_ID = 10000;
constexpr int RECRUITER_GOODS = 3;
constexpr int MAX_PILES = 64;
constexpr int MAX_RELICS_IN_PACKAGE = 5;
constexpr size_t CARD_QUALITIES = 5;
constexpr int DIALOGUE_SCENE_STEP = 10000;
constexpr int DIALOGUE_GROUP_STEP = 100;

void CheckConstants(const TableRules::Row& row) {
    const ConstantTemplate& constants = ConstantTemplateManager::Template();
    row.Expect(constants.PowerRecoverTime > 0 && constants.BattleMaxDuration > 0 && constants.StandardMoveSpeed > 0,
               "PowerRecoverTime, BattleMaxDuration and StandardMoveSpeed are above 0");
    row.Expect(
        !constants.BattleCameraOrthographicSizess.empty() && !constants.FormationCameraOrthographicSizess.empty(),
        "both cameras need sizes");
    row.Expect(constants.ReviveCeremonyCosts.size() >= CARD_QUALITIES, "each card quality needs a revive cost");
    row.Expect(!constants.ShopEvent_Merchant_RefPricess.empty() && !constants.ShopEvent_Witch_RefPricess.empty() &&
                   !constants.ShopEvent_Recruit_RefPricess.empty(),
               "each kind of shop needs refresh prices");
    row.Expect(constants.DefaultWeapon != 0 && constants.DefaultArmor != 0, "the empty slots need stock pieces");
    // Tips count from 1 and the last is included, so a count of 3 needs loading_tips_1 to
    // loading_tips_3.
    for (int tip = 1; tip <= constants.LoadingTipsCount; ++tip) {
        row.Expect(LanguageTemplateManager::Instance().IsExists(Format("loading_tips_{0}", tip)),
                   "a loading tip has no text");
    }
}

// Scans the whole table and keeps its order. An id that no row uses gives an empty list, not an
// error.
std::vector<const DropTemplate*> RowsOfDrop(int dropId) {
    std::vector<const DropTemplate*> rows;
    for (const DropTemplate& drop : DropTemplateManager::Instance().Rows()) {
        if (drop.DropId == dropId) rows.push_back(&drop);
    }
    return rows;
}

/// Whether all that the drop group can yield passes the test.
template <class Test>
bool YieldsOnly(int dropId, Test passes) {
    for (const DropTemplate* drop : RowsOfDrop(dropId)) {
        for (const DropDetailTemplate* entry : DropDetailTemplateManager::Instance().GetDropDetail(drop->DetailId)) {
            if (!passes(ItemTemplateManager::Instance().Require(entry->ItemId))) return false;
        }
    }
    return true;
}

void CheckBattleDrop(const TableRules::Row& row, int dropId) {
    row.Expect(YieldsOnly(dropId, [](const ItemTemplate& item) { return item.IsDorpShow; }),
               "an item that drops in battle is lost without IsDorpShow");
}

// An item with a DropId of its own counts as a package here, whatever its Type says.
void CheckNoPackages(const TableRules::Row& row, int dropId) {
    row.Expect(YieldsOnly(dropId, [](const ItemTemplate& item) { return item.DropId == 0; }),
               "this drop cannot hold packages");
}

void CheckDrops(TableRules& rules) {
    for (const DropDetailTemplate& entry : DropDetailTemplateManager::Instance().Rows()) {
        // The product is taken in 64 bits so that a large StackSize cannot overflow. With a
        // StackSize of 99 the upper number may be at most 99 * 64 = 6336.
        rules.For("DropDetail", entry.Id)
            .Expect(entry.Nums[0] <= entry.Nums[1] && entry.Nums[1] <= int64_t{entry.StackSize} * MAX_PILES,
                    "Nums ascend, and fall in at most 64 piles");
    }
    for (const DropTemplate& drop : DropTemplateManager::Instance().Rows()) {
        // Runs for each row, so a group that is too large is reported at all of its rows. The
        // limit is the capacity of the list that holds a drop's items.
        rules.For("Drop", drop.Id)
            .Expect(RowsOfDrop(drop.DropId).size() <= DropItemList::CAPACITY, "its group has too many rows");
    }
    for (const RoleTemplate& role : RoleTemplateManager::Instance().Rows()) {
        for (const int dropId : role.DropIds) CheckBattleDrop(rules.For("Role", role.RoleId), dropId);
    }
    for (const ItemTemplate& item : ItemTemplateManager::Instance().Rows()) {
        const auto row = rules.For("Item", item.Id);
        // This runs for items of any Type and keeps packages from nesting: what a package yields
        // has no drop of its own.
        CheckNoPackages(row, item.DropId);
        if (item.Type != ItemType::PackageRelics) continue;
        const auto drops = RowsOfDrop(item.DropId);
        // A row with the full probability vouches for at least one item, and the number of rows
        // below bounds the most.
        const bool isSure = std::ranges::count(drops, DropTemplateExt::DROP_PROB_ONE_BASE, &DropTemplate::DropProb) > 0;
        row.Expect(isSure && drops.size() <= MAX_RELICS_IN_PACKAGE, "a relic package yields one to five items");
    }
}

// Checks one event group of a stage. The group's order in the table counts, because the rows are
// compared with a running day number: days 1, 3, 4 fail at the second row and again at the third.
void CheckDays(TableRules& rules, const StageTemplate& stage, int group) {
    const std::vector<StageEventTemplateExt*> days = StageEventTemplateManager::Instance().GetGroupEvents(group);
    std::set<ShopEventType> offered;
    int expectedDay = 1;
    for (const StageEventTemplate* day : days) {
        const auto row = rules.For("StageEvent", day->ID);
        row.Expect(day->Days == expectedDay++, "Days count from 1 in the order of the group's rows");
        row.Expect(day->BattleEventData.ID != 0 && day->BattleEventData.BattleType != BattleEventType::Default,
                   "a day needs a fight");
        CheckBattleDrop(row, day->DropId);
        CheckBattleDrop(row, day->FirstDropId);
        // The last day's fight and drops are checked above, but its shops are left out of the
        // offers. With three days, a recruiter that comes on day 3 alone does not satisfy the
        // stage.
        if (day == days.back()) break;
        for (const auto& option : day->ShopEventDatas) offered.insert(option.TypeId);
    }

    const auto row = rules.For("Stage", stage.ID);
    // The loop cannot notice days missing at the end, or a group without rows, so the count is
    // compared here.
    row.Expect(std::cmp_equal(days.size(), stage.MaxDay), "each event group has MaxDay rows");
    row.Expect(stage.ID == TUTORIAL_STAGE ||
                   (offered.contains(ShopEventType::Shop) && offered.contains(ShopEventType::Recruit)),
               "a journey offers a shop and a recruiter before its last day");
}

void CheckStages(TableRules& rules) {
    rules.ExpectRows<StageTemplateManager>("Stage", {TUTORIAL_STAGE, FIRST_STAGE});
    for (const StageTemplate& stage : StageTemplateManager::Instance().Rows()) {
        const std::vector<int>& groups = stage.EventGroupIds;
        // The count includes the last entry itself, so more than 1 means that it occurs earlier
        // too: 7, 8, 7 passes and 7, 8 fails. The test for an empty list has to come before
        // back().
        rules.For("Stage", stage.ID)
            .Expect(groups.size() == 1 || (!groups.empty() && std::ranges::count(groups, groups.back()) > 1),
                    "the last of several EventGroupIds is never drawn, so it repeats another");
        for (const int group : groups) CheckDays(rules, stage, group);
    }
    for (const StageAffixTemplate& affix : StageAffixTemplateManager::Instance().Rows()) {
        // Affixes of other types pass whatever their AlertTimeReduce is.
        rules.For("StageAffix", affix.ID)
            .Expect(affix.AffixTypeId != StageAffixType::AlertTimeReduce || affix.AlertTimeReduce > 0,
                    "AlertTimeReduce is above 0");
    }
}

// GetRefreshDatas can throw an Error on a schedule it cannot read. Catching it here turns it into
// a failed expectation of this row, so the remaining fights are still checked.
void CheckWaves(const TableRules::Row& row, BattleEventTemplateExt& battle) {
    try {
        const RefreshMonsterList waves = battle.GetRefreshDatas();
        row.Expect(!waves.empty(), "a fight without waves is won at once");
        for (const RefreshMonsterData& wave : waves) {
            // The last wave is recognised by its address, so the loop has to walk the list by
            // reference. A copy would match no element.
            row.Expect(wave.canRepeatRefresh || &wave == &waves.back(),
                       "a wave without an interval ends the schedule, so it comes last");
        }
    } catch (const Error& error) {
        row.Expect(false, error.what());
    }
}

/// A refresh draws until it finds goods that the slot did not have and that the earlier slots do not have.
void CheckShops(TableRules& rules) {
    using Goods = std::pair<int, int>;
    // The key is the shop's GroupId with the slot, which is Group. Goods are a set of item and
    // role, so the same goods in two rows count once, and goods without weight are left out
    // because they cannot be drawn.
    std::map<std::pair<int, int>, std::set<Goods>> goodsBySlot;
    const auto rows = ShopEventTemplateManager::Instance().Rows();
    for (const ShopEventTemplate& goods : rows) {
        if (goods.Weights > 0) goodsBySlot[{goods.GroupId, goods.Group}].insert({goods.Item, goods.Role});
    }
    for (const ShopEventTemplate& goods : rows) {
        const auto row = rules.For("ShopEvent", goods.Id);
        row.Expect(goods.Id >= FIRST_GOODS_ID, "the id of goods is 10000 or more");
        row.Expect((goods.Role != 0) == (goods.Type == RECRUITER_GOODS), "partners, and nothing else, have Type 3");
        // When slots count from 1, slot 3 has to avoid the goods of two earlier slots and its own
        // former goods, so it needs a fourth. A slot whose goods all lack weight has no entry yet;
        // the lookup adds an empty set, and the slot fails.
        row.Expect(std::cmp_greater(goodsBySlot[{goods.GroupId, goods.Group}].size(), goods.Group),
                   "slot n needs more than n different goods");
    }
}

void CheckEncounters(TableRules& rules) {
    for (const BonfireEventTemplate& option : BonfireEventTemplateManager::Instance().Rows()) {
        const auto row = rules.For("BonfireEvent", option.Id);
        row.Expect(BonfireEventTemplateManager::Instance().GetByGroup(option.GroupId).size() == 2,
                   "a bonfire has two options");
        // Params1 is a drop id for these two types alone, so it is not looked up for the others.
        if (IsOneOf(option.Type, {BonfireEffectType::PartnerDrop, BonfireEffectType::RelicDrop}))
            CheckNoPackages(row, option.Params1);
    }
    for (const ExploreEventTemplate& question : ExploreEventTemplateManager::Instance().Rows()) {
        for (const int dropId : {question.AnswerDropPoolIdA, question.AnswerDropPoolIdB, question.AnswerDropPoolIdC}) {
            CheckNoPackages(rules.For("ExploreEvent", question.Id), dropId);
        }
    }
}

// Ids of fights come first, from 1 up to the value of Boss, and encounters follow at that value
// plus their ShopEventType. The bounds rest on Boss and Explorer being the highest of their
// enumerations: a type added after either needs a change here.
void CheckEventTypes(TableRules& rules) {
    constexpr int LAST_FIGHT = static_cast<int>(BattleEventType::Boss);
    constexpr int LAST_ENCOUNTER = LAST_FIGHT + static_cast<int>(ShopEventType::Explorer);
    for (int id = 1; id <= LAST_ENCOUNTER; ++id) {
        const auto row = rules.For("EventType", id);
        const EventTypeTemplate* type = EventTypeTemplateManager::Instance().Get(id);
        row.Expect(type && !type->BackgroundMusic.empty(), "the game needs this row, with music");
        if (type && id > LAST_FIGHT)
            row.Expect(!type->ScenesChatss.empty() && !type->PeopleChatss.empty(),
                       "an encounter needs both kinds of lines");
    }
}

void CheckDialogues(TableRules& rules) {
    for (const DialogueTemplate& line : DialogueTemplateManager::Instance().Rows()) {
        const int id = line.DialogueId;
        const bool opensGroup = id % DIALOGUE_GROUP_STEP == 1;
        const bool opensScene = id % DIALOGUE_SCENE_STEP == DIALOGUE_GROUP_STEP + 1;
        const int predecessor = opensGroup ? id - DIALOGUE_GROUP_STEP : id - 1;
        const auto row = rules.For("Dialogue", id);
        row.Expect(id / DIALOGUE_SCENE_STEP == line.DialogueType, "the id begins with the scene");
        row.Expect(opensScene || DialogueTemplateManager::Instance().IsExists(predecessor),
                   "groups and lines count from 1 without gaps");
    }
}

}  // namespace

void CheckJourneyTables(TableRules& rules) {
    CheckConstants(rules.For("Constant", 0));
    CheckDrops(rules);
    CheckStages(rules);
    for (auto& battle : BattleEventTemplateManager::Instance().Rows())
        CheckWaves(rules.For("BattleEvent", battle.Id), battle);
    CheckShops(rules);
    CheckEncounters(rules);
    CheckEventTypes(rules);
    CheckDialogues(rules);
}

}  // namespace hx
