/*
 * Bakes the rows that say how a bullet pierces, splits and bounces. Describe names the columns,
 * and Bake narrows most of the fractional ones to float, takes a view of the asset path and adds
 * the squared bounce range. It looks up no other table, so a row can be baked on its own.
 */
#include "config/battle/bullet_bounce_split_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {

void BulletBounceSplitTemplate::Describe(Fields& fields) {
    fields("BounceSplitId", BounceSplitId);
    fields("PenetrationLifeTime", PenetrationLifeTime);
    fields("PenetrationTriggerCount", PenetrationTriggerCount);
    fields("SplitAmount", SplitAmount);
    fields("SplitAngle", SplitAngle);
    fields("SplitLifeTime", SplitLifeTime);
    fields("SplitAttackRate", SplitAttackRate);
    fields("MaxBounceCount", MaxBounceCount);
    fields("BounceDamRate", BounceDamRate);
    fields("CanRepeated", CanRepeated);
    fields("BounceRange", BounceRange);
    fields("CanBounceBackToOwner", CanBounceBackToOwner);
    fields("NeedLinkedAnimation", NeedLinkedAnimation);
    fields("NeedLinkeStarter", NeedLinkeStarter);
    fields("LinkMode", LinkMode);
    fields("LifeTime", LifeTime);
    fields("AssetPath", AssetPath);
}

BulletBounceSplitTemplateData BulletBounceSplitTemplateData::Bake(const BulletBounceSplitTemplate& row) {
    BulletBounceSplitTemplateData data;
    data.BounceSplitId = row.BounceSplitId;
    data.PenetrationLifeTime = static_cast<float>(row.PenetrationLifeTime);
    data.PenetrationTriggerCount = row.PenetrationTriggerCount;
    data.SplitAmount = row.SplitAmount;
    data.SplitAngle = static_cast<float>(row.SplitAngle);
    data.SplitAttackRate = static_cast<float>(row.SplitAttackRate);
    // Stays a double, unlike the other fractional values copied here.
    data.BounceRange = row.BounceRange;
    data.CanBounceBackToOwner = row.CanBounceBackToOwner;
    data.CanRepeated = row.CanRepeated;
    data.LifeTime = static_cast<float>(row.LifeTime);
    data.LinkMode = row.LinkMode;
    data.MaxBounceCount = row.MaxBounceCount;
    data.BounceDamRate = static_cast<float>(row.BounceDamRate);
    data.NeedLinkedAnimation = row.NeedLinkedAnimation;
    data.NeedLinkeStarter = row.NeedLinkeStarter;
    // Squared in double and narrowed only afterwards, so a range of 2.5 gives 6.25. It can be
    // compared with a squared distance without taking a root, and it must be derived again if
    // BounceRange ever changes.
    data.BounceRangeSQ = static_cast<float>(row.BounceRange * row.BounceRange);
    // AssetPath is a view, so the text it refers to has to live longer than this temporary baker.
    data.AssetPath = RowBaker("BulletBounceSplit", row.BounceSplitId).Path(row.AssetPath);
    return data;
}

}  // namespace hx
