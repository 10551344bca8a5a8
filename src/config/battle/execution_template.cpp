/*
 * Bakes a timeline entry into a record that points straight at its clip. The clip tables are
 * queried during the bake, so they must be able to answer by then.
 */
#include "config/battle/execution_template.h"

#include "engine/core/fields.h"

namespace hx {

void ExecutionTemplate::Describe(Fields& fields) {
    fields("ExecutionId", ExecutionId);
    fields("IsDelayClip", IsDelayClip);
    fields("ExecuteTime", ExecuteTime);
    fields("ClipType", ClipType);
    fields("ClipId", ClipId);
}

ExecutionTemplateData ExecutionTemplateData::Bake(const ExecutionTemplate& row) {
    ExecutionTemplateData data;
    data.ClipId = row.ClipId;
    data.ClipType = row.ClipType;
    data.ExecuteTime = static_cast<float>(row.ExecuteTime);
    data.ExecutionId = row.ExecutionId;
    data.IsDelayClip = row.IsDelayClip;
    // A clip id means nothing without its type. Clip 7 of type `Animation` is looked up among the
    // animations and leaves the bullet pointer null; a type other than these two leaves both
    // pointers null.
    if (row.ClipType == ExecuteClipType::Animation) {
        data.animationTemplateDataReference = ExecutionAnimationTemplateAsset::Instance().GetItemReference(row.ClipId);
    } else if (row.ClipType == ExecuteClipType::CreateBullet) {
        data.createBulletTemplateDataReference =
            ExecutionCreateBulletTemplateAsset::Instance().GetItemReference(row.ClipId);
    }
    return data;
}

}  // namespace hx
