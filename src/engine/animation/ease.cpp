/*
 * Maps progress from 0 to 1 onto easing curves. Eased settles both ends itself, then picks a
 * family's slow-start curve and passes it straight, through Out or through InOut. Back and Elastic
 * leave the range of 0 to 1 on the way, so callers must bear values outside it.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace hx {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;

// Each family is written once, as its slow start; Out and InOut mirror that.
using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * HALF_TURN / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
    constexpr float PULL = 1.7f;  // about a tenth past the mark
    // Dips below 0 first: at t = 0.5 it is 0.25 * (0.5 - 0.85), about -0.09.
    return t * t * (t + PULL * (t - 1));
}

float Elastic(float t) {
    // The extra quarter swing puts the sine at its peak when t = 1, so the curve ends at exactly
    // 1.
    constexpr float SWINGS = 3.25f;
    constexpr float GROWTH = 7;
    return std::exp(GROWTH * (t - 1)) * std::sin(t * SWINGS * 2 * HALF_TURN);
}

/// Half an arch of height 1 that ends at the top, after smaller arches that double in width.
float Bounce(float t) {
    constexpr int SMALL_ARCHES = 3;
    // The arches are 1/11, 2/11 and 4/11 wide and the last half arch 4/11, which together fill 0
    // to 1.
    constexpr float FALL = 4.0f / 11;
    float halfWidth = FALL;
    float top = 1;
    for (int arch = 0; arch < SMALL_ARCHES && t < top - halfWidth; ++arch) {
        // Steps back by the old half width and the new one, which is half of it. For t = 0.5 the
        // top moves from 1 to 5/11, and that arch is a quarter as high.
        top -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return (Quad(halfWidth) - Quad(t - top)) / Quad(FALL);
}

// Turns the curve about its middle: Quad at 0.5 gives 1 - 0.25 = 0.75.
float Out(Curve curve, float t) { return 1 - curve(1 - t); }
// Each half runs the curve at double speed and half height; Quad at 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
    // Clamping first also keeps the square root in Circ from a negative number.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        // The jump to 1 comes from the check above, once progress is complete.
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InCirc: return Circ(progress);
        case Ease::OutCirc: return Out(Circ, progress);
        case Ease::InOutCirc: return InOut(Circ, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(Back, progress);
        case Ease::InElastic: return Elastic(progress);
        case Ease::OutElastic: return Out(Elastic, progress);
        case Ease::InOutElastic: return InOut(Elastic, progress);
        case Ease::InBounce: return Bounce(progress);
        case Ease::OutBounce: return Out(Bounce, progress);
        case Ease::InOutBounce: return InOut(Bounce, progress);
    }
    return progress;
}

}  // namespace hx
