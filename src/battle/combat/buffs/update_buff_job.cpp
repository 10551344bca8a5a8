/*
 * Runs one frame of one buff and reports whether it lives on. Execute checks the holder, ages the
 * buff, fires it when its trigger is due and then decides whether it ends; removing it is left to
 * the caller. Firing hands QueueFlow a copy of the buff's flow aimed at the chosen unit, so the
 * buff's own flow keeps pointing at its holder. The timers on the buff component carry the state
 * from frame to frame.
 */
#include "battle/combat/buffs/update_buff_job.h"

#include <utility>
#include <vector>

#include "battle/base/battle_define.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/weather_system.h"
#include "battle/combat/xorshift32.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/battle_weather.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

// Stretches or shortens a life time by weather. The two frost kinds share one factor and
// BUFF_TYPE_ID_ZHONGDU has its own; other kinds get 1 in any weather, and snow leaves frost at 1.
float WeatherLifeFactor(WeatherType weather, int buffKind) {
    const bool isFrost =
        buffKind == BattleDefine::BUFF_TYPE_ID_BINGHUAN || buffKind == BattleDefine::BUFF_TYPE_ID_BINGDONG;
    if (!isFrost && buffKind != BattleDefine::BUFF_TYPE_ID_ZHONGDU) return 1;
    switch (weather) {
        case WeatherType::Rainy:
            return isFrost ? BattleDefine::WEATHER_RAINY_MORE_BINGHUAN_TIME
                           : BattleDefine::WEATHER_RAINY_LESS_ZHONGDU_TIME;
        case WeatherType::Hot:
            return isFrost ? BattleDefine::WEATHER_HOT_LESS_BINGHUAN_TIME : BattleDefine::WEATHER_HOT_LESS_ZHONGDU_TIME;
        case WeatherType::Snowy: return isFrost ? 1 : BattleDefine::WEATHER_SNOWY_MORE_ZHONGDU_TIME;
        default: return 1;
    }
}

}  // namespace

// The row and the holder are taken once, here. The buff, the lookup and the random source are held
// by reference and must outlive the job.
UpdateBuffJob::UpdateBuffJob(const ComponentLookupContainer& lookup, Xorshift32& random, Entity entity,
                             BuffComponent& buff)
    : _lookup(lookup),
      _random(random),
      _entity(entity),
      _buff(buff),
      _row(buff.buffTemplateData()),
      _holder(buff.actionFlow.targetEntity) {}

bool UpdateBuffJob::Execute(float deltaTime) {
    // A buff on a dead holder is over at once, without a last trigger.
    if (IsDead(_lookup, _holder)) return false;
    const Entity special = _buff.actionFlow.specialEntity;
    if (_row.ChangeTargetWhenSpecialDead && special && IsDead(_lookup, special)) ChangeSpecialTarget();

    const bool feelsTenacity = _row.BuffTypeTemplateData().IsReduceByTenacity;
    const float tenacity = feelsTenacity ? _lookup.attributeLookup[_holder].GetFloatValue(AttributeType::Tenacity) : 0;
    // Tenacity of 1 or more ends the buff outright, which also keeps the division below from
    // reaching zero. Written as a negation, the test catches a NaN too.
    if (!(tenacity < 1)) return false;
    // A life time of 0 marks a buff that has not aged yet, so this has to come before the time is
    // added.
    if (_buff.lifeTime == 0) DealAttributeAndBehaviourDirty();

    const float oldCooldownTime = _buff.cooldownTime;
    // Tenacity makes the buff age faster: at 0.5, a frame of 0.1 adds 0.2, so a life time of 4 is
    // used up in 2. The two trigger timers below run at normal speed.
    _buff.lifeTime += deltaTime / (1 - tenacity);
    _buff.cooldownTime -= deltaTime;
    _buff.lastTriggerCD -= deltaTime;

    // A frame in which no time passes fires nothing, even if the cooldown is already at or below
    // 0.
    const bool fires = deltaTime > 0 && UpdateBuffCanTrigger(oldCooldownTime);
    if (fires) TriggerBuff();
    // The end is checked after firing, so a buff can still fire in its last frame.
    return !UpdateDestroy(fires);
}

// Picks a random living unit to replace the dead special one. When there is none, the dead one
// stays in the flow, and Execute tries again next frame.
void UpdateBuffJob::ChangeSpecialTarget() {
    ActionFlow& flow = _buff.actionFlow;
    // Units are marked among the caster's enemies, which tells the side of one that has been recycled since.
    const UnitCamp* marked = _lookup.campLookup.TryGet(flow.specialEntity);
    const TargetList candidates =
        FindAliveInCamp(_lookup, marked ? marked->camp : UnitCamp::GetEnemyCamp(flow.ownerCampType), true);
    if (candidates.empty()) return;
    flow.specialEntity = candidates[_random.NextIndex(candidates.size())];

    // The skill's alert entity has to follow the new unit as well. The skill or its marker may be
    // missing, and is then skipped.
    const AbilityComponent* skill = _lookup.abilityLookup.TryGet(flow.skillEntity);
    PositionFollowComponent* marker = skill ? _lookup.positionFollowLookup.TryGet(skill->alertEntity) : nullptr;
    if (marker) marker->targetEntity = flow.specialEntity;
}

// Only enters the buff in the manager's lists; ApplyBuffsToUnit does the rebuilding.
// AttributeType::Error stands for no attribute, and a BanBehaviour of 0 or less for no ban.
void UpdateBuffJob::DealAttributeAndBehaviourDirty() const {
    BuffManagerComponent& buffs = _lookup.buffManagerLookup[_holder];
    if (_row.TargetAttribute != AttributeType::Error) buffs.AddModifyAttributeBuff(_holder, _entity, _row, _lookup);
    if (_row.BanBehaviour > 0) buffs.AddModifyBehaviourBuff(_holder, _entity, _lookup);
}

// Conditions are evaluated only when the trigger is due. A CoolDown trigger held back by them
// stays due and fires once they are met, while a Delay trigger is due in a single frame and misses
// its chance.
bool UpdateBuffJob::UpdateBuffCanTrigger(float oldCooldownTime) const {
    return IsTriggerDue(oldCooldownTime) && MeetsConditions() && _buff.lastTriggerCD <= 0;
}

// CoolDown is due for as long as the timer is at or below 0. Delay is due only in the frame that
// crosses zero: going from 0.05 to -0.05 fires, and the next frame, which starts at -0.05, does
// not. ActionPoint is never due by time.
bool UpdateBuffJob::IsTriggerDue(float oldCooldownTime) const {
    if (!_row.HasTriggerTemplateData) return false;
    switch (const TriggerType type = _row.TriggerTemplateData().TriggerType) {
        case TriggerType::CoolDown: return _buff.cooldownTime <= 0;
        case TriggerType::Delay: return _buff.cooldownTime < 0 && oldCooldownTime >= 0;
        case TriggerType::ActionPoint: return false;
        default: throw Error("BuffSystem 尚不支持的触发类型: {0}", type);
    }
}

// A condition holds when its value is above 0, and one that the row does not have counts as met.
bool UpdateBuffJob::MeetsConditions() const {
    const auto holds = [this](const Expression& condition) {
        return EvaluateOn(_lookup, condition, _buff.actionFlow, _holder) > 0;
    };
    return (!_row.HasPreConditionToTrigger || holds(_row.expressionPreTriggerCondition())) &&
           (!_row.HasConditionToTrigger || holds(_row.expressionTriggerCondition()));
}

void UpdateBuffJob::TriggerBuff() {
    const TriggerTemplateData& trigger = _row.TriggerTemplateData();
    // Added rather than assigned, so the overshoot is not lost: at -0.02 with a CoolDownTime of 1
    // the timer restarts at 0.98, and the average rate stays true.
    if (trigger.TriggerType == TriggerType::CoolDown) _buff.cooldownTime += trigger.CoolDownTime;
    _buff.lastTriggerCD = trigger.LastTriggerCD;

    // Friend and enemy are seen from the holder's side, not from that of the unit that cast the
    // buff.
    const UnitCamp& side = _lookup.campLookup[_holder];
    switch (const SkillTargetSelectType selection = _row.TargetSelectTemplateData().SkillTargetSelectType) {
        case SkillTargetSelectType::Error:
        case SkillTargetSelectType::Self: return FireAt(_holder);
        case SkillTargetSelectType::BuffOwner: return FireAt(_buff.actionFlow.ownerEntity);
        case SkillTargetSelectType::RandomFriend: return FireAtRandomUnit(side.camp);
        case SkillTargetSelectType::RandomEnemy: return FireAtRandomUnit(side.GetEnemyCamp());
        case SkillTargetSelectType::AllEnemyRangedAttackEntityNoPlayer: return FireAtRangedEnemies();
        default: throw Error("尚未支持的Buff触发目标 id:{0}, targetSelectType: {1}", _row.BuffUniqueId, selection);
    }
}

// Works on a copy, since changing the target in the buff's own flow would change its holder. The
// camp is brought up to date from the owner; if that has no camp any more, the stored one stands.
void UpdateBuffJob::FireAt(Entity target) const {
    ActionFlow flow = _buff.actionFlow;
    flow.buffEntity = _entity;
    flow.targetEntity = target;
    if (const UnitCamp* owner = _lookup.campLookup.TryGet(flow.ownerEntity)) flow.ownerCampType = owner->camp;
    QueueFlow(*_lookup.world, _entity, flow);
}

// With no candidate nothing is queued, yet the trigger counts as used: the timers are already set,
// and a buff with DestroyWhenTrigger still ends.
void UpdateBuffJob::FireAtRandomUnit(UnitCampType camp) {
    const TargetList candidates =
        FindAliveInCamp(_lookup, camp, false, _row.TargetSelectTemplateData().selectConditionBit);
    if (!candidates.empty()) FireAt(candidates[_random.NextIndex(candidates.size())]);
}

// Queues one flow for each ranged enemy found. Here the holder acts as the special entity, and its
// camp replaces the one stored in the flow.
void UpdateBuffJob::FireAtRangedEnemies() const {
    ActionFlow flow = _buff.actionFlow;
    flow.specialEntity = _holder;
    flow.ownerCampType = _lookup.campLookup[_holder].camp;

    std::vector<Entity> shooters;
    EntitySearcher::SearchEntitiesWithAttackType search{.lookup = _lookup,
                                                        .selfCamp = flow.ownerCampType,
                                                        .filterType = CollisionFilterType::Enemy,
                                                        .skillAttackType = SkillType::RangedAttack,
                                                        .targets = shooters};
    _lookup.world->Singleton<SpatialPartition>().Scan(search);
    for (const Entity shooter : shooters) {
        flow.targetEntity = shooter;
        QueueFlow(*_lookup.world, _entity, flow);
    }
}

// Immunity comes first and ends any buff that is not positive, however much time it has left. A
// buff that targets its owner ends with that owner even if the row does not ask for it, as it
// would have nobody left to fire at.
bool UpdateBuffJob::UpdateDestroy(bool hasFired) const {
    if (_lookup.immunityLookup[_holder].IsImmune() && !_row.BuffTypeTemplateData().IsPositive) return true;
    if (HasRunOut() || (hasFired && _row.DestroyWhenTrigger)) return true;
    const TargetSelectTemplateData* selection = _row.targetSelectTemplateDataReference;
    const bool needsOwner = _row.DestroyWhenOwnerDead ||
                            (selection && selection->SkillTargetSelectType == SkillTargetSelectType::BuffOwner);
    return needsOwner && IsDead(_lookup, _buff.actionFlow.ownerEntity);
}

// The comparison is strict, so a buff that has reached exactly its life time runs on for a frame.
// Weather is read anew each time, so a change acts on running buffs as well: a life time of 4 with
// a factor of 1.5 lasts until 6.
bool UpdateBuffJob::HasRunOut() const {
    switch (_row.DestroyType) {
        case DestroyType::Never: return false;
        case DestroyType::CountDown:
            // A negative life time is never reached.
            return _row.LifeTime >= 0 &&
                   _row.LifeTime * WeatherLifeFactor(std::as_const(*_lookup.world).Held<BattleWeather>().weatherType,
                                                     _row.BuffId) <
                       _buff.lifeTime;
        default:
            throw Error("BuffSystem 尚不支持的销毁类型: DestroyType:{0}, BuffUniqueId: {1}", _row.DestroyType,
                        _row.BuffUniqueId);
    }
}

}  // namespace hx
