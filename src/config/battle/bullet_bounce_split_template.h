#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// How a bullet pierces, splits and bounces, once it is able to.
struct BulletBounceSplitTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "BulletBounceSplitsConfig";

    int BounceSplitId = 0;
    double PenetrationLifeTime = 0;
    int PenetrationTriggerCount = 0;
    int SplitAmount = 0;
    double SplitAngle = 0;
    double SplitLifeTime = 0;
    double SplitAttackRate = 0;
    int MaxBounceCount = 0;
    /// The damage factor of each bounce.
    double BounceDamRate = 0;
    /// A bounce may hit a unit again.
    bool CanRepeated = false;
    double BounceRange = 0;
    bool CanBounceBackToOwner = false;
    /// This column and those after it describe the visual that joins the units hit.
    bool NeedLinkedAnimation = false;
    /// The link starts at the caster.
    bool NeedLinkeStarter = false;
    LinkedEffectMode LinkMode{};
    double LifeTime = 0;
    std::string AssetPath;

    void Describe(Fields& fields) override;
};

struct BulletBounceSplitTemplateData {
    int BounceSplitId = 0;
    float PenetrationLifeTime = 0;
    int PenetrationTriggerCount = 0;
    int SplitAmount = 0;
    float SplitAngle = 0;
    float SplitAttackRate = 0;
    std::string_view AssetPath;
    /// Not filled from the row.
    std::string_view AssetName;
    double BounceRange = 0;
    float BounceRangeSQ = 0;
    bool CanBounceBackToOwner = false;
    bool CanRepeated = false;
    float LifeTime = 0;
    LinkedEffectMode LinkMode{};
    int MaxBounceCount = 0;
    float BounceDamRate = 0;
    bool NeedLinkedAnimation = false;
    bool NeedLinkeStarter = false;

    static BulletBounceSplitTemplateData Bake(const BulletBounceSplitTemplate& row);
};

using BulletBounceSplitTemplateExt = BakedRow<BulletBounceSplitTemplate, BulletBounceSplitTemplateData>;

class BulletBounceSplitTemplateManager
    : public ConfigSingleExtend<BulletBounceSplitTemplateManager, BulletBounceSplitTemplateExt> {
public:
    static constexpr std::string_view NAME = "BulletBounceSplitTemplateManager";
    static int GetId(const Row& row) { return row.BounceSplitId; }
};

class BulletBounceSplitTemplateAsset
    : public TemplateAsset<BulletBounceSplitTemplateAsset, BulletBounceSplitTemplateManager,
                           BulletBounceSplitTemplateData> {
public:
    static constexpr std::string_view NAME = "BulletBounceSplitTemplateAsset";
};

}  // namespace hx
