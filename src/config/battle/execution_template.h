/*
 * Holds one entry of a skill's timeline as a table row and as a baked record. The bake turns the
 * pair of clip type and clip id into a pointer to an animation or a bullet record, so that code
 * running the timeline needs no further lookup. Skill records in turn point at these records.
 */
#pragma once

#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// Places a clip on a skill's timeline.
struct ExecutionTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "ExecutionsConfig";

    int ExecutionId = 0;
    /// The clip waits for the animation clip to release it instead of for `ExecuteTime`.
    bool IsDelayClip = false;
    double ExecuteTime = 0;
    /// Decides which table `ClipId` points into.
    ExecuteClipType ClipType{};
    int ClipId = 0;

    void Describe(Fields& fields) override;
};

struct ExecutionTemplateData {
    // Set only when `ClipType` is `Animation`, and null otherwise. The animation table owns the
    // record.
    const ExecutionAnimationTemplateData* animationTemplateDataReference = nullptr;
    int ClipId = 0;
    ExecuteClipType ClipType{};
    // Set only when `ClipType` is `CreateBullet`, so it and the animation pointer are never both
    // set by `Bake`.
    const ExecutionCreateBulletTemplateData* createBulletTemplateDataReference = nullptr;
    float ExecuteTime = 0;
    int ExecutionId = 0;
    bool IsDelayClip = false;

    // Check `ClipType` before calling this or the bullet accessor: the pointer for the other type
    // is null.
    const ExecutionAnimationTemplateData& AnimationTemplateData() const {
        return Follow(animationTemplateDataReference);
    }
    const ExecutionCreateBulletTemplateData& CreateBulletTemplateData() const {
        return Follow(createBulletTemplateDataReference);
    }

    static ExecutionTemplateData Bake(const ExecutionTemplate& row);
};

using ExecutionTemplateExt = BakedRow<ExecutionTemplate, ExecutionTemplateData>;

class ExecutionTemplateManager : public ConfigSingleExtend<ExecutionTemplateManager, ExecutionTemplateExt> {
public:
    static constexpr std::string_view NAME = "ExecutionTemplateManager";
    // The key is the execution's own id and not the clip's, so several executions may place the
    // same clip.
    static int GetId(const Row& row) { return row.ExecutionId; }
};

class ExecutionTemplateAsset
    : public TemplateAsset<ExecutionTemplateAsset, ExecutionTemplateManager, ExecutionTemplateData> {
public:
    static constexpr std::string_view NAME = "ExecutionTemplateAsset";
};

}  // namespace hx
