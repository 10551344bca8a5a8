/*
 * Turns keyframes into one cubic per gap, stored at the key that opens it as a value, a speed and
 * two higher coefficients over the time since that key. Each gap takes its shape from the approach
 * of the key it leads to. At least one frame is needed, and times must rise strictly, as speeds
 * divide by the gaps.
 */
#include "packer/importers/skeleton/curve_fitting.h"

namespace hx {
namespace {

/// The mean speed from keyframe `index` to the next.
float MeanSpeed(std::span<const Keyframe> frames, size_t index) {
    return (frames[index + 1].value - frames[index].value) / (frames[index + 1].time - frames[index].time);
}

/// The harmonic mean of the speeds on both sides, which never carries the curve past a key.
float SpeedThrough(std::span<const Keyframe> frames, size_t index, bool cyclic) {
    const size_t last = frames.size() - 1;
    if (!cyclic && (index == 0 || index == last)) return 0;
    // In a cyclic curve the first and last keys are the same moment, so each borrows the segment
    // on the other side of the seam.
    const float before = MeanSpeed(frames, index == 0 ? last - 1 : index - 1);
    const float after = MeanSpeed(frames, index == last ? 0 : index);
    // Speeds of 1 and 3 give 1.5. At a peak, in a dip or beside a flat stretch the speed is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

CurveKey FitSegment(std::span<const Keyframe> frames, size_t index, bool cyclic) {
    const Keyframe& from = frames[index];
    const float duration = frames[index + 1].time - from.time;
    const float mean = MeanSpeed(frames, index);
    const auto withSpeeds = [&](float start, float end) {
        // These coefficients make the cubic leave with speed `start`, arrive with speed `end` and
        // reach the next value after `duration`.
        const float quadratic = (3 * mean - 2 * start - end) / duration;
        const float cubic = (start + end - 2 * mean) / (duration * duration);
        return CurveKey{from.time, from.value, start, quadratic, cubic};
    };
    switch (frames[index + 1].approach) {
        // Rest at one end and twice the mean speed at the other make the cubic term vanish, which
        // leaves a parabola.
        case Approach::In: return withSpeeds(0, 2 * mean);
        case Approach::Out: return withSpeeds(2 * mean, 0);
        case Approach::Linear: return withSpeeds(mean, mean);
        case Approach::Step: return {from.time, from.value};
        case Approach::Smooth: break;
    }
    return withSpeeds(SpeedThrough(frames, index, cyclic), SpeedThrough(frames, index + 1, cyclic));
}

}  // namespace

std::vector<CurveKey> FitCurve(std::span<const Keyframe> frames, bool cyclic) {
    std::vector<CurveKey> keys;
    for (size_t i = 0; i + 1 < frames.size(); ++i) keys.push_back(FitSegment(frames, i, cyclic));
    keys.push_back({frames.back().time, frames.back().value});
    return keys;
}

}  // namespace hx
