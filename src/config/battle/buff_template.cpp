/*
 * Turns a buff's table row into the flat data kept beside it. Describe ties the members to their
 * column names; Bake then copies the plain values, passes texts and id lists through RowBaker,
 * compiles the formulas and looks up the rows of other tables that the buff names. Those lookups
 * go to the shared buff type, trigger, target selection and alert assets, so these must be able to
 * answer while a buff is baked.
 */
#include "config/battle/buff_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

// The flags are taken from the row's texts, not from what CompileFormula returns, so an empty text
// is what marks a missing formula. A row with an Expression but no conditions gets true, false,
// false.
void CompileFormulas(const BuffTemplate& row, BuffTemplateData& data) {
    data.expressionParserReference = CompileFormula(row.Expression);
    data.expressionTriggerConditionReference = CompileFormula(row.TriggerCondition);
    data.expressionPreTriggerConditionReference = CompileFormula(row.PreTriggerCondition);
    data.HasExpressionParser = !row.Expression.empty();
    data.HasConditionToTrigger = !row.TriggerCondition.empty();
    data.HasPreConditionToTrigger = !row.PreTriggerCondition.empty();
}

}  // namespace

void BuffTemplate::Describe(Fields& fields) {
    fields("BuffUniqueId", BuffUniqueId);
    fields("Name", Name);
    fields("BuffId", BuffId);
    fields("TargetAttribute", TargetAttribute);
    fields("Expression", Expression);
    fields("UpdateTiming", UpdateTiming);
    fields("BanBehaviour", BanBehaviour);
    fields("TriggerId", TriggerId);
    fields("TriggerCondition", TriggerCondition);
    fields("PreTriggerCondition", PreTriggerCondition);
    fields("TargetSelectId", TargetSelectId);
    fields("EffectIds", EffectIds);
    fields("BuffUniqueIds", BuffUniqueIds);
    fields("DestroyType", DestroyType);
    fields("DestroyWhenTrigger", DestroyWhenTrigger);
    fields("DestroyWhenOwnerDead", DestroyWhenOwnerDead);
    fields("ChangeTargetWhenSpecialDead", ChangeTargetWhenSpecialDead);
    fields("LifeTime", LifeTime);
    fields("AlertId", AlertId);
}

BuffTemplateData BuffTemplateData::Bake(const BuffTemplate& row) {
    BuffTemplateData data;
    data.BuffId = row.BuffId;
    data.BuffUniqueId = row.BuffUniqueId;
    data.DestroyType = row.DestroyType;
    data.DestroyWhenTrigger = row.DestroyWhenTrigger;
    data.DestroyWhenOwnerDead = row.DestroyWhenOwnerDead;
    data.ChangeTargetWhenSpecialDead = row.ChangeTargetWhenSpecialDead;
    data.LifeTime = static_cast<float>(row.LifeTime);
    data.TriggerId = row.TriggerId;
    data.BanBehaviour = row.BanBehaviour;
    data.TargetAttribute = row.TargetAttribute;
    data.AlertId = row.AlertId;
    data.UpdateTiming = row.UpdateTiming;

    const RowBaker baker("Buff", row.BuffUniqueId);
    data.Name = baker.Name(row.Name);
    data.EffectIds = baker.List(row.EffectIds);
    // Further buffs stay plain ids here, while the kind, trigger, target selection and alert
    // become pointers.
    data.BuffUniqueIds = baker.List(row.BuffUniqueIds);

    // Looked up for every row, with no id that means "none".
    data.buffTypeTemplateDataReference = BuffTypeTemplateAsset::Instance().GetItemReference(row.BuffId);
    data.HasTriggerTemplateData = row.TriggerId != 0;
    if (data.HasTriggerTemplateData)
        data.triggerTemplateDataReference = TriggerTemplateAsset::Instance().GetItemReference(row.TriggerId);
    CompileFormulas(row, data);
    // 0 is replaced by the self selection, so a lookup is made for every row. The hx:: is needed
    // because an accessor of the same name hides the type inside this struct.
    const int targetSelectId =
        row.TargetSelectId != 0 ? row.TargetSelectId : hx::TargetSelectTemplateData::TARGET_SELECT_ID_SELF;
    data.targetSelectTemplateDataReference = TargetSelectTemplateAsset::Instance().GetItemReference(targetSelectId);
    // With AlertId 0 the pointer stays null.
    if (row.AlertId != 0) data.alertTemplateReference = AlertTemplateAsset::Instance().GetItemReference(row.AlertId);
    return data;
}

}  // namespace hx
