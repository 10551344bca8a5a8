#include "engine/animation/skeleton/shared_poses.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace hx {
namespace {

/// By their bits: two times that compare equal but differ in the sign of a zero need not pose alike.
bool Same(const ClipSample& one, const ClipSample& other) {
    return one.clip == other.clip && std::bit_cast<uint32_t>(one.time) == std::bit_cast<uint32_t>(other.time) &&
           std::bit_cast<uint32_t>(one.weight) == std::bit_cast<uint32_t>(other.weight);
}

}  // namespace

bool SharedPoses::Kept::IsFor(std::span<const ClipSample> others) const {
    return sampleCount == others.size() && std::ranges::equal(std::span(samples).first(sampleCount), others, Same);
}

PoseHold<const SharedPose> SharedPoses::Find(std::span<const ClipSample> samples) const {
    if (_kept.empty()) return nullptr;
    const Kept& kept = _kept[PlaceOf(samples)];
    if (!kept.pose || !kept.IsFor(samples)) return nullptr;
    ++_taken;
    return kept.pose;
}

bool SharedPoses::WorthKeeping(std::span<const ClipSample> samples) {
    // The first pose of a figure is kept, as nothing has been counted yet.
    const bool pays = _taken * WORKED_OUT_PER_TAKE >= _workedOut;
    if (++_workedOut == COUNTED) {
        _workedOut /= 2;
        _taken /= 2;
    }
    if (pays) return true;
    if (_kept.empty()) _kept.resize(CAPACITY);
    Kept& kept = _kept[PlaceOf(samples)];
    if (kept.IsFor(samples)) {
        ++_taken;  // as the one that noted the samples would have kept the pose
        return true;
    }
    if (kept.pose) Retire(std::move(kept.pose));  // those who hold it keep it
    std::ranges::copy(samples, kept.samples.begin());
    kept.sampleCount = samples.size();
    return false;
}

const PoseHold<SharedPose>& SharedPoses::Keep(std::span<const ClipSample> samples, std::span<const Bone> rest,
                                              size_t channelCount, size_t slotCount) {
    if (_kept.empty()) _kept.resize(CAPACITY);
    Kept& kept = _kept[PlaceOf(samples)];
    // A pose that no instance holds any more is filled again in place.
    if (kept.pose && kept.pose.Holders() > 1) Retire(std::move(kept.pose));
    if (!kept.pose) kept.pose = Reuse();
    SharedPose& pose = *kept.pose;
    // Every pose holds the rest's positions, so only a new one takes them.
    if (pose.bones.size() != rest.size()) pose.bones.assign(rest.begin(), rest.end());
    pose.channels.resize(channelCount);
    pose.parts.resize(slotCount);
    pose.shownCount = 0;
    std::ranges::copy(samples, kept.samples.begin());
    kept.sampleCount = samples.size();
    return kept.pose;
}

PoseHold<SharedPose> SharedPoses::Reuse() {
    // The oldest are the likeliest to be free.
    for (size_t i = 0; i < std::min(_retiredCount, RETIRED_LOOKED_AT); ++i) {
        PoseHold<SharedPose>& retired = _retired[(_oldestRetired + i) % MOST_RETIRED];
        if (retired.Holders() > 1) continue;
        PoseHold<SharedPose> free = std::move(retired);
        retired = std::move(_retired[_oldestRetired]);
        DropOldestRetired();
        return free;
    }
    return PoseHold<SharedPose>::Make();
}

void SharedPoses::Retire(PoseHold<SharedPose> pose) {
    if (_retired.empty()) _retired.resize(MOST_RETIRED);
    if (_retiredCount == MOST_RETIRED) DropOldestRetired();  // its holders keep it
    _retired[(_oldestRetired + _retiredCount++) % MOST_RETIRED] = std::move(pose);
}

void SharedPoses::DropOldestRetired() {
    _retired[_oldestRetired] = nullptr;
    _oldestRetired = (_oldestRetired + 1) % MOST_RETIRED;
    --_retiredCount;
}

void SharedPoses::Leave() {
    if (--_instances > 0) return;
    _kept = {};
    _retired = {};
    _oldestRetired = 0;
    _retiredCount = 0;
    _taken = 0;
    _workedOut = 0;
}

size_t SharedPoses::PlaceOf(std::span<const ClipSample> samples) {
    constexpr uint64_t SPREAD = 0x9e3779b97f4a7c15;
    uint64_t mixed = samples.size();
    for (const ClipSample& sample : samples) {
        mixed = (mixed ^ sample.clip->index) * SPREAD;
        mixed = (mixed ^ std::bit_cast<uint32_t>(sample.time)) * SPREAD;
        mixed = (mixed ^ std::bit_cast<uint32_t>(sample.weight)) * SPREAD;
    }
    return static_cast<size_t>(mixed >> 32) % CAPACITY;
}

}  // namespace hx
