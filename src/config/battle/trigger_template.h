#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

struct ActionFlow;
class World;

/// When a skill, a bullet or a buff fires, and with what chance. Times are in seconds.
struct TriggerTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "TriggersConfig";

    int TriggerId = 0;
    hx::TriggerType TriggerType{};
    /// In ten-thousandths: an integer, or a formula over `skillLevel`.
    std::string TriggerRate;
    /// The time before a bullet can hit the same unit again.
    double CollisionCoolDown = 0;
    double InitCoolDownTime = 0;
    double CoolDownTime = 0;
    double DelayTime = 0;
    /// The time after a buff's action point has fired in which it does not fire again.
    double LastTriggerCD = 0;
    hx::ActionPointType ActionPointType{};
    bool EnableAfterRevive = false;
    hx::CollisionFilterType CollisionFilterType{};

    void Describe(Fields& fields) override;
};

struct TriggerTemplateData {
    hx::ActionPointType ActionPointType{};
    float CollisionCoolDown = 0;
    hx::CollisionFilterType CollisionFilterType{};
    float InitCoolDownTime = 0;
    float CoolDownTime = 0;
    float DelayTime = 0;
    float LastTriggerCD = 0;
    int TriggerId = 0;
    hx::TriggerType TriggerType{};
    bool IsTriggerRateByInt = false;
    int TriggerRate = 0;
    bool EnableAfterRevive = false;
    ExpressionReference triggerRateExpressionReference;

    const Expression& TriggerRateExpression() const { return Follow(triggerRateExpressionReference.get()); }

    /// The chance of firing in ten-thousandths.
    int RateAtLevel(int skillLevel) const;

    /// Rolls the chance on the generator of the world's fight. Main thread only. Defined with the battle's records.
    bool CanTriggerByRate(World& world, const ActionFlow& actionFlow) const;

    /// Whether the delay runs out in the step from one age to the next.
    bool CanTriggerDelay(float oldLifeTime, float newLifeTime) const {
        return oldLifeTime <= DelayTime && DelayTime < newLifeTime;
    }

    static TriggerTemplateData Bake(const TriggerTemplate& row);
};

using TriggerTemplateExt = BakedRow<TriggerTemplate, TriggerTemplateData>;

class TriggerTemplateManager : public ConfigSingleExtend<TriggerTemplateManager, TriggerTemplateExt> {
public:
    static constexpr std::string_view NAME = "TriggerTemplateManager";
    static int GetId(const Row& row) { return row.TriggerId; }
};

class TriggerTemplateAsset : public TemplateAsset<TriggerTemplateAsset, TriggerTemplateManager, TriggerTemplateData> {
public:
    static constexpr std::string_view NAME = "TriggerTemplateData";
};

}  // namespace hx
