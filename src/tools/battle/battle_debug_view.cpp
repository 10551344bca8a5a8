/*
 * Drives a developer panel in a running fight. Awake fills the role, skill and weather dropdowns,
 * and typing in the filter rebuilds the first two together with the vectors that turn an option's
 * index back into an id. The role buttons go through AddChosenRole to AddCharacter, which takes a
 * formation slot for each unit, builds it with NewCharacter and hands it to the current
 * BattleStage. AddSkill works on an entity in the HUD's world instead. Both save the choice to the
 * preferences, from which the next fill preselects it.
 */
#include "tools/battle/battle_debug_view.h"

#include <cmath>

#include "app/base/logging/log_manager.h"
#include "app/events/battle_events.h"
#include "battle/base/battle_define.h"
#include "battle/base/battle_world.h"
#include "battle/combat/weather_system.h"
#include "battle/data/battle_stage.h"
#include "battle/data/character_init_data.h"
#include "battle/data/records/combat_component.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/hud/battle_info_view.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "battle/scene/developer_stage.h"
#include "config/battle/role_template.h"
#include "engine/core/preferences.h"
#include "engine/scene/random.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "tools/battle/debug_controls.h"
#include "tutorial/tutorial_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleDebugView>();

constexpr const char* LAST_CHARACTER_KEY = "DebugLastAddCharacter";
constexpr const char* LAST_SKILL_KEY = "DebugLastAddSkill";
constexpr int DEFAULT_HERO_ROLE = 100000;
constexpr float MIN_SPAWN_DISTANCE = 3;
constexpr float MAX_SPAWN_DISTANCE = 8;
constexpr int MIN_UID = 10'000;
constexpr int MAX_UID = 2'000'000;
constexpr int UNSPECIFIED_LEVEL = -1;

Preferences& Memory() { return Engine::Current().GetPreferences(); }

// Leaves out rows without a bundle or model name, and the default hero.
std::vector<RowOption> RoleOptions() {
    std::vector<RowOption> options;
    for (const RoleTemplateExt* role : RoleTemplateManager::Instance().GetTemplates()) {
        const bool hasModel = !role->Bundle.empty() && !role->Model.empty();
        if (hasModel && role->RoleId != DEFAULT_HERO_ROLE) options.push_back({role->RoleId, role->Name});
    }
    return options;
}

// Picks a point on a ring around the origin by angle and distance, so nothing lands closer than
// MIN_SPAWN_DISTANCE. Angle 0 with distance 5 gives (5, 0).
Vec2 RandomSpawnPoint() {
    const float angle = Random::Range(0.0f, 2 * PI);
    return Vec2(std::cos(angle), std::sin(angle)) * Random::Range(MIN_SPAWN_DISTANCE, MAX_SPAWN_DISTANCE);
}

// Asks for a free grid place before popping one, and returns nothing when the formation is full. A
// popped place is used up, so call this once for each unit that will really be added. The role's
// attack type, melee or not, decides which place is taken.
std::optional<Vec2> TakeSpawnSlot(int roleId) {
    if (!DeveloperStage::Current()->HasFreeFormationGrid()) return std::nullopt;
    return BattleStage::Current()->PopNextFormationGridPosOffset(
        RoleTemplateManager::Instance().Require(roleId).AttackTypeIsMelee());
}

// The player's entity is taken if it merely exists, whereas a friend must also have a
// CombatComponent and be alive. An empty entity means that nobody can learn, and AddSkill then
// does nothing.
Entity FindPupil(const World& world) {
    const auto& party = world.Singleton<CommandSystem::Singleton>();
    if (world.Exists(party.player)) return party.player;
    for (const Entity unit : party.friendEntities) {
        const auto* combat = world.TryGet<CombatComponent>(unit);
        if (combat && combat->isAlive) return unit;
    }
    return {};
}

}  // namespace

REGISTER_COMPONENT(BattleDebugView);

// Reads back what SaveLastAdd wrote. "100200_True_1" is lowered and split into 100200, true and 1;
// fewer than three pieces, a number that does not parse or another word in the middle gives
// nothing.
std::optional<BattleDebugView::LastAdd> BattleDebugView::GetLastClickData() {
    const std::string text = ToLower(Memory().GetString(LAST_CHARACTER_KEY));
    const std::vector<std::string_view> pieces = Split(text, '_');
    if (pieces.size() < 3) return std::nullopt;

    const std::optional<int> templateId = ParseInt(pieces[0]);
    const std::optional<int> count = ParseInt(pieces[2]);
    if (!templateId || !count || (pieces[1] != "true" && pieces[1] != "false")) return std::nullopt;
    return LastAdd{*templateId, pieces[1] == "true", *count};
}

std::optional<int> BattleDebugView::GetLastClickSkill() { return ParseInt(Memory().GetString(LAST_SKILL_KEY)); }

// The order of the parts and the underscore between them are a stored format that GetLastClickData
// depends on, so change the two together.
void BattleDebugView::SaveLastAdd(int templateId, bool isEnemy, int count) {
    Memory().SetString(LAST_CHARACTER_KEY, Format("{0}_{1}_{2}", templateId, isEnemy ? "True" : "False", count));
}

void BattleDebugView::SaveLastAddSkill(int templateId) { Memory().SetString(LAST_SKILL_KEY, ToText(templateId)); }

void BattleDebugView::Describe(Fields& fields) {
    fields("rootView", rootView)("roleTable", roleTable)("dropDownRole", dropDownRole)("inputFilter", inputFilter);
    fields("dropDownSkill", dropDownSkill)("dropDownWeather", dropDownWeather)("inputSkillLevel", inputSkillLevel);
    fields.Action("OnClickAddPlayer", this, &BattleDebugView::OnClickAddPlayer);
    fields.Action("OnClickAddFriend", this, &BattleDebugView::OnClickAddFriend);
    fields.Action("OnClickAddEnemy", this, &BattleDebugView::OnClickAddEnemy);
    fields.Action("OnClickAddSkill", this, &BattleDebugView::OnClickAddSkill);
    fields.Action("OnClickShowTable", this, &BattleDebugView::OnClickShowTable);
    fields.Action("TestWin", this, &BattleDebugView::TestWin);
    fields.Action("TestLose", this, &BattleDebugView::TestLose);
    fields.Action("OnClickStartBattleTutorial", this, &BattleDebugView::OnClickStartBattleTutorial);
    fields.Action("SwitchRootViewVisible", this, &BattleDebugView::SwitchRootViewVisible);
}

// The lists are filled although the panel starts hidden. The subscription to the developer switch
// is made first, and it is what shows the panel later.
void BattleDebugView::Awake() {
    FollowDeveloperSwitch(*this);
    FillLists();
    FillWeatherList();
    inputFilter->onValueChanged.Connect(*this, [this](const std::string& /*filter*/) { FillLists(); });
    GetObject().SetActive(false);
}

// Options and ids are replaced in the same step, because a dropdown's value is used as an index
// into its id vector. The last added ids are read again on each call, so they are selected once
// more whenever the filter lets them through.
void BattleDebugView::FillLists() {
    const std::string& filter = inputFilter->GetText();
    roleIdList = FillRowDropdown(*dropDownRole, RoleOptions(), filter, GetLastClickTemplateId());
    skillUniqueIdList = FillRowDropdown(*dropDownSkill, SkillOptions(), filter, GetLastClickSkillUniqueId());
}

// The labels must stand in the order of WeatherType, since the index of an option is cast straight
// to the enum: the third label, index 2, sets the weather whose value is 2.
void BattleDebugView::FillWeatherList() {
    dropDownWeather->ClearOptions();
    dropDownWeather->AddOptions({"晴", "雨", "热", "雪", "风"});
    // Set silently and before the handler is connected, so that showing the current weather does
    // not count as a change.
    dropDownWeather->SetValueWithoutNotify(static_cast<int>(WeatherSystem::weatherType.Get()));
    dropDownWeather->onValueChanged.Connect(*this, [](int index) {
        WeatherSystem::weatherType = static_cast<WeatherType>(index);
        // The weather is assigned before the event goes out, so listeners already read the new
        // value.
        BattleStage::Current()->Publish(BattleEventWeatherChangeTest{});
    });
}

// Builds the part that all added units share. Callers then set what differs, such as the player
// flag and the formation offset. The template must exist, as it is fetched with Require.
CharacterInitData BattleDebugView::NewCharacter(int templateId, bool isEnemy) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(templateId);
    CharacterInitData unit;
    unit.templateId = templateId;
    unit.level = 1;
    // Reads unit.level, which therefore has to be set first.
    unit.attributeContainer = BattleAttributeContainer::GetDefaultAttributeContainer(templateId, unit.level);
    unit.armorType = role.ArmorType;
    unit.campType = isEnemy ? UnitCampType::Red : UnitCampType::Blue;
    unit.position = RandomSpawnPoint();
    unit.uid = rand.Range(MIN_UID, MAX_UID);
    unit.skillDatas = role.GetSkillDatas();
    unit.isDebugAddCharacter = true;
    return unit;
}

// Adds up to count units and stops at the first one without a slot: a count of 3 with two free
// slots adds two. A refused hero takes no slot and leaves the saved choice as it was.
void BattleDebugView::AddCharacter(int templateId, bool isEnemy, bool isPlayer, int count) {
    // Only the player's unit may have a hero's active skills: any other would fail to spawn, in every frame.
    if (!isPlayer && RoleTemplateManager::Instance().Require(templateId).Type == RoleType::Player) {
        return LOG.WarnFormat("Role {0} can only be added as the hero", templateId);
    }
    for (int i = 0; i < count; ++i) {
        const std::optional<Vec2> slot = TakeSpawnSlot(templateId);
        if (!slot) break;
        CharacterInitData unit = NewCharacter(templateId, isEnemy);
        unit.isPlayer = isPlayer;
        // The slot only gives the offset; the position itself stays the random one from
        // NewCharacter.
        unit.bornPosOffset = *slot;
        BattleStage::Current()->AddCharacter(unit);
    }
    SaveLastAdd(templateId, isEnemy, count);
}

void BattleDebugView::AddMainCharacter(int id) {
    // The weapon is looked up before a slot is taken, so a failed lookup uses up none.
    const WeaponType weapon = BattleDefine::PlayerTemplateIdToWeaponType.at(id);
    const std::optional<Vec2> slot = TakeSpawnSlot(id);
    if (!slot) return;

    CharacterInitData hero = NewCharacter(id, false);
    hero.isPlayer = true;
    hero.weaponType = weapon;
    // These assignments replace the template's armour and the random position that NewCharacter
    // filled in, so they must follow it.
    hero.armorType = ArmorType::NoArmor;
    hero.position = {0, 0};
    hero.bornPosOffset = *slot;
    BattleStage::Current()->AddCharacter(hero);
}

// Skips TakeSpawnSlot, so it works with a full formation and leaves bornPosOffset at its default.
void BattleDebugView::AddMonsterCharacter(int id) { BattleStage::Current()->AddCharacter(NewCharacter(id, true)); }

void BattleDebugView::AddSkill(int skillUniqueId) {
    // The panel stands in the battle's HUD, and reads the fight that the HUD shows.
    const Entity pupil = FindPupil(GetComponentInParent<BattleInfoView>()->GetWorld());
    if (!pupil) return;
    // Text that does not parse as a number passes UNSPECIFIED_LEVEL on to the SpawnSystem.
    const int level = ParseInt(inputSkillLevel->GetText()).value_or(UNSPECIFIED_LEVEL);
    SpawnSystem::RefreshSkillLevelInBattle(skillUniqueId, level, pupil);
    // Published after the level has been refreshed, so that listeners find the skill already
    // changed on the entity. The choice is saved only if there was somebody to teach.
    BattleStage::Current()->Publish(DebugEventAddSkill{pupil});
    SaveLastAddSkill(skillUniqueId);
}

// Does nothing when the filter has left the list empty. With isPlayer set, the unit passes the
// hero check in AddCharacter.
void BattleDebugView::AddChosenRole(bool isEnemy, bool isPlayer) {
    if (const std::optional<int> role = ChosenId(*dropDownRole, roleIdList)) AddCharacter(*role, isEnemy, isPlayer, 1);
}

void BattleDebugView::OnClickAddSkill() {
    if (const std::optional<int> skill = ChosenId(*dropDownSkill, skillUniqueIdList)) AddSkill(*skill);
}

void BattleDebugView::TestWin() { SettlementSystem::ForceWinLose(true); }

void BattleDebugView::TestLose() { SettlementSystem::ForceWinLose(false); }

void BattleDebugView::OnClickStartBattleTutorial() { TutorialManager::Instance().TestStartBattleFlow(); }

}  // namespace hx
