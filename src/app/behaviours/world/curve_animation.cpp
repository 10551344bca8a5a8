/*
 * Turns the time since `Play` into a rate from 0 to 1, samples each enabled curve at that rate and
 * writes the blended value to a property of the object. Components outside a curve's channel mask
 * keep their current value. The run ends with the update that applies rate 1.
 */
#include "app/behaviours/world/curve_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

/// Before the first point and after the last, their values hold.
float Sample(const std::vector<Vec2>& points, float rate) {
    // Without points `begin()` equals `end()`, and the check below would read past the end.
    if (points.empty()) return 0;
    // The strict comparison puts the rate at or after the previous point and before the next, so
    // the two never share an x and the interpolation has a width to divide by. For (0, 0) and (1,
    // 1), a rate of 0.25 gives 0.25.
    const auto next = std::ranges::find_if(points, [rate](Vec2 point) { return point.x > rate; });
    if (next == points.begin()) return next->y;
    const Vec2 previous = *std::prev(next);
    return next == points.end() ? previous.y : Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, rate));
}

Vec4 Select(Vec4 mask, Vec4 chosen, Vec4 others) {
    // `others` is a copy, so it can be overwritten and returned.
    for (int component = 0; component < Vec4::length(); ++component) {
        if (mask[component] != 0) others[component] = chosen[component];
    }
    return others;
}

}  // namespace

REGISTER_COMPONENT(CurveAnimation);

void CurveAnimation::CurveInfo::Describe(Fields& fields) {
    fields("applyType", applyType)("enabled", enabled)("aniCurve", aniCurve)("applyChannel", applyChannel);
    fields("startValue", startValue)("endValue", endValue);
}

Vec4 CurveAnimation::CurveInfo::Evaluate(float rate) const {
    // Unclamped, so that a curve may overshoot: a share of 1.2 between 0 and 10 gives 12.
    return LerpUnclamped(startValue, endValue, Sample(aniCurve, rate));
}

void CurveAnimation::Describe(Fields& fields) {
    fields("curveInfoList", curveInfoList)("delayTime", delayTime)("duration", duration);
}

void CurveAnimation::Play() {
    _isPlaying = true;
    _lifeTime = 0;
}

void CurveAnimation::RunAnimation() {
    if (!_isPlaying) return;
    _lifeTime += Time::Delta();
    // Nothing is written during the delay, so the object keeps its own values until then.
    if (_lifeTime <= delayTime) return;

    // With a delay of 1 and a duration of 2, a life time of 1.5 gives 0.25. A duration of 0 jumps
    // straight to the end values instead of dividing by zero.
    const float rate = duration > 0 ? Clamp01((_lifeTime - delayTime) / duration) : 1;
    for (const CurveInfo& curve : curveInfoList) {
        if (curve.enabled) Apply(curve, rate);
    }
    // Decided after the curves were applied, so the end values are written before the animation
    // stops.
    _isPlaying = rate < 1;
}

void CurveAnimation::Apply(const CurveInfo& curve, float rate) {
    // The current value is read anew for each curve. Curves on different channels of one property
    // therefore combine, and on a shared channel the later one in the list wins.
    const auto driven = [&](Vec4 current) { return Select(curve.applyChannel, curve.Evaluate(rate), current); };
    const auto driveMaterial = [&](ShaderProperty property) {
        ShaderValues& values = GetComponent<Renderer>()->Overrides();
        values.SetVector(property, driven(values.GetVector(property, Vec4(1))));
    };

    Transform& pose = GetTransform();
    switch (curve.applyType) {
        case APPLY_TYPE::NONE: return;
        // The 0 only pads the vector to four components.
        case APPLY_TYPE::POSITION: return pose.SetLocalPosition(driven(Vec4(pose.LocalPosition(), 0)));
        case APPLY_TYPE::ROTATION: return pose.SetLocalEulerAngles(driven(Vec4(pose.LocalEulerAngles(), 0)));
        case APPLY_TYPE::SCALE: return pose.SetLocalScale(driven(Vec4(pose.LocalScale(), 0)));
        case APPLY_TYPE::MATERIAL_COLOR: return driveMaterial(ShaderProperty::MainColor);
        case APPLY_TYPE::TEXTUREUV: return driveMaterial(ShaderProperty::MainTiling);
        case APPLY_TYPE::MESH_COLOR:
            Color& color = GetComponent<SpriteRenderer>()->color;
            const Vec4 value = driven(color.ToVec4());
            color = {value.r, value.g, value.b, value.a};
    }
}

}  // namespace hx
