#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hx {

/// What a clip can change about a bone. A pose holds, for each, the difference from the bone's rest.
enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Alpha };
inline constexpr int CHANNELS_PER_BONE = 6;

/// Stands for a missing bone, part or picture wherever a skeleton refers to one by index.
inline constexpr int NO_INDEX = -1;

/// A cubic in the seconds since `time`, which holds until the next key.
struct CurveKey {
    float time = 0;
    float value = 0;
    float linear = 0;
    float quadratic = 0;
    float cubic = 0;
};

/// The run of a clip's keys that moves one channel of the pose. It has at least one key.
struct Curve {
    /// The bone's index times `CHANNELS_PER_BONE`, plus the `BoneChannel`.
    uint32_t channel = 0;
    uint32_t firstKey = 0;
    uint32_t keyCount = 0;
};

/// From `time` on, the slot shows another part.
struct PartKey {
    float time = 0;
    int slot = 0;
    int part = NO_INDEX;
};

/// A named moment of a clip, of which its player tells.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A named animation of a skeleton. Keys and events are in order of time.
struct SkeletonClip {
    /// Adds `weight` times the clip's pose at `time` to `channels`.
    void AddPose(float time, float weight, std::span<float> channels) const;

    std::string name;
    /// In seconds.
    float length = 0;
    /// Whether it repeats as an animator's state. Tracks are told for each play instead.
    bool loops = false;
    std::vector<Curve> curves;
    std::vector<CurveKey> keys;
    std::vector<PartKey> partKeys;
    std::vector<ClipEvent> events;
    /// Its place among its figure's clips, not packed. The cache of shared poses mixes it in instead of the clip's
    /// address, so that which poses a figure keeps does not depend on where its clips lie in memory.
    uint32_t index = 0;
};

/// A clip's share of a pose, as `Skeleton::AddClip` takes it.
struct ClipSample {
    const SkeletonClip* clip = nullptr;
    float time = 0;
    float weight = 0;
};

}  // namespace hx
