#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// The clip of a skill that animates the caster: an optional warning, then before, trigger and post phases.
struct ExecutionAnimationTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "ExecutionAnimationsConfig";

    int ClipId = 0;
    std::string BeforeAnimationName;
    std::string TriggerAnimationName;
    std::string PostAnimationName;
    std::string PreAlertAnimationName;
    double PreAlertTimeLength = 0;
    std::string TriggerEffectAssetPath;
    std::string TriggerAudioAssetPath;
    /// Reaching the trigger phase applies the skill's effects.
    bool IsTriggerEffect = false;
    /// Reaching the trigger phase releases the skill's delayed clips.
    bool IsTriggerDelayClip = false;
    /// The caster aims at the target.
    bool IsIKAnimation = false;
    double ReleasePointRadius = 0;
    AnimationPlayType PlayType{};
    /// The length of the trigger phase in seconds for `DuringTime`, in repeats for `MultiTimes`.
    double PlayPara = 0;
    int MultPlayRate = 0;

    void Describe(Fields& fields) override;
};

struct ExecutionAnimationTemplateData {
    int ClipId = 0;
    bool IsTriggerEffect = false;
    bool IsTriggerDelayClip = false;
    bool IsIKAnimation = false;
    float PlayPara = 0;
    AnimationPlayType PlayType{};
    std::string_view BeforeAnimationName;
    std::string_view TriggerAnimationName;
    std::string_view PostAnimationName;
    std::string_view PreAlertAnimationName;
    float preAlertTimeLength = 0;
    float ReleasePointRadius = 0;
    std::string_view TriggerEffectAssetPath;
    std::string_view TriggerAudioAssetPath;
    int MultPlayRate = 0;
    bool hasPreAlertAnimation = false;

    static ExecutionAnimationTemplateData Bake(const ExecutionAnimationTemplate& row);
};

using ExecutionAnimationTemplateExt = BakedRow<ExecutionAnimationTemplate, ExecutionAnimationTemplateData>;

class ExecutionAnimationTemplateManager
    : public ConfigSingleExtend<ExecutionAnimationTemplateManager, ExecutionAnimationTemplateExt> {
public:
    static constexpr std::string_view NAME = "ExecutionAnimationTemplateManager";
    static int GetId(const Row& row) { return row.ClipId; }
};

class ExecutionAnimationTemplateAsset
    : public TemplateAsset<ExecutionAnimationTemplateAsset, ExecutionAnimationTemplateManager,
                           ExecutionAnimationTemplateData> {
public:
    static constexpr std::string_view NAME = "ExecutionAnimationTemplateAsset";
};

}  // namespace hx
