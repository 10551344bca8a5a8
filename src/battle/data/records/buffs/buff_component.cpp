/*
 * Sets up a buff when it is first applied and updates it when it is applied again or its stacks
 * are cleared. Load comes first, since the other methods read the template that it selects.
 * AdoptFlow makes the applier's action flow this buff's own. Refresh and ClearStackCount then
 * settle the stack count and end in OnBuffStackChanged, which carries the count into the flow, the
 * attribute amount and the look.
 */
#include "battle/data/records/buffs/buff_component.h"

#include <algorithm>

#include "battle/base/battle_define.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/formula/expression_handler.h"
#include "battle/data/records/battle_weather.h"
#include "battle/data/records/effect_looks.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

/// How many stacks one application brings.
int StackStep(int buffUniqueId, World& world) {
    // The weather is read at each application, so stacks already gained stay as they are when it
    // changes.
    const bool isChillInSnow = buffUniqueId == BattleDefine::WEATHER_SNOWY_BINGHUAN_BUFF_ID &&
                               world.Held<BattleWeather>().weatherType == WeatherType::Snowy;
    return isChillInSnow ? 2 : 1;
}

float FirstCooldown(const BuffTemplateData& buff) {
    // Without a trigger, or with one that is neither delayed nor on a cooldown, the buff starts
    // with no wait.
    if (!buff.HasTriggerTemplateData) return 0;
    const TriggerTemplateData& trigger = buff.TriggerTemplateData();
    if (trigger.TriggerType == TriggerType::Delay) return trigger.DelayTime;
    return trigger.TriggerType == TriggerType::CoolDown ? trigger.InitCoolDownTime : 0;
}

/// The amount that leaves the attribute as it is.
float NeutralAmount(AttributeType attribute) {
    return static_cast<float>(
        BattleAttributeTemplateAsset::Instance().GetItemTemplate(static_cast<int>(attribute)).DefaultOverlayNumber);
}

}  // namespace

void BuffComponent::Load(Entity buffEntity, int uniqueId, const ActionFlow& flow, const AttributeComponent& attribute,
                         const CombatComponent& combat, const ComponentLookupContainer& lookup) {
    // Has to be set before AdoptFlow, which takes the buff's id and effects from the template.
    buffTemplateDataReference = BuffTemplateAsset::Instance().GetItemReference(uniqueId);
    const BuffTemplateData& buff = buffTemplateData();
    buffId = buff.BuffId;
    AdoptFlow(buffEntity, uniqueId, flow);
    cooldownTime = FirstCooldown(buff);

    // The first value goes by the applier's flow, whose stack count is not yet this buff's.
    if (buff.TargetAttribute > AttributeType::Error) {
        // An amount due at another time starts neutral, so the buff does not alter the attribute
        // before its expression is evaluated.
        attributeNum = buff.UpdateTiming == BuffUpdateTiming::WhenAdd
                           ? ExpressionHandler::DealExpression(flow, attribute, combat, buff.ExpressionParser(), lookup)
                           : NeutralAmount(buff.TargetAttribute);
    }
    // The flow carries a copy of the count for expressions to read, so both must change together.
    actionFlow.buffStackCount = buffStackCount = StackStep(uniqueId, *lookup.world);
}

void BuffComponent::Refresh(Entity buffEntity, int uniqueId, const ActionFlow& flow,
                            const AttributeComponent& attribute, const CombatComponent& combat,
                            const ComponentLookupContainer& lookup) {
    // A different id brings the applier's whole flow. The same id keeps the flow it has, and only
    // the skill level and the two entities below follow the newest application.
    if (uniqueId != buffUniqueId) AdoptFlow(buffEntity, uniqueId, flow);
    actionFlow.skillLevel = flow.skillLevel;
    actionFlow.actionPointOtherEntity = flow.actionPointOtherEntity;
    actionFlow.damageTargetEntity = flow.damageTargetEntity;

    const BuffTemplateData& buff = buffTemplateData();
    const BuffTypeTemplateData& kind = buff.BuffTypeTemplateData();
    switch (kind.RefreshType) {
        case BuffRefreshType::ReplaceOld:
        case BuffRefreshType::Independency:
            lifeTime = 0;
            buffStackCount = 1;
            break;
        // Restarts the time and then stacks as the next case does; AddStackOnly lets the time run
        // on.
        case BuffRefreshType::AddStackRefreshTime: lifeTime = 0; [[fallthrough]];
        case BuffRefreshType::AddStackOnly:
            // The cap cuts a double step short: 4 stacks and a step of 2 under a maximum of 5 give
            // 5.
            buffStackCount = std::min(buffStackCount + StackStep(uniqueId, *lookup.world), kind.MaxBuffStack);
            break;
        case BuffRefreshType::ParamOverlay:
            // The stack count stays, and the work is left to the evaluation in OnBuffStackChanged.
            // Without an expression the refresh would have no amount to renew, hence the error.
            if (buff.HasExpressionParser) break;
            throw Error("Buff 没有配置表达式，但是刷新规则为属性叠加, BuffUniqueId: {0} ", buff.BuffUniqueId);
        default: throw Error("Buff Component 尚未处理的 RefreshType: {0}", kind.RefreshType);
    }
    // Needed even when the count is unchanged, as the new skill level or target can change what
    // the expression yields.
    OnBuffStackChanged(buffEntity, attribute, combat, lookup);
}

void BuffComponent::ClearStackCount(Entity buffEntity, int uniqueId, const ActionFlow& flow,
                                    const AttributeComponent& attribute, const CombatComponent& combat,
                                    const ComponentLookupContainer& lookup) {
    if (uniqueId != buffUniqueId) AdoptFlow(buffEntity, uniqueId, flow);
    // Clearing goes back to one stack, not to none: the buff stays, with its amount evaluated
    // afresh and its lifetime untouched.
    buffStackCount = 1;
    OnBuffStackChanged(buffEntity, attribute, combat, lookup);
}

void BuffComponent::OnBuffStackChanged(Entity buffEntity, const AttributeComponent& attribute,
                                       const CombatComponent& combat, const ComponentLookupContainer& lookup) {
    // Must precede the evaluation, which sees the count only through the flow.
    actionFlow.buffStackCount = buffStackCount;
    const BuffTemplateData& buff = buffTemplateData();
    if (buff.HasExpressionParser) {
        attributeNum =
            ExpressionHandler::DealExpression(actionFlow, attribute, combat, buff.ExpressionParser(), lookup);
    }

    const BuffTypeTemplateData& kind = buff.BuffTypeTemplateData();
    // With a maximum of 3 and a replacement set, 2 stacks still change the skin, but the third
    // leaves it alone because another buff is to take over.
    const bool isAboutToBeReplaced = kind.FullStackReplaceBuffId != 0 && buffStackCount >= kind.MaxBuffStack;
    if (!kind.RefreshSkinWithStack || isAboutToBeReplaced) return;
    // A buff entity may have no looks attached, and then there is nothing to dress.
    if (const auto visual = lookup.world->Attached<EffectLooks>(buffEntity)) visual->SetSkin(StackSkinName());
}

std::string BuffComponent::StackSkinName() const { return Format("{0}ceng", buffStackCount); }

// Whatever applied it, a buff's own effects are a skill's: they are not dodged as attacks and fire no attack hooks.
void BuffComponent::AdoptFlow(Entity buffEntity, int uniqueId, const ActionFlow& flow) {
    buffUniqueId = uniqueId;
    // Overwrites everything, so the buff's own marks have to follow. The stack count is still the
    // applier's until Load or OnBuffStackChanged replaces it.
    actionFlow = flow;
    actionFlow.buffEntity = buffEntity;
    actionFlow.skillType = SkillType::Skill;
    actionFlow.canTriggerAttackActionPoint = false;
    actionFlow.triggerFromBuffId = buffTemplateData().BuffUniqueId;
    actionFlow.LoadEffects(buffTemplateData());
}

}  // namespace hx
