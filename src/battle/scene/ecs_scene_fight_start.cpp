// The part of ECSScene that turns the staged lineup into a fight.

#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "app/host/sdk_wrapper.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/flow/waves/in_game_event_trigger_system.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/day_life_follower.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/scene/ecs_scene.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/journey/battle_event_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/scene/collider.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ECSScene>();

/// Where a hero in the centre seat stands, in world x and z.
constexpr Vec2 CENTER_STANDING_POINT{-10, -0.35f};

// The first-win drop is paid per difficulty. With a `FirstDropId` of 7 and a `DropId` of 3, the
// drop system gets 7 and 3 until the day is completed at the current difficulty, and 0 and 3
// afterwards.
void SetUpDrops(const StageEventTemplateExt& dayEvent) {
    const Me& me = Me::Instance();
    const auto& battleEvent = BattleEventTemplateManager::Instance().Require(dayEvent.BattleEventData.ID);
    const int difficulty = static_cast<int>(me.GetCurStage()->CurrentDifficulty());
    const int firstDropId = me.Player->HasCompletedStage(dayEvent.ID, difficulty) ? 0 : dayEvent.FirstDropId;
    DropSystem::SetEventDropId(firstDropId, dayEvent.DropId, battleEvent.DropLimits);
}

std::vector<BattleSkillData> SkillsOf(const CardInfo& card, const std::vector<int>& skillIds) {
    std::vector<BattleSkillData> skills;
    for (const int id : skillIds) {
        const SkillTemplateExt& row = SkillTemplateManager::Instance().Require(id);
        const bool isActive = row.SkillSpellType == SkillSpellType::Initiative;
        // An active skill takes the level of its own row, any other the card's level for the
        // shared unique id. With a row level of 3 and a card level of 5, the active skill enters
        // at 3 and the other at 5.
        skills.push_back({row.SkillUniqueId, isActive ? row.Level : card.GetSkillLevel(row.SkillUniqueId)});
    }
    return skills;
}

/// A card keeps its wounds, and gains whatever its maximum has grown by.
int BornHp(const CardInfo& card, int maxHp) {
    const int hp = FloorToInt(card.currentHp);
    return card.maxHp < maxHp ? maxHp + hp - ToInt(card.maxHp) : hp;
}

// The hero's offset is measured from the centre seat: standing at {-9, 0.65} gives {1, 1}. The
// level starts at 1 in each fight, whatever the card says.
CharacterInitData HeroData(const CardInfo& card, Vec2 heroPosition) {
    const PlayerInfo& player = *Me::Instance().Player;
    std::vector<int> learned;
    for (const SkillPtr& skill : card.SkillsOrNone()) learned.push_back(skill->configId);
    std::set<AttributeType> changedByEquipment;
    return {.attributeContainer = player.RecalculateAttribute(changedByEquipment),
            .isPlayer = true,
            .weaponType = static_cast<WeaponType>(player.GetWeaponType()),
            .armorType = static_cast<ArmorType>(player.GetArmorType()),
            .bornPosOffset = heroPosition - CENTER_STANDING_POINT,
            .skillDatas = SkillsOf(card, player.GetPlayerAllSkills(learned)),
            .level = 1};
}

// A partner's offset is measured from the hero, not from the centre seat. With the hero at {-9,
// 0.65} and the partner at {-8, 0.65} it is {1, 0}.
CharacterInitData PartnerData(const CardInfo& card, Vec2 offsetFromHero) {
    return {.attributeContainer = card.RecalcAttribute(),
            .weaponType = static_cast<WeaponType>(card.weaponTypeId),
            .armorType = RoleTemplateManager::Instance().Require(card.configId).ArmorType,
            .bornPosOffset = offsetFromHero,
            .skillDatas = SkillsOf(card, card.GetSkills()),
            .level = card.GetGroupLevel()};
}

CharacterInitData UnitData(const CardInfo& card, Vec2 position, Vec2 heroPosition) {
    const bool isHero = Me::GetCardType(card.id) == CardInfo::TYPE_HERO;
    CharacterInitData data = isHero ? HeroData(card, heroPosition) : PartnerData(card, position - heroPosition);
    data.templateId = card.configId;
    data.position = position;
    data.uid = card.id;
    data.playerExp = FloorToInt(card.exp);
    // Needs the attributes filled in above, since the final maximum health is worked out from
    // them.
    data.bornHp = BornHp(card, data.attributeContainer.FinalMaxHP());
    return data;
}

}  // namespace

Task<> ECSScene::OnFight() {
    isFormationReady = false;
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::Battling);
    ClearChangeEvent();
    EnterBattling(false);

    // Follows the lineup's model for now; `OnActorSpawned` turns the camera to the hero's body
    // once that has spawned.
    mainCameraController->SetFollowMode(_playerActor->GetTransform());
    if (const Ref<DayLifeBehaviour> night = UIManager::Instance().GetDayLifeBehaviour()) {
        night->SetCircle1(DayLifeBehaviour::BattleCircle1Data);
        night->SetFadeInPercent(0, 1);
    }
    const StageEventTemplateExt& dayEvent = StageManager::Instance().RequireCurrentDayEvent();
    // Set after `EnterBattling`, whose `ResetSystems` clears what the battle systems keep.
    SetUpDrops(dayEvent);
    InGameEventTriggerSystem::SetInGameEventRefreshData(dayEvent.BattleEventData.ID, dayEvent.BattleEventType);

    // Only hidden at first: `AddLineupUnits` still has to take the staged models over, and the
    // root is destroyed after that.
    _formationAreaRoot->SetActive(false);
    co_await battleInfoView->Show();
    // The scene may have gone while the HUD was opening, and no units may be added then.
    if (IsDestroyed()) co_return;
    if (debugView) debugView->SetActive(GMManager::Instance().IsViewOpen());
    AddLineupUnits();
    _formationAreaRoot->Destroy();
}

// Starts an empty fight: it adds no lineup units and sets neither drops nor event triggers, and
// the debug view is shown whatever the developer settings say.
Task<> ECSScene::OnFightTest() {
    ClearChangeEvent();
    EnterBattling(true);
    UIManager::Instance().PlayDayLifeFadeOut();
    co_await battleInfoView->Show();
    if (debugView) debugView->SetActive(true);
    if (_formationAreaRoot) _formationAreaRoot->Destroy();
}

void ECSScene::EnterBattling(bool isTestMode) {
    // Done before the phase changes, so whatever acts on `Battling` finds the current day's
    // factors.
    InitStageFactor();
    StateType = BattleStateType::Battling;
    IsTestMode = isTestMode;
    battleStatistics->Clear();
    SetLinerBgVisible(false);
    ResetSystems();
    // Offers all places again; `AddLineupUnits` then takes out those of the lineup, so it must run
    // later.
    seats.Fill();
}

void ECSScene::InitStageFactor() {
    stageFactor.UpdateStageSuffix();
    stageFactor.Update(StageManager::Instance().RequireCurrentDayEvent());
}

void ECSScene::AddLineupUnits() {
    Me& me = Me::Instance();
    const Vec2 heroPosition = me.GetPlayerLineupPosition();
    for (const LineupCardPtr& entry : Snapshot(*me.GetCurrentLineup()->cards)) {
        // Taken before the check for dead units, so a dead unit's seat stays closed to those who
        // join later.
        ConsumeFormationGrid(entry->seatIndex);
        const Ref<ActorTrigger> model = GetActorTrigger(entry->id);
        // A missing model is only logged. The unit still joins the fight, with no existing body
        // handed over in `goIfExist`.
        if (!model && LOG.IsErrorEnabled()) LOG.ErrorFormat("没有使用布阵的实例 id: {0}", entry->id);
        if (model && model->IsDead) continue;

        const CardPtr card = me.GetCard(entry->id, Me::GetCardType(entry->id), true);
        CharacterInitData data = UnitData(*card, {entry->positionX, entry->positionZ}, heroPosition);
        if (model) {
            data.goIfExist = model->GetObject();
            CleanActorForBattle(model->GetObject());
        }
        // Comes before `AddCharacter`, so the hero's record exists by the time the unit enters the
        // fight.
        if (data.isPlayer) turnover->PrepareBattleResult(*card, data.skillDatas);
        AddCharacter(data);
    }
}

void ECSScene::CleanActorForBattle(GameObject& model) const {
    // Both components go at once rather than at the end of the frame, because `AddCharacter`
    // receives this body right afterwards.
    model.GetComponent<ActorTrigger>()->DestroyImmediate();
    model.GetComponent<Collider>()->DestroyImmediate();
    // Moves the body out of the lineup's hierarchy, so that destroying the formation area cannot
    // take it along.
    model.GetTransform().SetParent(GetTransform().Parent());
}

void ECSScene::OnActorSpawned(const ActorSpawnEvent& evt) {
    if (evt.isPlayer) {
        mainPlayer = evt.actorObject;
        mainCameraController->SetFollowMode(mainPlayer->GetTransform());
        // The night keeps its clear circle on the hero, also while the camera visits a boss.
        if (!mainPlayer->GetComponent<DayLifeFollower>()) mainPlayer->AddComponent<DayLifeFollower>();
        CreateLevelUpEffect();
        // Published after `mainPlayer` is set, so listeners that ask the scene for the hero's body
        // find it.
        Publish(ActorSpawnPlayerEvent{.entity = evt.entity,
                                      .actorObject = evt.actorObject,
                                      .combat = evt.combat,
                                      .roleTemplate = evt.roleTemplate});
    } else if (evt.isBoss() && !IsTestMode) {
        // The routine gets its own copy of the event, because it may run on after this handler has
        // returned. Bosses of a test fight appear without the entrance.
        PlayBossComing(evt);
    }
}

}  // namespace hx
