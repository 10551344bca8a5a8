/*
 * Keeps one bullet clip in two forms: the row as its table stores it, with owned strings, lists
 * and doubles, and a flat record with views, floats, flags and direct pointers to other baked
 * records. `Bake` makes the second from the first, and `BakedRow` ties the two together. The
 * manager keys rows by `ClipId`, and the asset hands out the baked records under the same id. An
 * execution row whose type is `CreateBullet` finds its bullet that way.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/alert_template.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/template_asset.h"
#include "config/battle/trigger_template.h"
#include "config/config_single.h"
#include "engine/core/math.h"

namespace hx {

/// What a bullet can do without a buff that enables it.
enum class BulletAbility { Split = 1, Bounce, Penetration };

/// The clip of a skill that creates a bullet: anything with a place of its own that hits, from an arrow to a puddle.
struct ExecutionCreateBulletTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "ExecutionCreateBulletsConfig";

    int ClipId = 0;
    std::string AssetPath;
    bool IsSortPlayerLayer = false;
    bool PlayDestroyAnim = false;
    double SortOrderOffset = 0;
    bool BornPosUseMuzzle = false;
    // Empty braces give an enum field the value 0 until the row is read, whether or not the enum
    // has a name for 0.
    CollisionScaleType ScaleType{};
    BulletRotateType RotateType{};
    /// A skill that the bullet itself casts.
    int MountAbility = 0;
    bool MountResetTargetToBullet = false;
    std::string ArriveAnimationName;
    double ArriveAnimationLength = 0;
    std::string TriggerAnimationName;
    double TriggerAnimationLength = 0;
    int AlertId = 0;
    // The baked record has no list for this; it carries one flag for each value of
    // `BulletAbility`: `CanSplit`, `CanBounce` and `CanPenetration`.
    std::vector<BulletAbility> CanDefaultBounceSplits;
    int BounceId = 0;
    CollisionMoveType MoveType{};
    double Speed = 0;
    double FlyTime = 0;
    double FixedRadius = 0;
    /// In degrees; 0 for none.
    double FixedDir = 0;
    bool AutoFindNextTarget = false;
    BoneType TargetBoneType{};
    int TriggerId = 0;
    // Inside the struct the member hides the type of the same name, so the type has to be written
    // with `hx::`.
    hx::DestroyType DestroyType{};
    bool DestroyWhenTrigger = false;
    /// Seconds, on top of the two animations.
    double LifeTime = 0;
    hx::CollisionShapeType CollisionShapeType{};
    double Radius = 0;
    double BoxSizeX = 0;
    double BoxSizeY = 0;
    double SectorAngle = 0;

    void Describe(Fields& fields) override;
};

struct ExecutionCreateBulletTemplateData {
    // A view does not own its text. The string behind it must stay alive and in place for as long
    // as this record is used.
    std::string_view AssetPath;
    /// Not filled from the row.
    std::string_view AssetName;
    int BounceId = 0;
    // Not owned. The target must keep its address while this record is in use, and the pointer is
    // null until something sets it.
    const BulletBounceSplitTemplateData* bounceSplitTemplateDataReference = nullptr;
    // Numbers that the row holds as double are float from here on, which leaves about seven
    // significant digits.
    float Speed = 0;
    float FlyTime = 0;
    float BoxSizeX = 0;
    float BoxSizeY = 0;
    hx::BulletRotateType BulletRotateType{};
    int ClipId = 0;
    hx::CollisionShapeType CollisionShapeType{};
    hx::DestroyType DestroyType{};
    bool DestroyWhenTrigger = false;
    float FixedDir = 0;
    bool AutoFindNextTarget = false;
    BoneType TargetBoneType{};
    float FixedDirRadians = 0;
    /// On the ground plane; zero when `FixedDir` is 0.
    Vec3 FixedDirFloat3{0};
    float FixedRadius = 0;
    bool IsSortPlayerLayer = false;
    bool PlayDestroyAnim = false;
    /// Including both animations.
    float LifeTime = 0;
    int MountAbility = 0;
    bool MountResetTargetToBullet = false;
    std::string_view ArriveAnimationName;
    float ArriveAnimationLength = 0;
    std::string_view TriggerAnimationName;
    float TriggerAnimationLength = 0;
    CollisionMoveType MoveType{};
    float Radius = 0;
    bool BornPosUseMuzzle = false;
    CollisionScaleType ScaleType{};
    float SectorAngle = 0;
    Vec2 Size{0};
    float SortOrderOffset = 0;
    int TriggerId = 0;
    int AlertId = 0;
    bool CanSplit = false;
    bool CanBounce = false;
    bool CanPenetration = false;
    float MaxAnimationLength = 0;
    const hx::TriggerTemplateData* triggerTemplateDataReference = nullptr;
    bool hasBounceSplitTemplateData = false;
    const AlertTemplateData* alertTemplateReference = nullptr;
    bool hasAlertTemplate = false;

    // A reference cannot stand for "none", so a caller that may meet a bullet without a bounce
    // record has to look at the pointer or its flag first.
    const BulletBounceSplitTemplateData& bounceSplitTemplateData() const {
        return Follow(bounceSplitTemplateDataReference);
    }
    // The trigger has no `has` flag beside it as the bounce and alert records do; a null
    // `triggerTemplateDataReference` is the sign that none was set.
    const hx::TriggerTemplateData& TriggerTemplateData() const { return Follow(triggerTemplateDataReference); }
    const AlertTemplateData& AlertTemplate() const { return Follow(alertTemplateReference); }

    static ExecutionCreateBulletTemplateData Bake(const ExecutionCreateBulletTemplate& row);
};

using ExecutionCreateBulletTemplateExt = BakedRow<ExecutionCreateBulletTemplate, ExecutionCreateBulletTemplateData>;

class ExecutionCreateBulletTemplateManager
    : public ConfigSingleExtend<ExecutionCreateBulletTemplateManager, ExecutionCreateBulletTemplateExt> {
public:
    static constexpr std::string_view NAME = "ExecutionCreateBulletTemplateManager";
    // This is the number that execution rows store in their own `ClipId`, so changing the key
    // would break their lookup.
    static int GetId(const Row& row) { return row.ClipId; }
};

class ExecutionCreateBulletTemplateAsset
    : public TemplateAsset<ExecutionCreateBulletTemplateAsset, ExecutionCreateBulletTemplateManager,
                           ExecutionCreateBulletTemplateData> {
public:
    static constexpr std::string_view NAME = "ExecutionCreateBulletTemplateManagerExt";
};

}  // namespace hx
