#include "battle/presentation/markers/hp_bar_rescue.h"

#include <algorithm>

#include "app/language/language_tools.h"
#include "app/shader_property_ids.h"
#include "battle/presentation/markers/keep_clear.h"
#include "battle/presentation/markers/roster.h"
#include "battle/presentation/markers/screen_footprint.h"
#include "battle/presentation/markers/steady_label.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

/// The rescue bars that the engine shows, for as long as it runs.
class ShownHpBarRescue final : public EngineService {
public:
    Roster<HpBarRescue> listed;
};

Roster<HpBarRescue>& Listed() { return Engine::Service<ShownHpBarRescue>().listed; }

Rect Joined(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

REGISTER_COMPONENT(HpBarRescue);

void HpBarRescue::Describe(Fields& fields) {
    fields("imageProgress", _imageProgress)("textHelp", _textHelp)("scissorNeedParent", _scissorNeedParent);
    fields("scissorNeedBubble", _scissorNeedBubble)("frame", _frame)("call", _call)("callGap", _callGap);
}

void HpBarRescue::Awake() {
    _textHelp->SetText(LanguageTools::GetText("battle_text_rescue"));
    _callHome = _call->LocalPosition();
}

void HpBarRescue::OnEnable() { Listed().Add(*this); }

void HpBarRescue::OnDisable() { Listed().Remove(*this); }

void HpBarRescue::SetProgress(float progress) {
    _imageProgress->Overrides().SetFloat(ShaderPropertyIds::DelayHpClip, progress);
    _imageProgress->Overrides().SetFloat(ShaderPropertyIds::RealHpClip, progress);
}

void HpBarRescue::SetHasScissor(bool hasScissor) {
    _textHelp->GetObject().SetActive(hasScissor);
    _scissorNeedParent->SetActive(!hasScissor);
}

Rect HpBarRescue::CallFootprint(const Camera& camera) {
    if (_textHelp->GetObject().IsActiveSelf()) return ScreenFootprint(*_textHelp, camera);
    return ScreenFootprint(*_scissorNeedBubble, camera).value_or(Rect{});
}

void HpBarRescue::ShiftCall(Vec2 pixels, const Camera& camera) {
    const float unitsPerPixel = 2 * camera.orthographicSize / static_cast<float>(VirtualScreen::Size().y);
    const Transform& view = camera.GetTransform();
    const Transform& above = _call->Parent() ? *_call->Parent() : GetTransform();
    const Vec3 home = above.TransformPoint(_callHome);
    const Vec3 shifted = home + (view.Right() * pixels.x + view.Up() * pixels.y) * unitsPerPixel;
    _call->SetLocalPosition(above.InverseTransformPoint(shifted));
}

// What a call rises above where it would cover it, lowest first: the calls of the captives shown before this one, the
// hero, and the other labels that keep their place, such as a level-up's gain over the hero's head.
std::vector<Rect> HpBarRescue::Beneath(const Camera& camera) const {
    std::vector<Rect> beneath;
    for (const Ref<HpBarRescue>& other : Listed().Shown()) {
        if (other.Get() == this) break;
        if (other->_isShown) beneath.push_back(other->_shownCall);
    }
    if (const std::optional<Rect> hero = _world ? HeroFootprint(*_world, camera) : std::nullopt)
        beneath.push_back(*hero);
    const std::vector<Rect> labels =
        SteadyLabel::Footprints(camera, [](const SteadyLabel& label) { return !label.GetComponent<HpBarRescue>(); });
    beneath.insert(beneath.end(), labels.begin(), labels.end());
    std::ranges::sort(beneath, {}, [](const Rect& rect) { return rect.y; });
    return beneath;
}

// Captives that stand close together would call over one another, and one near a side of the screen would be cut off.
// Each call is laid out after those of the captives shown before it.
void HpBarRescue::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen(VirtualScreen::Size());
    _call->SetLocalPosition(_callHome);
    Rect call = CallFootprint(*camera);
    Vec2 shift(std::clamp(0.f, -call.x, screen.x - call.Max().x), 0);
    for (const Rect& below : Beneath(*camera)) {
        const Rect moved{call.x + shift.x, call.y + shift.y, call.width, call.height};
        if (below.Overlaps(moved)) shift.y += below.Max().y + _callGap - moved.y;
    }
    if (shift != Vec2(0)) ShiftCall(shift, *camera);
    _shownCall = {call.x + shift.x, call.y + shift.y, call.width, call.height};

    // A captive at the screen's edge has its hint there instead, rather than a call pulled in beside the hint.
    const Rect frame = ScreenFootprint(*_frame->GetComponent<SpriteRenderer>(), *camera).value_or(_shownCall);
    const Rect whole = Joined(frame, _shownCall);
    const std::vector<Rect>& controls = KeepClear::Controls();
    const bool isCovered = std::ranges::any_of(controls, [&](const Rect& control) { return control.Overlaps(whole); });
    const bool isFrameSeen = frame.x >= 0 && frame.Max().x <= screen.x;
    SetShown(!isCovered && isFrameSeen && whole.y >= 0 && whole.Max().y <= screen.y);
}

void HpBarRescue::SetShown(bool isShown) {
    if (isShown == _isShown) return;
    _isShown = isShown;
    _frame->SetActive(isShown);
    _call->GetObject().SetActive(isShown);
}

}  // namespace hx
