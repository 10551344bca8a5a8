#include "engine/animation/skeleton/skeleton_clip.h"

namespace hx {

void SkeletonClip::AddPose(float time, float weight, std::span<float> channels) const {
    for (const Curve& curve : curves) {
        // Curves have a handful of keys, for which a scan beats a binary search.
        const CurveKey* first = &keys[curve.firstKey];
        const CurveKey* key = first + curve.keyCount - 1;
        while (key != first && key->time > time) --key;

        const float t = time - key->time;
        channels[curve.channel] += weight * (key->value + t * (key->linear + t * (key->quadratic + t * key->cubic)));
    }
}

}  // namespace hx
