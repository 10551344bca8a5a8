/*
 * Brings monsters and captives into the running fight. A schedule, filled from an event row, says
 * which wave is due. The update first handles the captives, then lets the tutorial or the normal
 * rules decide on a wave, and last spawns a few monsters from a queue. A due wave is laid out at
 * once, with its angle and its scissor carrier, but only queued, so the field fills over several
 * frames. The rules read the game time, so a pause holds back waves and captives alike.
 */
#include "battle/flow/waves/in_game_event_trigger_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/base/assets/asset_loader.h"
#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "battle/base/battle_define.h"
#include "battle/base/stage_data.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_random.h"
#include "battle/data/battle_stage.h"
#include "battle/data/character_init_data.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/visibility_components.h"
#include "battle/data/stage_event_factor.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/time_system.h"
#include "battle/flow/tutorial_fight.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/render/camera.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<InGameEventTriggerSystem>();

// Spreads the cost of spawning: a wave of 20 monsters takes 7 frames.
constexpr int MONSTERS_PER_FRAME = 3;
constexpr std::array RESCUE_ROLE_ID{BattleDefine::ROLEID_DEDAR, BattleDefine::ROLEID_HUANXIONG,
                                    BattleDefine::ROLEID_SONGSHU, BattleDefine::ROLEID_XUNLU};

/// Each scissor that the journey is short of makes one a tenth more likely.
bool CanDropScissor(World& world, int baseDropProb, int totalDroppedScissor, int targetScissorCount,
                    int scissorDroppedNotCollect) {
    constexpr double CHANCE_PER_MISSING_SCISSOR = 1000;
    // Scissors that were dropped but not yet collected count as present. With a target of 5, 2
    // dropped on the journey and 1 uncollected, 2 are missing, and a base of 500 becomes 2500.
    // Above the target the difference is negative and lowers the chance.
    const int diff = targetScissorCount - totalDroppedScissor - scissorDroppedNotCollect;
    const bool result = BattleRandom(world).NextProb(ToInt(diff * CHANCE_PER_MISSING_SCISSOR + baseDropProb));
    LOG.InfoFormat(
        "CanDropScissor result: {0}, diff: {1}, baseDropProb: {2}, totalDroppedScissor: {3}, targetScissorCount: {4}, "
        "scissorDroppedNotCollect: {5}",
        result, diff, baseDropProb, totalDroppedScissor, targetScissorCount, scissorDroppedNotCollect);
    return result;
}

void AddMonster(BattleStage& scene, int roleId, Vec2 position, bool isDropScissor) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(roleId);
    // Wave monsters all start at level 1 and share the uid -1. What sets them apart comes from
    // their role, the stage and the scissor.
    CharacterInitData monster{.templateId = roleId,
                              .attributeContainer = BattleAttributeContainer::GetDefaultAttributeContainer(roleId, 1),
                              .armorType = role.ArmorType,
                              .campType = UnitCampType::Red,
                              .position = position,
                              .uid = -1,
                              .skillDatas = role.GetSkillDatas(),
                              .level = 1,
                              .isDropScissor = isDropScissor};
    // The stage's passive skills and buffs are written into the initial data, so both calls must
    // come before AddCharacter.
    scene.StageFactor().AddMonsterPassiveSkillByRoleTypeWithDifficult(monster.skillDatas, role.Type);
    scene.RecalcContainerByStageBuff(monster.attributeContainer, UnitCampType::Red);
    scene.AddCharacter(monster);
}

/// Puts an arrow on the screen's edge, where the wave will come from.
void PlayRefreshMonsterHint(const Ref<BattleStage>& scene, const Ref<BattleHud>& hud, float angle,
                            Vec2 targetPosition) {
    const Ref<Camera> camera = Camera::Main();
    // Without a HUD or a camera only the arrow is left out; the wave itself is already queued.
    if (!hud || !camera) return;

    Vec3 onScreen = VEC_ZERO;
    ECSHelper::IsInCameraView({targetPosition.x, 0, targetPosition.y}, camera->WorldToCameraMatrix(),
                              camera->ProjectionMatrix(), true, onScreen);
    // Dividing by the larger coordinate moves the point to the border of the square from -1 to 1:
    // (0.5, -2) becomes (0.25, -1). A point exactly in the centre stays there, which avoids a
    // division by 0.
    const float extent = std::max(std::abs(onScreen.x), std::abs(onScreen.y));
    const Vec3 onEdge = extent > 0 ? onScreen / extent : onScreen;

    const Vec3 screenCenter = UIManager::Instance().UIRoot().Position();
    Transform& arrow = scene->Loader()
                           .LoadTemplateSync(InGameEventTriggerSystem::HintArrowPath, hud->UnitPosHintParent())
                           ->GetTransform();
    // The root's position serves both as the centre and as half the screen's size. With a centre
    // of (960, 540), the edge point (1, 0.5) lands on (1920, 810).
    arrow.SetPosition(screenCenter + screenCenter * onEdge);
    arrow.SetLocalRotation(AngleAxis(angle * RAD_TO_DEG, VEC_FORWARD));
}

}  // namespace

// Starts a new event. The schedule is replaced as a whole, so the fields that are not named here,
// such as the wave index and the count of dropped scissors, fall back to their defaults.
void InGameEventTriggerSystem::SetInGameEventRefreshData(World& world, int battleEventId,
                                                         BattleEventType battleEventType) {
    BattleEventTemplateExt& row = BattleEventTemplateManager::Instance().Require(battleEventId);
    Singleton& schedule = world.Singleton<Singleton>();
    const std::vector<double>& distances = row.RecueRefreshDistances;
    // A row with fewer than two distances keeps the earlier ones. They can still be read inside
    // the braces, because the new value is built completely before it is assigned.
    const bool hasDistances = distances.size() >= 2;
    schedule = {
        .rescueRefreshAmount = row.RescueRefreshAmount,
        .rescueRefreshInterval = static_cast<float>(row.RescueRefreshInterval),
        .rescueRefreshDistanceMin = hasDistances ? static_cast<float>(distances[0]) : schedule.rescueRefreshDistanceMin,
        .rescueRefreshDistanceMax = hasDistances ? static_cast<float>(distances[1]) : schedule.rescueRefreshDistanceMax,
        .targetScissorCount = row.ExpectScissors,
        .battleEventType = battleEventType,
        .refreshDatas = row.GetRefreshDatas()};

    auto& system = world.GetSystem<InGameEventTriggerSystem>();
    // Angles and monsters left from the previous event must not leak into this one.
    system.rescueAngles.clear();
    system.addMonsterQueue.clear();
}

void InGameEventTriggerSystem::OnCreate() { GetWorld().Add<Singleton>(SystemEntity()); }

void InGameEventTriggerSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling) return;
    const World& world = GetWorld();
    Singleton& schedule = world.Singleton<Singleton>();
    // An interval of 0 switches the captives off, and must not reach UpdateRescue, which divides
    // by it.
    if (schedule.rescueRefreshInterval > 0) UpdateRescue(schedule);

    const auto& party = world.Singleton<CommandSystem::Singleton>();
    // Without a hero there is no place to put a wave, but monsters already queued still come in
    // below.
    if (const auto* hero = world.TryGet<LocalTransform>(party.player)) {
        // Corpses count until they are recycled.
        const bool canRefreshWithNoEnemy = world.Count<CombatComponent>() == party.friendEntities.size();
        if (IsTutorialFight()) {
            UpdateTutorialWaves(schedule, canRefreshWithNoEnemy, hero->position);
        } else {
            UpdateWaves(schedule, canRefreshWithNoEnemy, hero->position);
        }
    }
    // It runs after the wave check, so the first monsters of a wave appear in the frame that calls
    // it.
    AddQueuedMonsters();
}

// A wave comes when its time has passed or, after the first, as soon as the field is cleared. At
// most one wave starts per call, and a minimum interval of game time separates two waves.
void InGameEventTriggerSystem::UpdateWaves(Singleton& schedule, bool canRefreshWithNoEnemy, Vec3 heroPosition) {
    const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();
    lastRefreshMonsterTime -= clock.deltaTime;
    if (lastRefreshMonsterTime > 0 || !schedule.hasMonsterToRefresh()) return;
    if (clock.gameTime > ConstantTemplateManager::Template().BattleMaxDuration) {
        // No wave comes after the time limit, so none may stay pending: a boss day could never be won.
        schedule.ForceEnd();
        return;
    }

    const int index = schedule.refreshedIndex;
    // This is a reference into the schedule, and it is still read after ForceEnd below, so
    // ForceEnd must leave the list of waves in place.
    const RefreshMonsterData& wave = schedule.refreshDatas[index];
    const bool comesEarly = canRefreshWithNoEnemy && index > 0;
    // A wave set for second 30 waits at second 20 while enemies remain, and comes at once when
    // none do.
    if (wave.refreshTime >= clock.gameTime && !comesEarly) return;

    // The last wave comes again whenever the field is cleared, until it comes by its time.
    const int lastIndex = schedule.WaveCount() - 1;
    // With 3 waves the index runs 0, 1, 2 and then stays at 2.
    schedule.refreshedIndex = std::min(index + 1, lastIndex);
    // A wave that may not repeat ends the schedule wherever it stands in the list.
    if (!wave.canRepeatRefresh || (index == lastIndex && !comesEarly)) {
        schedule.alreadyRefreshTheLastMonsters = true;
        schedule.ForceEnd();
    }
    lastRefreshMonsterTime = REFRESH_MONSTER_MIN_INTERVAL;
    RefreshMonster(schedule, wave, heroPosition);
}

// Each wave brings a scissor, and the next waits until the captive that it frees has joined.
void InGameEventTriggerSystem::UpdateTutorialWaves(Singleton& schedule, bool canRefreshWithNoEnemy, Vec3 heroPosition) {
    const auto friendCount = std::ssize(GetWorld().Singleton<CommandSystem::Singleton>().friendEntities);
    // With 1 friend listed and no scissor dropped, 0 >= 1 fails and a wave may come. Once its
    // scissor is counted, 1 >= 1 holds the next wave back until a second friend has joined.
    if (friendCount >= TUTORIAL_PARTY_SIZE || schedule.scissorDropped >= friendCount) return;
    if (!canRefreshWithNoEnemy || !schedule.hasMonsterToRefresh()) return;

    const int index = schedule.refreshedIndex;
    const RefreshMonsterData& wave = schedule.refreshDatas[index];
    // Only the first wave keeps to its time; the later ones follow the party's growth.
    if (index == 0 && wave.refreshTime > GetWorld().Singleton<TimeSystem::Singleton>().gameTime) return;
    LOG.InfoFormat("引导刷新怪物 index:{0}", index);
    schedule.refreshedIndex = index + 1;
    RefreshMonster(schedule, wave, heroPosition);
}

// Lays out one wave: it picks a formation and a direction at random, decides whether one monster
// carries a scissor, and queues the monsters around a point at a fixed distance from the hero.
void InGameEventTriggerSystem::RefreshMonster(Singleton& schedule, const RefreshMonsterData& wave, Vec3 heroPosition) {
    const auto formation =
        AssetManager::Instance().LoadAssetSyncAsType<StageData>(StageData::LocationOf(wave.stageName));
    // The caller has already moved the index on, so a wave skipped here is not tried again unless
    // the index stays on it.
    if (!formation || formation->itemInfos.empty()) {
        if (LOG.IsErrorEnabled())
            LOG.ErrorFormat("The formation {0} is missing or empty; its wave is skipped", wave.stageName);
        return;
    }

    // The draws come from the battle's shared random sequence, so adding or reordering one changes
    // the results of those after it.
    FixedRandom& random = BattleRandom(GetWorld());
    const auto& monsters =
        formation->itemInfos[random.Next(0, static_cast<int>(formation->itemInfos.size()))]->monsterPoses;
    const float angle = RandomAngle(GetWorld());
    // No index equals -1, so without a successful roll no monster carries a scissor.
    int carrier = -1;
    const int droppedOnJourney = Me::Instance().Player->scissorTotalDropped->Value();
    if (CanDropScissor(GetWorld(), wave.dropScissorProb, droppedOnJourney, schedule.targetScissorCount,
                       schedule.scissorDropped)) {
        carrier = random.Next(0, static_cast<int>(monsters.size()));
        // The scissor counts from the moment its carrier is chosen, not when it falls. Later rolls
        // and the tutorial's wait rely on this.
        ++schedule.scissorDropped;
    }

    // These two axes turn the formation to face along the wave's direction. At angle 0 they are
    // (1, 0) and (0, 1), so an offset of (2, 3) lies 2 farther from the hero and 3 to the side.
    // The second coordinate is the world's z.
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    const Vec2 sideways{-outward.y, outward.x};
    const Vec2 center = Vec2(heroPosition.x, heroPosition.z) + REFRESH_MONSTER_DISTANCE * outward;
    for (int i = 0; i < std::ssize(monsters); ++i) {
        const Vec2 offset = monsters[i]->pos - MonsterPos::CENTER;
        addMonsterQueue.push_back(
            {monsters[i]->roleId, center + (offset.x * outward + offset.y * sideways), i == carrier});
    }
    if (schedule.battleEventType == BattleEventType::Normal)
        PlayRefreshMonsterHint(GetWorld().Held<BattleStageLink>().stage, GetWorld().Held<BattleHudLink>().hud, angle,
                               center);
}

void InGameEventTriggerSystem::AddQueuedMonsters() {
    for (int added = 0; added < MONSTERS_PER_FRAME && !addMonsterQueue.empty(); ++added) {
        // The entry is copied, because a reference to the front would dangle after the pop.
        const AddMonsterData monster = addMonsterQueue.front();
        addMonsterQueue.pop_front();
        AddMonster(*GetWorld().Held<BattleStageLink>().stage, monster.roleId, monster.position, monster.isDropScissor);
    }
}

void InGameEventTriggerSystem::UpdateRescue(const Singleton& schedule) {
    const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();
    const float interval = schedule.rescueRefreshInterval;
    // The first frame of game time brings captives at once, without waiting for a full interval.
    const bool isFirstFrame = clock.lastGameTime == 0 && clock.gameTime != 0;
    // Captives come when the game time crosses a multiple of the interval: with 30, a step from
    // 29.9 to 30.1 moves the quotient from 0 to 1. Paused time crosses nothing, and a step over
    // several multiples counts once.
    if (!isFirstFrame && std::floor(clock.lastGameTime / interval) >= std::floor(clock.gameTime / interval)) return;
    const int scissors = GetWorld().Singleton<DropSystem::Singleton>().GetAvailableScissorCount();
    // At least as many captives appear as there are scissors available to free them.
    EventRescue(schedule, std::max(schedule.rescueRefreshAmount, scissors));
}

void InGameEventTriggerSystem::EventRescue(const Singleton& schedule, int amount) {
    World& world = GetWorld();
    const auto* hero = world.TryGet<LocalTransform>(world.Singleton<CommandSystem::Singleton>().player);
    if (hero == nullptr) return;

    const int roleCount = RESCUE_ROLE_ID.size();
    for (int i = 0; i < amount; ++i) {
        // The first four captives have different roles, and further ones are drawn at random. An
        // amount of 6 gives each role once and two random ones.
        const int roleId = RESCUE_ROLE_ID[i < roleCount ? i : BattleRandom(world).Next(0, roleCount)];
        const float angle = TakeRescueAngle();
        // With distances of 10 and 20, a draw of 0.25 puts the captive 12.5 from the hero.
        const float distance = LerpUnclamped(schedule.rescueRefreshDistanceMin, schedule.rescueRefreshDistanceMax,
                                             BattleRandom(world).Next01());
        const Vec3 position = hero->position + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
        const Entity captive = world.Create(TemplateComponent{.id = roleId, .type = TemplateType::RescueActor},
                                            SpawnComponent{}, LocalTransform{.position = position, .scale = 0});
        // The captive has to exist first, since the hint stores its entity.
        world.Add(captive, RescueComponent{.hintEntity = GenerateUnitPosHint(captive, roleId)});
    }
}

// Finds a direction that no captive of this event has taken. Each slot is 0.05 radians wide, so
// 1.02 falls into slot 20, and the set remembers the slot for later calls.
float InGameEventTriggerSystem::TakeRescueAngle() {
    constexpr float SLOTS_PER_RADIAN = 20;
    constexpr int RANDOM_RETRIES = 4;
    float angle = RandomAngle(GetWorld());
    // The insertion is both test and claim: it fails when the slot is taken. After four random
    // shifts the angle grows by PI each time. Slots are not wrapped at a full turn, so the growing
    // angle must reach a free one and the loop ends.
    for (int retry = 0; !rescueAngles.insert(FloorToInt(angle * SLOTS_PER_RADIAN)).second; ++retry) {
        angle += retry < RANDOM_RETRIES ? RandomAngle(GetWorld()) : PI;
    }
    return angle;
}

// The hint is an entity of its own, tied to the captive only by `targetEntity`. It takes the
// captive's role id, but a different template type.
Entity InGameEventTriggerSystem::GenerateUnitPosHint(Entity targetEntity, int roleId) const {
    return GetWorld().Create(
        UnitPosHintComponent{.targetEntity = targetEntity, .type = UnitPosHintType::Rescue, .isInScreen = true},
        LocalTransform{.scale = 0}, TemplateComponent{.id = roleId, .type = TemplateType::UnitPosHint},
        SpawnComponent{}, ActiveGOComponent{});
}

}  // namespace hx
