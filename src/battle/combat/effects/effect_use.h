#pragma once

#include "battle/combat/battle_context.h"
#include "battle/data/records/skills/action_flow.h"
#include "config/battle/skill_effect_template.h"

namespace hx {

/// One effect row being applied with one flow.
struct EffectUse {
    const ComponentLookupContainer& lookup;
    const SkillEffectTemplateData& effect;
    ActionFlow& flow;

    /// The effect's formula, evaluated on the flow's target.
    float Value() const { return EvaluateOn(lookup, effect.ExpressionParser(), flow, flow.targetEntity); }
    int IntValue() const { return ToInt(Value()); }
};

}  // namespace hx
