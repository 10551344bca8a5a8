#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/data/records/bone_component.h"
#include "engine/core/ref.h"

namespace hx {

class Skeleton;
class SkeletonAnimation;
struct FigureNotice;

/// The named bones of one unit's skeleton, and the control bone at which its arms aim.
struct BoneRefComponent {
    /// A bone's index in the skeleton, or `NO_BONE`.
    static constexpr int NO_BONE = -1;

    Ref<SkeletonAnimation> skeleton;
    /// The figure's `Skeleton::Placement` when its bones were last sampled; 0 before. Beside the figure, as the
    /// reader asks both of every unit in every frame.
    uint64_t sampledPlacement = 0;
    /// The figure's `SkeletonPlayer::Notice`, through which the reader learns that it need not visit the figure.
    /// Null before the first `Load`.
    const FigureNotice* notice = nullptr;
    /// By `BoneType`.
    std::array<int, BONE_TYPE_COUNT> bones{};
    int controlBone = NO_BONE;
    Vec2 controlBoneOriginPos{0};
    Vec2 centerPos{0};
    Vec2 controlPosOffset{0};

    /// A bone named for the skin wins over the one with the plain name. From then on the figure's poses place only
    /// what it shows and these bones.
    void Load(SkeletonAnimation& animation, std::string_view skin);

    /// Aims at a point `radius` from the centre bone, until `ResetControlPosition`.
    void SetControlPosition(Vec2 dir, float radius);
    /// Applies the last aim again.
    void SetControlPosition();
    void ResetControlPosition();

private:
    void KeepPlaced(Skeleton& figure) const;
};

}  // namespace hx
