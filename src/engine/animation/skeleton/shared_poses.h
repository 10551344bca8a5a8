#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/skeleton/bone.h"
#include "engine/animation/skeleton/skeleton_clip.h"

namespace hx {

struct SkeletonPicture;
struct SkinData;

/// A picture where the pose has put it.
struct PosedPicture {
    const SkeletonPicture* picture = nullptr;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners;
    Color color;
};

/// A pose of a figure from its bones' rest, with every bone placed.
struct SharedPose {
    /// What the pose shows, back to front, in one skin, with the slots' colours of the data and a colour for the whole.
    struct Shown {
        const SkinData* skin = nullptr;
        Color color;
        std::vector<PosedPicture> pictures;
    };
    /// A figure takes its colour from the battle's tints on its renderer, so a few will do.
    static constexpr size_t MOST_SHOWN = 4;

    std::vector<Bone> bones;
    std::vector<float> channels;
    /// The part that each slot shows.
    std::vector<int> parts;
    /// The `Skeleton::Placement` of every instance that holds the pose.
    uint64_t placement = 0;
    /// Filled as instances are drawn.
    mutable std::vector<Shown> shown;
};

/// Poses that instances of one figure worked out lately from their bones' rest. The same clips at the same times and
/// weights place the same bones to the bit, so another instance at rest can take such a pose instead of working it
/// out: in a crowd, many figures of a kind walk in step. Not for two threads at once.
class SharedPoses {
public:
    /// Two tracks, each fading from one clip into another.
    static constexpr size_t MOST_SAMPLES = 4;

    SharedPoses() = default;
    /// A copy of the figure begins without poses: the original's are made of its own clips.
    SharedPoses(const SharedPoses&) {}
    SharedPoses& operator=(const SharedPoses&) { return *this; }
    ~SharedPoses() = default;

    static bool CanShare(std::span<const ClipSample> samples) { return samples.size() <= MOST_SAMPLES; }

    /// Null when no instance worked it out lately.
    std::shared_ptr<const SharedPose> Find(std::span<const ClipSample> samples) const;
    /// Whether a pose just worked out for these samples is worth keeping for others. Keeping costs a copy, and the
    /// bones that the instance does not show. While others seldom take what is kept, as in a fight of few figures of a
    /// kind, a pose is kept only once a second instance works out the same samples: the first leaves them noted.
    bool WorthKeeping(std::span<const ClipSample> samples);
    /// May push out another pose. Those who hold that one keep it. The parts are left to the caller.
    SharedPose& Keep(std::span<const ClipSample> samples, std::span<const Bone> bones, std::span<const float> channels,
                     uint64_t placement);

private:
    struct Kept {
        bool IsFor(std::span<const ClipSample> others) const;

        std::array<ClipSample, MOST_SAMPLES> samples{};
        size_t sampleCount = 0;
        /// Null while the place is empty, or holds only samples that one instance worked out.
        std::shared_ptr<SharedPose> pose;
    };

    /// Poses of a walk come round in a few dozen steps of a frame each.
    static constexpr size_t CAPACITY = 64;

    static size_t PlaceOf(std::span<const ClipSample> samples);

    /// Keeping pays while at least one pose in so many that are worked out is taken by another instance: a take
    /// saves about three times what keeping costs.
    static constexpr uint32_t WORKED_OUT_PER_TAKE = 4;
    /// The counts are halved at this many poses worked out, so that they follow what the figures do lately.
    static constexpr uint32_t COUNTED = 1024;

    /// Made on the first `Keep`, so that figures that are never shared hold none.
    std::vector<Kept> _kept;
    /// Found lately, and worked out lately.
    mutable uint32_t _taken = 0;
    uint32_t _workedOut = 0;
};

}  // namespace hx
