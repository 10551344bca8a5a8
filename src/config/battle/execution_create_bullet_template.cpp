/*
 * Bakes the clips that create a bullet: its looks, movement, collision shape, abilities and life
 * time. Bake first copies the plain columns and then runs three helpers, which add the animation
 * lengths, the fixed direction and the references to alert, trigger and bounce rows. Two of the
 * helpers read what was copied before, so the order matters. The trigger, alert and bounce assets
 * must be able to answer at that point.
 */
#include "config/battle/execution_create_bullet_template.h"

#include <algorithm>
#include <cmath>

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

constexpr float RADIANS_PER_DEGREE = 0.017453292f;

// A length counts only if its animation is named; otherwise the field keeps its default, whatever
// the row says. The two lengths are added up because the life time has to cover both animations.
void BakeAnimations(const ExecutionCreateBulletTemplate& row, const RowBaker& baker,
                    ExecutionCreateBulletTemplateData& data) {
    data.ArriveAnimationName = baker.Name(row.ArriveAnimationName);
    data.TriggerAnimationName = baker.Name(row.TriggerAnimationName);
    if (!row.ArriveAnimationName.empty()) data.ArriveAnimationLength = static_cast<float>(row.ArriveAnimationLength);
    if (!row.TriggerAnimationName.empty()) data.TriggerAnimationLength = static_cast<float>(row.TriggerAnimationLength);
    data.MaxAnimationLength = data.ArriveAnimationLength + data.TriggerAnimationLength;
    // The baked life time is longer than the column's. Lengths of 0.5 and 0.3 with a LifeTime of 2
    // give 2.8, so code that needs the flight part alone must subtract MaxAnimationLength.
    data.LifeTime = data.MaxAnimationLength + static_cast<float>(row.LifeTime);
}

// Needs FixedDir, in degrees, to be copied already. At 0 both derived fields keep their defaults.
void BakeFixedDirection(ExecutionCreateBulletTemplateData& data) {
    if (data.FixedDir == 0) return;
    data.FixedDirRadians = data.FixedDir * RADIANS_PER_DEGREE;
    // A unit vector in the plane of x and z, turning from x towards z: 90 degrees gives about (0,
    // 0, 1).
    data.FixedDirFloat3 = Vec3(std::cos(data.FixedDirRadians), 0, std::sin(data.FixedDirRadians));
}

// Reads the ids from data, not from the row, so they must be copied first.
void ResolveReferences(ExecutionCreateBulletTemplateData& data) {
    // Only a positive id counts as an alert, whereas for the bounce row below any id other than 0
    // does.
    data.hasAlertTemplate = data.AlertId > 0;
    if (data.hasAlertTemplate)
        data.alertTemplateReference = AlertTemplateAsset::Instance().GetItemReference(data.AlertId);
    // Looked up without a test, so each clip is expected to name a trigger.
    data.triggerTemplateDataReference = TriggerTemplateAsset::Instance().GetItemReference(data.TriggerId);
    data.hasBounceSplitTemplateData = data.BounceId != 0;
    if (data.hasBounceSplitTemplateData) {
        data.bounceSplitTemplateDataReference =
            BulletBounceSplitTemplateAsset::Instance().GetItemReference(data.BounceId);
    }
}

}  // namespace

void ExecutionCreateBulletTemplate::Describe(Fields& fields) {
    fields("ClipId", ClipId);
    fields("AssetPath", AssetPath);
    fields("IsSortPlayerLayer", IsSortPlayerLayer);
    fields("PlayDestroyAnim", PlayDestroyAnim);
    fields("SortOrderOffset", SortOrderOffset);
    fields("BornPosUseMuzzle", BornPosUseMuzzle);
    fields("ScaleType", ScaleType);
    fields("RotateType", RotateType);
    fields("MountAbility", MountAbility);
    fields("MountResetTargetToBullet", MountResetTargetToBullet);
    fields("ArriveAnimationName", ArriveAnimationName);
    fields("ArriveAnimationLength", ArriveAnimationLength);
    fields("TriggerAnimationName", TriggerAnimationName);
    fields("TriggerAnimationLength", TriggerAnimationLength);
    fields("AlertId", AlertId);
    fields("CanDefaultBounceSplits", CanDefaultBounceSplits);
    fields("BounceId", BounceId);
    fields("MoveType", MoveType);
    fields("Speed", Speed);
    fields("FlyTime", FlyTime);
    fields("FixedRadius", FixedRadius);
    fields("FixedDir", FixedDir);
    fields("AutoFindNextTarget", AutoFindNextTarget);
    fields("TargetBoneType", TargetBoneType);
    fields("TriggerId", TriggerId);
    fields("DestroyType", DestroyType);
    fields("DestroyWhenTrigger", DestroyWhenTrigger);
    fields("LifeTime", LifeTime);
    fields("CollisionShapeType", CollisionShapeType);
    fields("Radius", Radius);
    fields("BoxSizeX", BoxSizeX);
    fields("BoxSizeY", BoxSizeY);
    fields("SectorAngle", SectorAngle);
}

ExecutionCreateBulletTemplateData ExecutionCreateBulletTemplateData::Bake(const ExecutionCreateBulletTemplate& row) {
    ExecutionCreateBulletTemplateData data;
    data.BounceId = row.BounceId;
    data.Speed = static_cast<float>(row.Speed);
    data.FlyTime = static_cast<float>(row.FlyTime);
    data.BoxSizeX = static_cast<float>(row.BoxSizeX);
    data.BoxSizeY = static_cast<float>(row.BoxSizeY);
    data.ClipId = row.ClipId;
    data.CollisionShapeType = row.CollisionShapeType;
    data.DestroyType = row.DestroyType;
    data.DestroyWhenTrigger = row.DestroyWhenTrigger;
    data.FixedDir = static_cast<float>(row.FixedDir);
    data.AutoFindNextTarget = row.AutoFindNextTarget;
    data.TargetBoneType = row.TargetBoneType;
    data.FixedRadius = static_cast<float>(row.FixedRadius);
    data.IsSortPlayerLayer = row.IsSortPlayerLayer;
    data.PlayDestroyAnim = row.PlayDestroyAnim;
    data.MountAbility = row.MountAbility;
    data.MountResetTargetToBullet = row.MountResetTargetToBullet;
    data.MoveType = row.MoveType;
    data.Radius = static_cast<float>(row.Radius);
    data.BornPosUseMuzzle = row.BornPosUseMuzzle;
    data.ScaleType = row.ScaleType;
    data.SectorAngle = static_cast<float>(row.SectorAngle);
    data.SortOrderOffset = static_cast<float>(row.SortOrderOffset);
    data.TriggerId = row.TriggerId;
    data.AlertId = row.AlertId;
    data.BulletRotateType = row.RotateType;
    // Built from the two floats set above, so it has to come after them.
    data.Size = Vec2(data.BoxSizeX, data.BoxSizeY);
    // The list of abilities becomes three independent flags. Order and duplicates make no
    // difference, and an empty list leaves all three false.
    data.CanSplit = std::ranges::count(row.CanDefaultBounceSplits, BulletAbility::Split) > 0;
    data.CanBounce = std::ranges::count(row.CanDefaultBounceSplits, BulletAbility::Bounce) > 0;
    data.CanPenetration = std::ranges::count(row.CanDefaultBounceSplits, BulletAbility::Penetration) > 0;

    const RowBaker baker("ExecutionCreateBullet", row.ClipId);
    data.AssetPath = baker.Path(row.AssetPath);
    // Also sets data.LifeTime, which is why the copies above leave that column out.
    BakeAnimations(row, baker, data);
    // This helper and the next work on FixedDir, AlertId, TriggerId and BounceId in data. Moved
    // above the copies, they would see only the defaults and skip or misdirect their work.
    BakeFixedDirection(data);
    ResolveReferences(data);
    return data;
}

}  // namespace hx
