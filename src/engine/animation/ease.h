#pragma once

namespace hx {

/// The pace of a change. In starts slowly, Out ends slowly; Back overshoots, Elastic rings, Bounce rebounds.
enum class Ease {
    Linear,
    Step,  ///< Holds the old value until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How much of a change is done at `progress` of its time: exactly 0 at or before 0, and exactly 1 at or after 1.
float Eased(Ease ease, float progress);

}  // namespace hx
