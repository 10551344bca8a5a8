/*
 * Checks the battle tables against rules on single rows and on the rows they refer to, and reports
 * what breaks them through TableRules under the table's name and the row's id. CheckBattleTables
 * starts with rows that must exist and the attribute list, then takes effects, bullets, buffs,
 * skills and roles row by row. A failed Expect does not end a check, so later lines must still
 * guard against what was just reported. Several rules compare enum values by their order, so
 * moving or adding an enumerator can change what passes.
 */
#include "battle/base/battle_define.h"
#include "config/all_tables.h"
#include "packer/importers/tables/table_rules.h"

namespace hx {
namespace {

using Select = SkillTargetSelectType;

// The messages below spell out this and the other limits, so a new limit needs new wording as
// well.
constexpr int MAX_SKILL_LEVEL = 99;
constexpr int MAX_AIMED_SKILL_LEVEL = 3;
constexpr int MAX_SCRIPT_STEPS = 15;
constexpr size_t RATING_COUNT = 6;
// The first number of EvolutionNeeds selects the kind. It decides whether the second is a count of
// cards or the id of a relic.
constexpr int CARD_EVOLUTION = 1;
constexpr int RELIC_EVOLUTION = 2;

// Covers rows whose ids are constants in code. No other row need mention them, so a check of
// references between tables would not notice if one were gone.
void CheckFixedRows(TableRules& rules) {
    using Define = BattleDefine;
    rules.ExpectRows<RoleTemplateManager>(
        "Role", {Define::ROLEID_YANG, Define::ROLEID_DEDAR, Define::ROLEID_HUANXIONG, Define::ROLEID_SONGSHU,
                 Define::ROLEID_XUNLU, Define::ROLEID_XUNLU_KAOGUXUEZHE, Define::ROLEID_XUNLU_KEXUEJIA,
                 Define::ROLEID_SHIRENHUA_1, Define::ROLEID_SHIRENHUA_BOSS});
    // The map's keys are the playable roles, so a role added there needs a row too.
    for (const auto& [role, weapon] : Define::PlayerTemplateIdToWeaponType)
        rules.ExpectRows<RoleTemplateManager>("Role", {role});
    rules.ExpectRows<BuffTypeTemplateManager>(
        "BuffType", {Define::BUFF_TYPE_ID_ZHUOSHAO, Define::BUFF_TYPE_ID_BINGHUAN, Define::BUFF_TYPE_ID_BINGDONG,
                     Define::BUFF_TYPE_ID_ZHONGDU});
    rules.ExpectRows<BuffTemplateManager>(
        "Buff", {Define::WEATHER_SNOWY_LIGHTING_STUN_BUFF_ID, Define::WEATHER_SNOWY_BINGHUAN_BUFF_ID});
    rules.ExpectRows<ExecutionCreateBulletTemplateManager>("ExecutionCreateBullet",
                                                           {Define::WEATHER_RAINY_LIGHTING_DAMAGE_KUOSAN_BULLET_ID});
    rules.ExpectRows<TargetSelectTemplateManager>(
        "TargetSelect",
        {TargetSelectTemplateData::TARGET_SELECT_ID_SELF, TargetSelectTemplateData::TARGET_SELECT_ID_NO_TARGET});
}

/// Damage, size or speed is multiplied by these.
bool IsFactor(AttributeType type) {
    using enum AttributeType;
    // The range goes by enum order: an attribute inserted between these two becomes a factor
    // without being listed, while one added elsewhere has to be named below.
    return (type >= ReductionRate && type <= PoisonDamageRate) ||
           IsOneOf(type, {APRate_battleUpgrade, MaxHPRate_battleUpgrade, AS, ASRate_battleUpgrade, MSRate_battleUpgrade,
                          CritDamageMult, ActionRecoverRate, SkillRadiusIncreased, SplitAttackRate, ActionSpeedRate});
}

void CheckAttributes(TableRules& rules) {
    // Row ids are the enum's values, so the table needs a row for each value from 1 up to, but not
    // including, END, and its name must match the enumerator. Inserting an enumerator shifts the
    // ids of those behind it.
    for (int id = 1; id < static_cast<int>(AttributeType::END); ++id) {
        const auto type = static_cast<AttributeType>(id);
        const auto row = rules.For("BattleAttribute", id);
        const BattleAttributeTemplate* attribute = BattleAttributeTemplateManager::Instance().Get(id);
        row.Expect(attribute && attribute->Attribute == EnumName(type),
                   Format("this slot needs a row named {0}", type));
        // The missing row has been reported already; the rules below would read through a null
        // pointer.
        if (!attribute) continue;
        // A default of 0 would turn every product with this factor into 0.
        if (IsFactor(type)) row.Expect(attribute->DefaultValue > 0, "a factor needs a DefaultValue");
        // The cap lies strictly between the two: 0.8 passes, 0 and 1 do not.
        if (type == AttributeType::Tenacity)
            row.Expect(attribute->MaxValue > 0 && attribute->MaxValue < 1, "Tenacity needs a cap below 1");
    }
}

void CheckEffect(const TableRules::Row& row, const SkillEffectTemplate& effect) {
    using enum EffectType;
    const EffectType type = effect.EffectType;
    // ClearShieldPointMakeDamage is the upper bound by enum order, so an effect type added after
    // it is refused until this line changes. TransferPositiveBuff is refused by name.
    row.Expect(type > Error && type <= ClearShieldPointMakeDamage && type != TransferPositiveBuff,
               "the battle has no such EffectType");
    if (IsOneOf(type, {Damage, ClearShieldPointMakeDamage})) {
        row.Expect(effect.DamageType > DamageType::Error && effect.DamageType < DamageType::END,
                   "a hit needs a DamageType");
    }
    if (type == Summon) row.Expect(!effect.SummonIds.empty(), "a summon needs SummonIds");
    // Lists the exceptions, so a new effect type needs an Expression unless it is added here.
    const bool hasNoNumber =
        IsOneOf(type, {Taunt, SetAttackCooldownFinish, RefreshBuff, Blink, SetPositionToTargetPos, ChangeTarget, Break,
                       TransferLethalDamage, RemoveBulletRecycleComponentWhenTargetDead});
    row.Expect(hasNoNumber || !effect.Expression.empty(), "this effect needs an Expression");
}

void CheckBullet(const TableRules::Row& row, const ExecutionCreateBulletTemplateData& bullet) {
    const TriggerTemplateData& trigger = bullet.TriggerTemplateData();
    row.Expect(bullet.MoveType != CollisionMoveType::Error, "a bullet needs a MoveType");
    row.Expect(bullet.CollisionShapeType != CollisionShapeType::Error, "a bullet needs a CollisionShapeType");
    row.Expect(bullet.ScaleType != CollisionScaleType::Error, "a bullet needs a ScaleType");
    // Rules with a condition are written as "not the case, or the demand holds". Here other scale
    // types pass with any Radius, and FollowCollisionSize passes only with one above 0.
    row.Expect(bullet.ScaleType != CollisionScaleType::FollowCollisionSize || bullet.Radius > 0,
               "this ScaleType needs a Radius");
    row.Expect(!IsOneOf(bullet.DestroyType, {DestroyType::Error, DestroyType::SpecialTargetDeath}),
               "a bullet cannot have this DestroyType");
    // None is allowed, but the filter below is demanded even then.
    row.Expect(IsOneOf(trigger.TriggerType, {TriggerType::CoolDown, TriggerType::Delay, TriggerType::FlyArrive,
                                             TriggerType::OnCollision, TriggerType::None}),
               "a bullet cannot have this TriggerType");
    row.Expect(trigger.CollisionFilterType != CollisionFilterType::Error,
               "a bullet's trigger needs a CollisionFilterType");
    // The alert is optional, and its template is read only if the bullet has one.
    if (bullet.hasAlertTemplate) {
        row.Expect(IsOneOf(bullet.AlertTemplate().AlertType, {AlertType::BulletPosition, AlertType::SelfRoundedDir}),
                   "a bullet cannot have this AlertType");
    }
}

// Target selections allowed when an action point sets off the trigger. CheckBuff and CheckSkill
// share this list, so a change here affects both tables.
bool IsListenerSelection(Select select) {
    return IsOneOf(select, {Select::LowestPercentHPFriend, Select::ActionPointAll, Select::ActionPointOther,
                            Select::ActionPointSelf, Select::RandomFriend, Select::AllFriend, Select::BuffOwner,
                            Select::RandomEnemy});
}

void CheckBuff(const TableRules::Row& row, const BuffTemplateData& buff) {
    row.Expect(IsOneOf(buff.DestroyType, {DestroyType::CountDown, DestroyType::Never}),
               "a buff cannot have this DestroyType");
    row.Expect(buff.BuffTypeTemplateData().RefreshType != BuffRefreshType::Error, "its kind needs a RefreshType");
    // Error stands for "no attribute" here, so a buff that changes none needs no Expression.
    row.Expect(buff.TargetAttribute == AttributeType::Error || buff.HasExpressionParser,
               "a TargetAttribute needs an Expression");
    row.Expect(
        !IsOneOf(buff.TargetAttribute, {AttributeType::APRate_battleUpgrade, AttributeType::MaxHPRate_battleUpgrade}),
        "a buff on this attribute would wipe the hero's level");
    // An AlertId of 0 means no alert, and the test stops there without asking for a template.
    row.Expect(buff.AlertId == 0 || buff.AlertTemplate().AlertType == AlertType::SpecialTargetLocked,
               "a buff cannot have this AlertType");
    // A buff without a trigger is done here; the rest reads its trigger and target selection.
    if (!buff.HasTriggerTemplateData) return;

    const TriggerType trigger = buff.TriggerTemplateData().TriggerType;
    const Select select = buff.TargetSelectTemplateData().SkillTargetSelectType;
    row.Expect(IsOneOf(trigger, {TriggerType::CoolDown, TriggerType::Delay, TriggerType::ActionPoint}),
               "a buff cannot have this TriggerType");
    // Applies to the triggers other than ActionPoint. Self is in this list but not among the
    // listener selections, so it suits a cooldown and not an action point.
    const bool isTimedSelection = IsOneOf(select, {Select::Self, Select::AllEnemyRangedAttackEntityNoPlayer,
                                                   Select::RandomFriend, Select::RandomEnemy, Select::BuffOwner});
    const bool actsOnTargets = !buff.EffectIds.empty() || !buff.BuffUniqueIds.empty();
    // With an ActionPoint trigger, the selection matters only if the buff applies effects or
    // further buffs. Such a trigger with NearestEnemy passes while both lists are empty, and fails
    // as soon as one EffectId is added.
    row.Expect(trigger == TriggerType::ActionPoint ? !actsOnTargets || IsListenerSelection(select) : isTimedSelection,
               "its trigger cannot use this target selection");
}

void CheckTimeline(const TableRules::Row& row, const SkillTemplateData& skill) {
    // Points to the last animation met so far on the walk through the clips, or null before the
    // first.
    const ExecutionAnimationTemplateData* animation = nullptr;
    for (const ExecutionTemplateData* clip : skill.ExecutionTemplateDatas) {
        row.Expect(clip->ClipType != ExecuteClipType::Error, "a clip needs a ClipType");
        if (clip->ClipType == ExecuteClipType::Animation) {
            row.Expect(!animation, "a skill has at most one animation");
            animation = &clip->AnimationTemplateData();
        }
        // Clips are taken in order, so the animation that releases a delayed clip has to stand
        // before it in the list; one that follows does not count.
        if (clip->IsDelayClip)
            row.Expect(animation && animation->IsTriggerDelayClip, "no animation releases the delayed clip");
        // The rule concerns the bullets of ranged attacks only; other skills may create bullets
        // without a bounce.
        if (skill.IsRangedAttack() && clip->ClipType == ExecuteClipType::CreateBullet) {
            const ExecutionCreateBulletTemplateData& bullet = clip->CreateBulletTemplateData();
            row.Expect(bullet.hasBounceSplitTemplateData && bullet.DestroyType == DestroyType::Never &&
                           bullet.DestroyWhenTrigger,
                       "to split and pierce, the shot needs a BounceId, DestroyType Never and DestroyWhenTrigger");
        }
    }
    // This waits for the end of the loop, so the animation may stand anywhere among the clips.
    if (skill.AlertType == AlertType::Directly)
        row.Expect(animation && animation->hasPreAlertAnimation, "this alert shows only during a pre-alert animation");
}

void CheckSkill(const TableRules::Row& row, const SkillTemplateData& skill) {
    const Select select = skill.TargetSelectData().SkillTargetSelectType;
    row.Expect(skill.Level >= 1 && skill.Level <= MAX_SKILL_LEVEL, "Level runs from 1 to 99");
    row.Expect(skill.SkillSpellType != SkillSpellType::Error, "a skill needs a SkillSpellType");
    // A passive is not cast by hand, so without a trigger nothing would start it.
    row.Expect(skill.SkillSpellType != SkillSpellType::Passive || skill.hasTriggerData, "a passive needs a trigger");
    row.Expect(!skill.IsComplete || skill.LimitWeaponBit != 0, "without LimitWeapons it is never offered");
    if (skill.SkillSpellType == SkillSpellType::Initiative) {
        // Another range by enum order: a selection placed between these two counts as one that can
        // be aimed.
        row.Expect(select >= Select::Self && select <= Select::InitiativeFriendExcludePlayer,
                   "this target selection cannot be aimed");
        // Tighter than the limit of 99 above, which still holds for the skills that are not aimed.
        row.Expect(skill.Level <= MAX_AIMED_SKILL_LEVEL, "an aimed skill has at most three levels");
    }
    if (skill.IsAttack()) {
        row.Expect(IsOneOf(select, {Select::NearestEnemy, Select::LowestPercentHPFriend, Select::Self, Select::Player}),
                   "a basic attack cannot have this target selection");
        // The trigger is read only after the test that there is one.
        row.Expect(skill.hasTriggerData && skill.TriggerData().EnableAfterRevive,
                   "a basic attack needs EnableAfterRevive");
    }
    const bool isListener = skill.hasTriggerData && skill.TriggerData().TriggerType == TriggerType::ActionPoint;
    // A listener with Executions may use any selection as far as this rule goes. A basic attack
    // that is a listener without them must satisfy both lists, which have only
    // LowestPercentHPFriend in common.
    if (isListener && skill.Executions.empty())
        row.Expect(IsListenerSelection(select), "its trigger cannot use this target selection");
    CheckTimeline(row, skill);
}

void CheckRoleSkills(const TableRules::Row& row, const RoleTemplate& role) {
    int attacks = 0;
    for (const int id : role.SkillUniqueIds) {
        const SkillTemplateData& skill = SkillTemplateAsset::Instance().GetItemTemplate(id);
        if (skill.IsAttack()) ++attacks;
        row.Expect(skill.SkillSpellType != SkillSpellType::Initiative || role.Type == RoleType::Player,
                   "only the hero has aimed skills");
    }
    // None is as wrong as two: the count must be exactly 1.
    row.Expect(attacks == 1, "a role has one basic attack");
    // An AI of 0 means that the role has no script.
    if (role.AI == 0) return;

    const AITemplateManager& scripts = AITemplateManager::Instance();
    const int steps = scripts.GetMaxStep(role.AI);
    row.Expect(steps <= MAX_SCRIPT_STEPS, "a script has at most 15 steps");
    // Steps are numbered from 1, and the last number is included. A script over the limit is still
    // checked to its end, so its other mistakes show up in the same run.
    for (int number = 1; number <= steps; ++number) {
        const AITemplateData& step = scripts.GetTemplateData(role.AI, number);
        // A step may trigger only a skill from the role's own list; for other action types SkillId
        // is not looked at.
        row.Expect(
            step.ActionType != AIActionType::TriggerSkill || std::ranges::count(role.SkillUniqueIds, step.SkillId) > 0,
            "its script uses a skill that it lacks");
        // In a script of 4 steps a jump to 4 passes and one to 5 fails. Only the upper end is
        // tested, so 0 passes as well.
        row.Expect(step.FixedNextStepId <= steps && step.LockedNextStepId <= steps, "its script jumps past its end");
    }
}

void CheckEvolution(const TableRules::Row& row, const RoleTemplate& role) {
    const std::vector<int>& needs = role.EvolutionNeeds;
    // An empty list means that the role does not evolve, and then EvolutionTypes is not looked at.
    if (needs.empty()) return;
    // [1, 2] passes and [1, 1] does not, nor does a list of three. The size is tested first so
    // that a short list is not read past its end.
    const bool isByCards = needs.size() == 2 && needs[0] == CARD_EVOLUTION && needs[1] >= 2;
    // The second number must be the id of a row in the relic table.
    const bool isByRelic =
        needs.size() == 2 && needs[0] == RELIC_EVOLUTION && RelicsTemplateManager::Instance().IsExists(needs[1]);
    row.Expect(isByCards || isByRelic, "EvolutionNeeds is [1, two or more cards] or [2, a relic]");
    row.Expect(!role.EvolutionTypes.empty(), "an evolution needs EvolutionTypes");
}

void CheckRole(const TableRules::Row& row, const RoleTemplate& role) {
    row.Expect(role.GroupId != 0, "a role takes its base values from a group");
    row.Expect(role.Mass > 0 && role.Scale > 0 && role.HpRate > 0, "a role needs Mass, Scale and HpRate");
    row.Expect(role.ArmorType > ArmorType::Error && role.ArmorType < ArmorType::END, "a role needs an ArmorType");
    // The limit is shared with code elsewhere, but the message names seven, so the two have to
    // change together.
    row.Expect(role.DropIds.size() <= MAX_BAKED_LIST_SIZE, "a role has at most seven drops");
    if (role.Type == RoleType::Partner) {
        row.Expect(role.Abilitys.size() == RATING_COUNT, "a partner has six ratings");
        // The item is found through the role's id, so this fails if no item refers back to the
        // partner.
        row.Expect(ItemTemplateManager::Instance().GetTemplateByRoleId(role.RoleId) != nullptr,
                   "a partner needs an item for its card");
    }
    CheckRoleSkills(row, role);
    CheckEvolution(row, role);
}

}  // namespace

void CheckBattleTables(TableRules& rules) {
    CheckFixedRows(rules);
    CheckAttributes(rules);
    for (const auto& effect : SkillEffectTemplateManager::Instance().Rows())
        CheckEffect(rules.For("SkillEffect", effect.SkillEffectId), effect);
    // For bullets, buffs and skills the checks look at what GetData() gives, through which they
    // reach related templates such as triggers and alerts. Effects and roles are checked on the
    // row itself.
    for (auto& bullet : ExecutionCreateBulletTemplateManager::Instance().Rows())
        CheckBullet(rules.For("ExecutionCreateBullet", bullet.ClipId), bullet.GetData());
    for (auto& buff : BuffTemplateManager::Instance().Rows())
        CheckBuff(rules.For("Buff", buff.BuffUniqueId), buff.GetData());
    for (auto& skill : SkillTemplateManager::Instance().Rows())
        CheckSkill(rules.For("Skill", skill.SkillUniqueId), skill.GetData());
    for (const auto& role : RoleTemplateManager::Instance().Rows()) CheckRole(rules.For("Role", role.RoleId), role);
}

}  // namespace hx
