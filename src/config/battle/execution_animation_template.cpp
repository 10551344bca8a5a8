/*
 * Bakes the clips that animate a skill's caster. Describe names the columns, and Bake copies the
 * flags, narrows the fractional values to float and passes the animation names and asset paths
 * through one RowBaker. The result holds views, so it relies on the text behind them staying
 * alive. No other table is consulted.
 */
#include "config/battle/execution_animation_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {

void ExecutionAnimationTemplate::Describe(Fields& fields) {
    fields("ClipId", ClipId);
    fields("BeforeAnimationName", BeforeAnimationName);
    fields("TriggerAnimationName", TriggerAnimationName);
    fields("PostAnimationName", PostAnimationName);
    fields("PreAlertAnimationName", PreAlertAnimationName);
    fields("PreAlertTimeLength", PreAlertTimeLength);
    fields("TriggerEffectAssetPath", TriggerEffectAssetPath);
    fields("TriggerAudioAssetPath", TriggerAudioAssetPath);
    fields("IsTriggerEffect", IsTriggerEffect);
    fields("IsTriggerDelayClip", IsTriggerDelayClip);
    fields("IsIKAnimation", IsIKAnimation);
    fields("ReleasePointRadius", ReleasePointRadius);
    fields("PlayType", PlayType);
    fields("PlayPara", PlayPara);
    fields("MultPlayRate", MultPlayRate);
}

ExecutionAnimationTemplateData ExecutionAnimationTemplateData::Bake(const ExecutionAnimationTemplate& row) {
    ExecutionAnimationTemplateData data;
    data.ClipId = row.ClipId;
    data.IsTriggerEffect = row.IsTriggerEffect;
    data.IsTriggerDelayClip = row.IsTriggerDelayClip;
    data.IsIKAnimation = row.IsIKAnimation;
    // A float under every PlayType, also where it counts repeats, so a row's 3 arrives as 3.0f.
    data.PlayPara = static_cast<float>(row.PlayPara);
    data.PlayType = row.PlayType;
    data.ReleasePointRadius = static_cast<float>(row.ReleasePointRadius);
    data.MultPlayRate = row.MultPlayRate;
    // Copied even when the row names no warning animation, so the length alone does not show that
    // there is a warning; hasPreAlertAnimation does.
    data.preAlertTimeLength = static_cast<float>(row.PreAlertTimeLength);
    // Decided by the row's text rather than by the baked name, so it does not depend on how the
    // baker treats an empty one.
    data.hasPreAlertAnimation = !row.PreAlertAnimationName.empty();

    const RowBaker baker("ExecutionAnimation", row.ClipId);
    data.BeforeAnimationName = baker.Name(row.BeforeAnimationName);
    data.TriggerAnimationName = baker.Name(row.TriggerAnimationName);
    data.PostAnimationName = baker.Name(row.PostAnimationName);
    data.PreAlertAnimationName = baker.Name(row.PreAlertAnimationName);
    data.TriggerEffectAssetPath = baker.Path(row.TriggerEffectAssetPath);
    data.TriggerAudioAssetPath = baker.Path(row.TriggerAudioAssetPath);
    return data;
}

}  // namespace hx
