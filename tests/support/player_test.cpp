/*
 * Sets up a player on tables written inline as YAML, and takes everything down again afterwards.
 * LoadTables turns each section into rows for its config manager, and StartServices does this
 * before it connects the host, sets the server time and initializes the player. The constructor
 * and Restart share that path; Restart drops the old services and moves the clock on first. The
 * Give helpers look up rows of these tables and add the matching cards and items to the player's
 * record.
 */
#include "support/player_test.h"

#include "app/base/assets/asset_manager.h"
#include "app/host/interface_sdk.h"
#include "app/util/time_utils.h"
#include "battle/scene/battle_systems.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/equip_attribute_template.h"
#include "config/collection/equip_skill_template.h"
#include "config/collection/equip_template.h"
#include "config/collection/group_template.h"
#include "config/collection/item_template.h"
#include "config/collection/relics_template.h"
#include "config/collection/role_update_prices_template.h"
#include "config/config_loader.h"
#include "config/constant_template.h"
#include "config/journey/stage_affix_template.h"
#include "config/journey/stage_event_template.h"
#include "config/journey/stage_template.h"
#include "config/language_template.h"
#include "engine/core/field_reader.h"
#include "engine/ecs/world.h"
#include "engine/ui/text.h"
#include "packer/yaml/yaml_reader.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// Ids tie the sections together: item 11 names battle item 11, which is the relic with RelicsId 11
// that adds 10 AP. Stage 101 lasts four days, and event group 2 has a row for each of them. Rows
// with "<<" copy the anchored row and override single fields, so role 101101 keeps GroupId 1 and
// ApRate 1 but has HpRate 2. A change to an anchored row therefore reaches each row merged from
// it. The constants in the test class refer to these ids and must change along with them.
constexpr const char* TABLES = R"(
constant: {MaxBattlePartners: 3, DefaultWeapon: 31, DefaultArmor: 33, StageCoins: 20, Partner_RoleGroups: [1, 4],
           PowerLimit: 10, PowerExceedLimit: 14, PowerRecoverTime: 300, CurrencyToCoin: 0.7, CurrencyToCoinLimit: 500}
language: [{Id: ui_toast_lineup_max_range, EN: "Only {0} fit"}]
attribute:
  - {AttributeId: 1, Attribute: AP, OverlayType: NumAdd}
group:
  - {GroupId: 1, BaseAp: 10, BaseHp: 100, BaseAs: 1, MaxLv: 2}
  - {GroupId: 4, BaseAp: 20, BaseHp: 200, BaseAs: 1, MaxLv: 2}
price: [{Lv: 1, Gold: 5}, {Lv: 2, Gold: 9}]
skill:
  - {SkillUniqueId: 101, SkillId: 1, Level: 1, SkillType: MeleeAttack}
  - {SkillUniqueId: 201, SkillId: 2, Level: 1, SkillType: RangedAttack}
  - {SkillUniqueId: 301, SkillId: 3, Level: 1, SkillType: Skill}
  - {SkillUniqueId: 302, SkillId: 3, Level: 2, SkillType: Skill}
  - {SkillUniqueId: 401, SkillId: 4, Level: 1, SkillType: Skill}
role:
  - &role {RoleId: 101001, GroupId: 1, Type: Partner, ApRate: 1, HpRate: 1, JobLevel: 1, SkillUniqueIds: [101],
           EvolutionNeeds: [1, 3]}
  - {<<: *role, RoleId: 101101, HpRate: 2, JobLevel: 2, SkillUniqueIds: [201], EvolutionNeeds: [2, 11]}
  - {<<: *role, RoleId: 104309, GroupId: 4, JobLevel: 3, EvolutionNeeds: []}
  - {<<: *role, RoleId: 100000, Type: Player}
  - {<<: *role, RoleId: 400003, Type: Player}
  - {<<: *role, RoleId: 400002, Type: Player, SkillUniqueIds: [201]}
item:
  - {Id: 2, Type: Currency}
  - {Id: 3, Type: Currency}
  - {Id: 11, Type: InBattleItem, BattleItemId: 11}
  - {Id: 12, Type: InBattleItem, BattleItemId: 12}
  - {Id: 21, Type: InBattleItem, BattleItemId: 21}
  - {Id: 31, Type: Equip}
  - {Id: 32, Type: Equip}
  - {Id: 33, Type: Equip}
  - {Id: 41, Type: Partner, RoleId: 101101}
  - {Id: 51, Type: PackageCurrency}
battleItem: [{Id: 11, Type: Relic}, {Id: 12, Type: Relic}, {Id: 21, Type: Consumable}]
relic:
  - {RelicsId: 11, BaseAttributes: [{Attribute: AP, Num: 10}], SkillId: 301, ExEffectRule: None}
  - {RelicsId: 12, SkillId: 401, ExEffectRule: RangedAttack}
equip:
  - {Id: 31, Type: 1, SubType: 1, BasicId: 1, EquipSkillId: 1}
  - {Id: 32, Type: 1, SubType: 5, BasicId: 1, EquipSkillId: 1}
  - {Id: 33, Type: 2, BasicId: 1, EquipSkillId: 2}
equipAttribute: [{Id: 1, GroupId: 1, Attribute: AP, Nums: [5, 6]}]
equipSkill:
  - {Id: 1, SkillBoxs: [{SkillId: 301, PW: 1}]}
  - {Id: 2, ExAttributes: [{Attribute: AP, Num: 2}]}
stage:
  - {ID: 1, MaxDay: 1, EventGroupIds: [1], OriginalPartnersIds: [101001]}
  - {ID: 101, MaxDay: 4, EventGroupIds: [2, 99], OriginalPartnersIds: [101001, 101101], Normals: [7]}
affix: [{ID: 7, AffixTypeId: WeatherChange}]
day:
  - {ID: 11, Group: 1, Days: 1, Energy: 1}
  - &day {ID: 21, Group: 2, Days: 1, Energy: 4, BattleEventData: {BattleType: Normal},
          ShopEventDatas: [{TypeId: Shop, PW: 2, SubTypeId: 5}, {TypeId: Recruit, PW: 2}, {TypeId: Witch, PW: 9}]}
  - {<<: *day, ID: 22, Days: 2}
  - {<<: *day, ID: 23, Days: 3}
  - {ID: 24, Group: 2, Days: 4, Energy: 4, BattleEventData: {BattleType: Boss}}
)";

// The manager's own Row type decides how the section is read, so a new table needs only its
// section and one more call.
template <class Manager>
void LoadTable(const DataNode& rowsNode) {
    std::vector<typename Manager::Row> rows;
    ReadFields(rows, rowsNode);
    Manager::LoadRows(std::move(rows));
}

void LoadTables() {
    const DataNode tables = ParseYaml(TABLES, "player tables");
    // The constants are a single map and not a list of rows, so they do not go through LoadTable.
    ConstantTemplate constants;
    ReadFields(constants, tables.Require("constant"));
    ConstantTemplateManager::LoadRow(constants);

    LoadTable<LanguageTemplateManager>(tables.Require("language"));
    LoadTable<BattleAttributeTemplateManager>(tables.Require("attribute"));
    LoadTable<GroupTemplateManager>(tables.Require("group"));
    LoadTable<RoleUpdatePricesTemplateManager>(tables.Require("price"));
    LoadTable<SkillTemplateManager>(tables.Require("skill"));
    LoadTable<RoleTemplateManager>(tables.Require("role"));
    LoadTable<ItemTemplateManager>(tables.Require("item"));
    LoadTable<BattleItemTemplateManager>(tables.Require("battleItem"));
    LoadTable<RelicsTemplateManager>(tables.Require("relic"));
    LoadTable<EquipTemplateManager>(tables.Require("equip"));
    LoadTable<EquipAttributeTemplateManager>(tables.Require("equipAttribute"));
    LoadTable<EquipSkillTemplateManager>(tables.Require("equipSkill"));
    LoadTable<StageTemplateManager>(tables.Require("stage"));
    LoadTable<StageAffixTemplateManager>(tables.Require("affix"));
    LoadTable<StageEventTemplateManager>(tables.Require("day"));
}

}  // namespace

PlayerTest::PlayerTest() { StartServices(); }

// The singletons and config managers are shared by the whole process, so without this cleanup the
// next test would start with this one's state. The engine goes first, while both are still there.
PlayerTest::~PlayerTest() {
    engine.reset();
    SingletonBase::ReleaseAll();
    ConfigLoader::ResetConfigManagers();
}

// Releasing the singletons drops the player held in memory, so progress that was not saved is lost
// here, as it would be on closing the game. The uptime is moved while no service is running, so
// the services first see the clock at its later value. With the default of zero, only the restart
// itself happens.
void PlayerTest::Restart(std::chrono::seconds closedFor) {
    RestartEngine();
    SingletonBase::ReleaseAll();
    platform.uptime += closedFor;
    StartServices();
}

// The player is initialized last, when the tables, the host and the server time are in place. A
// step added for the player's setup belongs before InitMe.
void PlayerTest::StartServices() {
    // A fixed zone keeps the player's time from depending on the machine that runs the tests.
    constexpr int TIME_ZONE = 8;
    LinkBattleWorld(World::Default());
    LoadTables();
    InterfaceSDK::Connect(host);
    TimeUtils::SetServerTimeInfo(TimeUtils::GetTimeStampAsync(false).Result(), TIME_ZONE);
    me().InitMe();
}

void PlayerTest::OpenUI() {
    AssetManager::Release();
    // Result() waits for the initialization to finish, so the root prefab is requested only from a
    // manager that is ready. It is loaded before the UI manager starts.
    AssetManager::Instance().Init().Result();
    AssetManager::Instance().LoadTemplateSync("Assets/Package/UI/Root.prefab");
    UIManager::Instance().Init();
}

// Searches again while frames run, since a toast need not be there at once, and returns false if
// the limit passes without a match. The whole text has to be equal: a label "Only 3 fit" is not
// found by "Only 3".
bool PlayerTest::ShowsText(std::string_view text) {
    return RunUntil(
        [text] {
            const auto labels = UIManager::Instance().GetComponentsInChildren<Text>();
            return std::ranges::any_of(labels, [text](const Ref<Text>& label) { return label->GetText() == text; });
        },
        1);
}

// Adding a card yields only its id, so the card itself is fetched afterwards. The lookup asks for
// a partner, and the role id has to be one of the role table above.
CardPtr PlayerTest::GiveCard(int roleId, bool intoLineup) {
    const int64_t id = me().AddCardItem(&RoleTemplateManager::Instance().Require(roleId), 1, intoLineup);
    return me().GetCard(id, CardInfo::TYPE_PARTNER, true);
}

// Without a card the item simply stays with the player. If the card refuses it, the helper throws,
// so that a test cannot carry on with an item that was never attached; the player has already
// received the item by then.
ItemPtr PlayerTest::GiveItem(int itemId, const CardPtr& card) {
    ItemPtr item = me().AddItem(&ItemTemplateManager::Instance().Require(itemId), 1);
    if (card && !me().AddItem2Card(card, item)) throw Error("Card {0} refused item {1}", card->id, itemId);
    return item;
}

}  // namespace hx
