/*
 * Sets up a battle for tests, either from the tables, skeleton and prefabs of a YAML fixture or
 * from the shipped package. StartFight and StartShippedFight load their data first and then call
 * StartSystems, which makes the player and composes the scene. The unit helpers work on that scene
 * and its world, so they come after one of the two. Table managers, the default package, Me and
 * the static members of ECSScene are shared by the whole process, which is why the destructor
 * releases singletons and resets tables.
 */
#include "support/fight_test.h"

#include "app/base/assets/asset_manager.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/weather_system.h"
#include "battle/data/records/animation_state_object.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/flow/template_manager_system.h"
#include "battle/flow/time_system.h"
#include "battle/flow/waves/in_game_event_trigger_system.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "battle/scene/battle_systems.h"
#include "config/battle/ai_template.h"
#include "config/battle/alert_template.h"
#include "config/battle/armor_defense_template.h"
#include "config/battle/ban_behaviour_template.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/dam_restrain_template.h"
#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/execution_template.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_effect_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/trigger_template.h"
#include "config/collection/group_template.h"
#include "config/collection/hero_level_template.h"
#include "config/collection/item_template.h"
#include "config/config_loader.h"
#include "config/constant_template.h"
#include "config/journey/battle_event_template.h"
#include "config/journey/drop_detail_template.h"
#include "config/journey/drop_template.h"
#include "config/language_template.h"
#include "engine/assets/package.h"
#include "engine/assets/prefab.h"
#include "engine/core/field_reader.h"
#include "engine/core/files.h"
#include "packer/importers/skeleton/skeleton_builder.h"
#include "packer/importers/skeleton/skeleton_source.h"
#include "packer/yaml/yaml_reader.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "support/source_folder.h"

namespace hx {
namespace {

constexpr int ENDLESS_BATTLE_EVENT = 1;
constexpr int LETHAL_EFFECT = 2;
constexpr std::int64_t BATTLE_SEED = 12345;
constexpr std::int64_t DROP_SEED = 67890;

/// The fixture's rows, followed by a test's own.
class Tables {
public:
    // Keeps pointers, not copies, so both documents must outlive this object. StartFight passes a
    // temporary from ParseYaml, which lives until its LoadTables call has ended.
    Tables(const DataNode& fixture, const DataNode& more) : _documents{&fixture, &more} {}

    // Collects one named table from both documents and hands it to the manager in a single call.
    // Three fixture rows and one from the test give four, the test's last. Rows are appended,
    // never merged, even when two share an id. A table that neither document has is loaded as an
    // empty list.
    template <class Manager>
    void Load(std::string_view name) const {
        std::vector<typename Manager::Row> rows;
        for (const DataNode* document : _documents) {
            const DataNode* table = document->Find(name);
            if (table == nullptr) continue;
            for (const DataNode& row : table->children) ReadFields(rows.emplace_back(), row);
        }
        Manager::LoadRows(std::move(rows));
    }

    void LoadConstants() const {
        ConstantTemplate constants;
        for (const DataNode* document : _documents) {
            // Unlike Load, both documents are read into one object. The test's row is read second,
            // so its value wins where both give the same field.
            if (const DataNode* row = document->Find("constants")) ReadFields(constants, *row);
        }
        ConstantTemplateManager::LoadRow(std::move(constants));
    }

private:
    std::array<const DataNode*, 2> _documents;
};

/// Rates start at 0 and add up; factors start at 1 and multiply.
void LoadAttributes() {
    // Each start value is neutral for its operation: slot 5 is listed, so it gets 1 and Mult,
    // while slot 6 gets 0 and NumAdd. A factor that started at 0 would hold its product at 0.
    const std::set factors{5, 10, 11, 15, 20, 22, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 44, 48, 49, 50, 51, 53, 56};
    std::vector<BattleAttributeTemplateExt> rows;
    // Slot 0 gets no row. Ids run from 1 to Capacity - 1 and equal the AttributeType values.
    for (int slot = 1; slot < BattleAttributeContainer::Capacity; ++slot) {
        BattleAttributeTemplateExt& row = rows.emplace_back();
        row.AttributeId = slot;
        row.Attribute = EnumName(static_cast<AttributeType>(slot));
        row.DefaultValue = factors.contains(slot) ? 1 : 0;
        row.OverlayType = factors.contains(slot) ? OverlayType::Mult : OverlayType::NumAdd;
    }
    BattleAttributeTemplateManager::LoadRows(std::move(rows));
}

// Each string is a key under which a test's own YAML can add rows. Attributes are the exception:
// they are computed, so neither document can change them here.
void LoadTables(const Tables& tables) {
    tables.LoadConstants();
    LoadAttributes();
    tables.Load<LanguageTemplateManager>("texts");
    tables.Load<ArmorDefenseTemplateManager>("armors");
    tables.Load<DamResTrainTemplateManager>("restraints");
    tables.Load<GroupTemplateManager>("groups");
    tables.Load<HeroLevelTemplateManager>("heroLevels");
    tables.Load<ItemTemplateManager>("items");
    tables.Load<DropDetailTemplateManager>("dropDetails");
    tables.Load<DropTemplateManager>("drops");
    tables.Load<BattleEventTemplateManager>("battleEvents");
    tables.Load<AITemplateManager>("ais");
    tables.Load<AlertTemplateManager>("alerts");
    tables.Load<TriggerTemplateManager>("triggers");
    tables.Load<TargetSelectTemplateManager>("selections");
    tables.Load<SkillEffectTemplateManager>("effects");
    tables.Load<BulletBounceSplitTemplateManager>("bounces");
    tables.Load<ExecutionCreateBulletTemplateManager>("bullets");
    tables.Load<ExecutionAnimationTemplateManager>("animations");
    tables.Load<ExecutionTemplateManager>("executions");
    tables.Load<SkillTemplateManager>("skills");
    tables.Load<BanBehaviourTemplateManager>("bans");
    tables.Load<BuffTypeTemplateManager>("buffTypes");
    tables.Load<BuffTemplateManager>("buffs");
    tables.Load<RoleTemplateManager>("roles");
}

// The skeleton and the document of clip lengths come from the same built figure, so the lengths
// agree with its clips.
void AddFigure(const DataNode& source) {
    const auto figure =
        BuildSkeleton(SkeletonSource::Read(source, {}), [](const std::string&) { return std::nullopt; });
    Package::Default().Add("Assets/Package/Test/Figure.skeleton", SkeletonData::KIND, figure->Encode());

    std::string lengths;
    // Clips idle and run of lengths 1 and 2 give "idle: 1, run: 2, ". YAML accepts the trailing
    // comma in a flow mapping, so the last clip needs no special case.
    for (const SkeletonClip& clip : figure->clips) lengths += Format("{0}: {1}, ", clip.name, clip.length);
    const std::string document = "animationLengthInfos: {default: {innerDictionary: {" + lengths + "}}}";
    Package::Default().Add("Assets/Package/Test/_animationState.asset", AnimationStateObject::KIND,
                           ParseYaml(document, "lengths").Encode());
}

// An entry's key is its path below PACKAGE_ROOT without the extension, which is added here.
void AddTemplates(const DataNode& templates) {
    for (const DataNode& entry : templates.children) {
        Package::Default().Add(Format("{0}{1}{2}", PACKAGE_ROOT, entry.key, Prefab::EXTENSION), Prefab::KIND,
                               entry.Encode());
    }
}

}  // namespace

void FightTest::MakePlayer() {
    const auto player = std::make_shared<PlayerInfo>();
    // Battle and drops draw from separate generators, so an extra draw in one does not shift the
    // sequence of the other. The fixed seeds keep results repeatable between runs.
    player->BattleRandom = std::make_shared<FixedRandom>(BATTLE_SEED);
    player->DropRandom = std::make_shared<FixedRandom>(DROP_SEED);
    player->scissor = NewProperty(0);
    player->scissorTotalDropped = NewProperty(0);
    player->stages = NewList<StagePtr>();
    player->cards = NewList<CardPtr>();
    player->avatars = NewList<CardPtr>();
    player->partnerGroups = NewList<GroupPtr>();
    player->NoDropProb.emplace();
    Me::Instance().Player = player;
}

FightTest::FightTest() { LinkBattleWorld(world); }

// The engine goes first, while the singletons and tables its objects may use still exist. Left to
// the member destructors, it would end after them.
FightTest::~FightTest() {
    engine.reset();
    SingletonBase::ReleaseAll();
    ConfigLoader::ResetConfigManagers();
}

// The data must be in place before StartSystems, because entering battle reads BattleMaxDuration
// from the constants.
void FightTest::StartFight(const std::string& moreRows) {
    const DataNode fixture = ParseYaml(ReadFile(SourceFolder() / "tests/support/fight_test.yaml"), "fight_test.yaml");
    LoadTables({fixture.Require("tables"), ParseYaml(moreRows, "the test's rows")});
    AddFigure(fixture.Require("figure"));
    AddTemplates(fixture.Require("templates"));
    AssetManager::Instance().Init();
    StartSystems(false);
}

void FightTest::StartShippedFight() {
    LoadShippedPackage();
    StartSystems(true);
}

void FightTest::LoadShippedPackage() {
    // Lets go of the empty package that RestartEngine set, before the asset manager is
    // initialised.
    Package::SetDefault(nullptr);
    AssetManager::Instance().Init();
    const Task<> loading = ConfigLoader::Load();
    // Loading is a task that spans frames, so the engine is stepped until it is done, for at most
    // the 10 simulated seconds that RunUntil allows by default.
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
}

void FightTest::StartSystems(bool isDevelopers) {
    MakePlayer();
    scene = ComposeFight(world, isDevelopers);
}

// Works on the world passed in, which need not be the fixture's own, and returns the scene without
// storing it. StartSystems is what keeps it in the scene member.
Ref<FightScene> FightTest::ComposeFight(World& world, bool isDevelopers) {
    LinkBattleWorld(world);
    // The lending lasts until this method returns, so it covers all of the set-up below.
    const BattleWorldLink::Lending lending(world);
    // Set before EnterBattling, which reads it to decide whether battle events are set up.
    ECSScene::IsTestMode = isDevelopers;
    AddBattleSystems(world);
    world.GetSystem<TemplateManagerSystem>().Init();
    Ref<FightScene> scene = GameObject::Create("Scene")->AddComponent<FightScene>();
    scene->SetLoader(AssetManager::Instance().GetNewDefaultLoader());
    EnterBattling(*scene);
    return scene;
}

// Reuses the composed scene, the loaded tables and the player, so what the player has gathered
// carries over. Clean and Prepare are each held for one frame; without the RunFrames calls, no
// frame would run in either state before Battling begins.
void FightTest::StartNextFight() {
    ECSScene::StateType = BattleStateType::Clean;
    RecycleSystem::CleanECS();
    ECSScene::ResetSystems();
    RunFrames();
    ECSScene::StateType = BattleStateType::Prepare;
    RunFrames();
    EnterBattling(*scene);
}

void FightTest::EnterBattling(FightScene& scene) {
    TimeSystem::SetBattleMaxDuration(static_cast<float>(ConstantTemplateManager::Template().BattleMaxDuration));
    ECSScene::StateType = BattleStateType::Battling;
    // Statistics and systems are reset before the seats are filled, so the reset cannot undo what
    // filling them sets up.
    ECSScene::battleStatistics->Clear();
    ECSScene::ResetSystems();
    scene.Seats().Fill();
    // A shipped fight stops here, as it passes true for isDevelopers. A fixture fight goes on and
    // sets battle event 1.
    if (ECSScene::IsTestMode) return;
    InGameEventTriggerSystem::SetInGameEventRefreshData(ENDLESS_BATTLE_EVENT, BattleEventType::Normal);
}

CharacterInitData FightTest::UnitData(int roleId, Vec2 position) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(roleId);
    // Relies on the order of RoleType: values from MonsterNormal to MonsterBoss, both included,
    // are monsters. They join Red with uid -1. Others join Blue with their role id as uid, so role
    // 101 gets uid 101, even when they are not of type Player.
    const bool isMonster = role.Type >= RoleType::MonsterNormal && role.Type <= RoleType::MonsterBoss;
    return {.templateId = roleId,
            .attributeContainer = BattleAttributeContainer::GetDefaultAttributeContainer(roleId, 1),
            .isPlayer = role.Type == RoleType::Player,
            .armorType = role.ArmorType,
            .campType = isMonster ? UnitCampType::Red : UnitCampType::Blue,
            .position = position,
            .bornPosOffset = position,
            .uid = isMonster ? -1 : roleId,
            .skillDatas = role.GetSkillDatas(),
            .level = 1};
}

Entity FightTest::AddUnit(int roleId, Vec2 position, const std::vector<int>& skills) {
    CharacterInitData unit = UnitData(roleId, position);
    // A non-empty list replaces the role's own skills instead of adding to them: {7, 8} leaves
    // just those two, at level 1. An empty list keeps what the role's template gives.
    if (!skills.empty()) unit.skillDatas.clear();
    for (const int skill : skills) unit.skillDatas.push_back({skill, 1});
    return scene->AddCharacter(unit);
}

// Identity, camp, behaviour bits and attributes come from the owner's components, so the owner
// must already exist in the world. The target adds only its entity, and may be the owner itself.
ActionFlow FightTest::FlowFrom(Entity owner, Entity target) const {
    ActionFlow flow{.ownerInstId = lookup.unitLookup[owner].instId,
                    .ownerEntity = owner,
                    .targetEntity = target,
                    .skillType = SkillType::Skill,
                    .skillLevel = 1,
                    .ownerCampType = lookup.campLookup[owner].camp,
                    .ownerBehaviourBit = lookup.combatLookup[owner].behaviourBit};
    flow.LoadCapture(lookup.attributeLookup[owner]);
    return flow;
}

// The unit is both source and holder, so the buff's flow carries the unit's own camp and
// attributes.
void FightTest::AddBuff(Entity unit, int buffUniqueId) {
    Get<BuffManagerComponent>(unit).AddBuff(unit, buffUniqueId, FlowFrom(unit, unit), lookup);
}

// Death comes through the effect path, not by removing the unit. The flow is queued on a new
// entity, so a test has to run frames before it looks for the result.
void FightTest::Kill(Entity unit) {
    Get<AttributeComponent>(unit).HP = 1;  // a healthy hero survives any one blow
    ActionFlow flow = FlowFrom(unit, unit);
    flow.effectIds = {LETHAL_EFFECT};
    QueueFlow(world, world.Create(), flow);
}

Entity FightTest::SkillOf(Entity unit, int skillUniqueId) {
    return Get<AbilityManagerComponent>(unit).GetSkillEntity(skillUniqueId);
}

}  // namespace hx
