/*
 * Records which pointer holds a control down and when it let go, and turns that into a scaled and
 * darkened drawing. The depth of the press is computed from the clock at each painting, so no
 * update per frame is needed. Derived controls filter their events through Accepts.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace hx {
namespace {

constexpr float RISE_SECONDS = 0.12f;
constexpr float INACTIVE_BRIGHTNESS = 0.9f;
/// A control larger than this both ways is a backdrop that catches taps, and would look broken if it reacted.
constexpr float BACKDROP_SIZE = 700;

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", _interactable)("pressedScale", pressedScale)("pressedBrightness", pressedBrightness);
    fields("greyWhenDisabled", greyWhenDisabled);
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (Ref<Transform> above = GetTransform(); above; above = above->Parent()) {
        // One enabled group that refuses interaction, here or anywhere above, locks the control.
        const auto group = FindEnabled<CanvasGroup>(*above);
        if (group && !group->Interactable()) return false;
    }
    return true;
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.button == PointerButton::Primary && IsInteractable();
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (Accepts(event) && !_pressedBy) _pressedBy = event.pointerId;
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    // Only the pointer that pressed can release. Accepts is not asked, so a control locked during
    // the press still comes up.
    if (_pressedBy != event.pointerId) return;
    _pressedBy.reset();
    _releasedAt = Time::RealNow();
}

void Selectable::OnDisable() {
    _pressedBy.reset();
    _releasedAt.reset();
}

float Selectable::PressDepth() const {
    if (_pressedBy) return 1;
    // 0.03 seconds after the release the depth is 1 - 0.25 = 0.75.
    return _releasedAt ? 1 - Clamp01(static_cast<float>(Time::RealNow() - *_releasedAt) / RISE_SECONDS) : 0;
}

void Selectable::AdjustPaint(PaintState& state) const {
    const Rect rect = GetRectTransform().GetRect();
    if (rect.width > BACKDROP_SIZE && rect.height > BACKDROP_SIZE) return;
    if ((!_interactable || looksUnavailable) && greyWhenDisabled) {
        state.grey = 1;
        state.brightness *= INACTIVE_BRIGHTNESS;
    }
    const float depth = PressDepth();
    if (depth <= 0) return;
    const float scale = Lerp(1.f, pressedScale, depth);
    const Vec2 center = GetRectTransform().ScreenRect().Center();
    // The shift keeps the centre in place: at a scale of 0.94, a centre at 100 maps to 6 + 94 =
    // 100.
    state.distortion = Compose(Vec3(center * (1 - scale), 0), QUAT_IDENTITY, Vec3(scale, scale, 1));
    state.brightness *= Lerp(1.f, pressedBrightness, depth);
}

bool Selectable::CatchesPointer(Vec2 screenPoint) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint) && !GetComponent<Image>();
}

}  // namespace hx
