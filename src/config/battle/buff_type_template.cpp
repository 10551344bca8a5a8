/*
 * Fills and bakes the kinds of buff that single buffs point to through their BuffId. Describe
 * names the columns, and Bake copies them into a flat form with a view for the asset path and a
 * float for the fade time. Ids of other kinds stay plain numbers and are not resolved here.
 */
#include "config/battle/buff_type_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {

void BuffTypeTemplate::Describe(Fields& fields) {
    fields("BuffId", BuffId);
    fields("DescId", DescId);
    fields("MaxBuffStack", MaxBuffStack);
    fields("RefreshType", RefreshType);
    fields("DispelLevel", DispelLevel);
    fields("IsPositive", IsPositive);
    fields("IsReduceByTenacity", IsReduceByTenacity);
    fields("CounteractBuffId", CounteractBuffId);
    fields("ResistBuffId", ResistBuffId);
    fields("FullStackReplaceBuffId", FullStackReplaceBuffId);
    fields("RefreshSkinWithStack", RefreshSkinWithStack);
    fields("AssetPath", AssetPath);
    fields("FadeTimeWhenDestroy", FadeTimeWhenDestroy);
    fields("BuffBoneType", BuffBoneType);
}

BuffTypeTemplateData BuffTypeTemplateData::Bake(const BuffTypeTemplate& row) {
    BuffTypeTemplateData data;
    data.BuffId = row.BuffId;
    data.CounteractBuffId = row.CounteractBuffId;
    data.DispelLevel = row.DispelLevel;
    data.FullStackReplaceBuffId = row.FullStackReplaceBuffId;
    data.IsPositive = row.IsPositive;
    data.IsReduceByTenacity = row.IsReduceByTenacity;
    data.MaxBuffStack = row.MaxBuffStack;
    data.RefreshSkinWithStack = row.RefreshSkinWithStack;
    data.RefreshType = row.RefreshType;
    data.ResistBuffId = row.ResistBuffId;
    data.FadeTimeWhenDestroy = static_cast<float>(row.FadeTimeWhenDestroy);
    data.BuffBoneType = row.BuffBoneType;
    // The baker is a temporary that is gone after this statement, so the view kept in AssetPath
    // must not look into it.
    data.AssetPath = RowBaker("BuffType", row.BuffId).Path(row.AssetPath);
    // Tells whether the kind has a visual at all, judged by the row's own text, so an empty path
    // gives false.
    data.hasAssetEffect = !row.AssetPath.empty();
    return data;
}

}  // namespace hx
