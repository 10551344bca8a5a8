#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// A kind of buff: how its buffs stack, how they are dispelled and resisted, and what they look like.
struct BuffTypeTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "BuffTypesConfig";

    int BuffId = 0;
    std::string DescId;
    int MaxBuffStack = 0;
    BuffRefreshType RefreshType{};
    /// A dispel removes the kinds up to its own level.
    int DispelLevel = 0;
    bool IsPositive = false;
    bool IsReduceByTenacity = false;
    /// The kind that this one cancels out, and the kind that it resists.
    int CounteractBuffId = 0;
    int ResistBuffId = 0;
    /// What a full stack turns into.
    int FullStackReplaceBuffId = 0;
    bool RefreshSkinWithStack = false;
    std::string AssetPath;
    double FadeTimeWhenDestroy = 0;
    BoneType BuffBoneType{};

    void Describe(Fields& fields) override;
};

struct BuffTypeTemplateData {
    int BuffId = 0;
    int CounteractBuffId = 0;
    int DispelLevel = 0;
    int FullStackReplaceBuffId = 0;
    bool IsPositive = false;
    bool IsReduceByTenacity = false;
    int MaxBuffStack = 0;
    bool RefreshSkinWithStack = false;
    BuffRefreshType RefreshType{};
    int ResistBuffId = 0;
    std::string_view AssetPath;
    float FadeTimeWhenDestroy = 0;
    BoneType BuffBoneType{};
    bool hasAssetEffect = false;

    static BuffTypeTemplateData Bake(const BuffTypeTemplate& row);
};

using BuffTypeTemplateExt = BakedRow<BuffTypeTemplate, BuffTypeTemplateData>;

class BuffTypeTemplateManager : public ConfigSingleExtend<BuffTypeTemplateManager, BuffTypeTemplateExt> {
public:
    static constexpr std::string_view NAME = "BuffTypeTemplateManager";
    static int GetId(const Row& row) { return row.BuffId; }
};

class BuffTypeTemplateAsset
    : public TemplateAsset<BuffTypeTemplateAsset, BuffTypeTemplateManager, BuffTypeTemplateData> {
public:
    static constexpr std::string_view NAME = "BuffTypeTemplateAsset";
};

}  // namespace hx
