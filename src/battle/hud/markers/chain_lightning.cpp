/*
 * Builds the bolt in two layers and hands the line renderer a full set of points in each frame.
 * Update runs both timers: one redraws the coarse shape, the other the jitter, and
 * RefreshFinalSize blends the two. A shape point keeps its resting place beside its displaced one,
 * so the swelling needs no new random numbers. The line stays empty until the first coarse draw.
 */
#include "battle/hud/markers/chain_lightning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace hx {

namespace {

Vec3 GetStandardRandomPos() {
    // Each axis is drawn by itself, so the results fill a cube, not a sphere.
    RandomGenerator& random = Random::Looks();
    return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
}

/// Runs a repeating timer on, and tells whether it came round.
bool Tick(float& timer, float seconds, float interval) {
    timer += seconds;
    if (timer <= interval) return false;
    // The remainder is kept, so the pace does not drift: at an interval of 0.5, 0.48 plus 0.04
    // leaves 0.02. One call counts one round at most.
    timer -= interval;
    return true;
}

}  // namespace

REGISTER_COMPONENT(ChainLightning);

void ChainLightning::Describe(Fields& fields) {
    fields("start", start)("target", target)("speed", speed)("detailLength", detailLength)("useSin", useSin);
    fields("BigSizeInterval", BigSizeInterval)("BigSizeMaxOffset", BigSizeMaxOffset);
    fields("BigSizeRandomOffsetRate", BigSizeRandomOffsetRate)("lerpWeight", lerpWeight);
    fields("SmallSizeInterval", SmallSizeInterval)("SmallSizeMaxOffset", SmallSizeMaxOffset);
    fields("SmallSizeRandomOffsetRate", SmallSizeRandomOffsetRate);
}

void ChainLightning::Awake() { _lineRender = GetObject().GetOrAddComponent<LineRenderer>(); }

void ChainLightning::Update() {
    const float seconds = Time::Delta() * speed;
    if (Tick(bigSizeTime, seconds, BigSizeInterval)) RefreshBigSize();
    if (Tick(smallSizeTime, seconds, SmallSizeInterval)) RefreshSmallSize();
    RefreshFinalSize(bigSizeTime / BigSizeInterval);
}

float ChainLightning::SegmentLength() const {
    constexpr float SHORTEST = 0.1f;  // at 0 the splitting would never end
    return std::max(detailLength, SHORTEST);
}

void ChainLightning::RefreshBigSize() {
    const Vec3 from = start ? start->Position() : VEC_ZERO;
    const Vec3 to = target ? target->Position() : VEC_ZERO;
    _shape.clear();
    if (useSin) {
        CollectLinePosSin(from, to);
    } else {
        CollectLinePos(from, from, to, BigSizeMaxOffset);
    }
    // Both ways of collecting leave out the far end, so it is added here, undisplaced.
    _shape.push_back({to, to});
}

void ChainLightning::CollectLinePos(Vec3 standard, Vec3 from, Vec3 to, float displacement) {
    // The displacement halves with each split and alone decides the depth, whatever the distance.
    // From 3 with a segment length of 1 it goes 3, 1.5, 0.75, which makes two levels of splits and
    // four points.
    if (displacement < SegmentLength()) return _shape.push_back({standard, from});
    const Vec3 middle = (from + to) / 2.f;
    const Vec3 displaced = middle + displacement * GetStandardRandomPos() * BigSizeRandomOffsetRate;
    // The near half goes first, which keeps the points in order along the line.
    CollectLinePos(middle, from, displaced, displacement / 2);
    CollectLinePos(middle, displaced, to, displacement / 2);
}

void ChainLightning::CollectLinePosSin(Vec3 from, Vec3 to) {
    // The count keeps its fraction, so that the sine spans the exact width. At 2.5 segments, steps
    // 0, 1 and 2 are placed.
    const float segments = std::abs(to.x - from.x) / SegmentLength();
    const float height = GetStandardRandomPos().x > 0 ? BigSizeMaxOffset : -BigSizeMaxOffset;
    for (int index = 0; index < CeilToInt(segments); ++index) {
        const auto step = static_cast<float>(index);
        const Vec3 standard = from + VEC_RIGHT * (step * SegmentLength());
        const Vec3 arc = VEC_UP * (height * std::sin(PI * step / segments));
        _shape.push_back({standard, standard + arc + GetStandardRandomPos() * BigSizeRandomOffsetRate});
    }
}

void ChainLightning::RefreshSmallSize() {
    _jitter.resize(_shape.size());
    for (Vec3& offset : _jitter) offset = GetStandardRandomPos() * SmallSizeRandomOffsetRate * SmallSizeMaxOffset;
}

void ChainLightning::RefreshFinalSize(float weight) {
    // With a lerpWeight of 0.5, the swell is 0.5 just after a draw, 0.75 halfway and 1 at the end.
    const float swell = lerpWeight + (1 - lerpWeight) * weight;
    std::vector<Vec3>& line = _lineRender->positions;
    line.clear();
    for (size_t index = 0; index < _shape.size(); ++index) {
        const Vec3 jitter = index < _jitter.size() ? _jitter[index] : VEC_ZERO;
        line.push_back(Lerp(_shape[index].standard, _shape[index].displaced, swell) + jitter);
    }
}

}  // namespace hx
