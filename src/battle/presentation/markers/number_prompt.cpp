#include "battle/presentation/markers/number_prompt.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "battle/flow/time_system.h"
#include "battle/presentation/markers/keep_clear.h"
#include "battle/presentation/markers/roster.h"
#include "battle/presentation/markers/screen_footprint.h"
#include "battle/presentation/markers/steady_label.h"
#include "engine/core/fields.h"
#include "engine/core/text_utils.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

constexpr float POP_SECONDS = 0.12f;
constexpr float POP_SCALE = 1.3f;
constexpr float FADE_START_SECONDS = 0.5f;
constexpr float END_SECONDS = 0.8f;
constexpr float CRITICAL_SIZE = 1.3f;

/// The mark is stretched behind a text of this many characters or more.
constexpr std::size_t LONG_TEXT = 4;
constexpr Vec3 LONG_MARK_SCALE{1.3f, 1, 1};

/// The places tried for a number, in its own widths and heights from where it was shown: first straight above, where
/// it would rise to anyway, then to the sides.
constexpr std::array<float, 7> LIFTS{0, 0.5f, 1, 1.5f, 2, 2.5f, 3};
constexpr std::array<float, 5> SIDESTEPS{0, 0.6f, -0.6f, 1.2f, -1.2f};
constexpr float WIDEST_SIDESTEP = 1.2f;
/// How much an area under a control of the HUD counts against a place, beside one under another label.
constexpr float CONTROL_WEIGHT = 0.01f;

Rect Screen() {
    const Vec2 size(VirtualScreen::Size());
    return {0, 0, size.x, size.y};
}

Roster<NumberPrompt>& Listed() {
    static Roster<NumberPrompt> shown;
    return shown;
}

float Area(const Rect& rect) { return std::max(0.f, rect.width) * std::max(0.f, rect.height); }

float OverlapOf(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    const Vec2 high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y ? Area(Rect::FromCorners(low, high)) : 0;
}

Rect Moved(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

/// The places of the HUD's controls, the floating numbers and the steady labels in this frame, found once for all the
/// numbers that the frame shows.
struct Floating {
    int64_t frame = -1;
    std::vector<Rect> places;
    std::vector<Rect> controls;
};

Floating& FloatingNow() {
    static Floating floating;
    return floating;
}

}  // namespace

REGISTER_COMPONENT(NumberPrompt);

void NumberPrompt::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("label", _label)("prefixes", _prefixes)("rise", _rise);
}

void NumberPrompt::Show(std::string_view text, bool isCritical) {
    _text = text;
    _label->SetText(Lettered());
    if (GetTransform().ChildCount() > 0) {
        Transform& mark = GetTransform().GetChild(0);
        mark.GetObject().SetActive(isCritical);
        mark.SetLocalScale(Utf16Length(text) >= LONG_TEXT ? LONG_MARK_SCALE : VEC_ONE);
        _criticalMark = mark.GetObject().GetComponent<Renderer>();
    }
    _size = isCritical ? CRITICAL_SIZE : 1;
    _age = 0;
    _isPlaced = false;
    _nudge = VEC_ZERO;
    Pose();
}

void NumberPrompt::OnEnable() { Listed().Add(*this); }

void NumberPrompt::OnDisable() { Listed().Remove(*this); }

bool NumberPrompt::IsFloating() const { return _isPlaced && _age < END_SECONDS; }

bool NumberPrompt::IsWithinScreen() const {
    const Ref<Camera> camera = Camera::Main();
    if (!_isPlaced || !camera) return true;
    const Rect popped = Popped(*camera);
    const Rect screen = Screen();
    return screen.Contains(popped.Min()) && screen.Contains(popped.Max());
}

void NumberPrompt::Animate() {
    if (_age >= END_SECONDS) return;
    // The spawn moves the object to its place after `Show`, so the place on the screen is known only now.
    if (!_isPlaced) Place();
    _age += Time::Delta() * TimeSystem::GameSpeed();
    Pose();
}

Rect NumberPrompt::Popped(const Camera& camera) const {
    const Rect settled = Settled(camera);
    const Vec2 pop = settled.Size() * (Lerp(POP_SCALE, 1.0f, _age / POP_SECONDS) - 1) / 2.f;
    return Rect::FromCorners(settled.Min() - pop, settled.Max() + pop);
}

Rect NumberPrompt::Settled(const Camera& camera) const {
    const Vec2 centre(camera.WorldToScreenPoint(_label->GetTransform().Position()));
    return {centre.x - _settledSize.x / 2, centre.y - _settledSize.y / 2, _settledSize.x, _settledSize.y};
}

void NumberPrompt::Place() {
    _isPlaced = true;
    _settledSize = Vec2(0);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Shaping the text to measure it costs more than all the rest, and a number far off the screen is never drawn.
    constexpr float FAR_OFF_PIXELS = 300;
    const Vec2 centre(camera->WorldToScreenPoint(_label->GetTransform().Position()));
    const Rect screen = Screen();
    const Rect nearScreen = Rect::FromCorners(screen.Min() - FAR_OFF_PIXELS, screen.Max() + FAR_OFF_PIXELS);
    if (!nearScreen.Contains(centre)) return;
    const float pop = Lerp(POP_SCALE, 1.0f, _age / POP_SECONDS);
    _settledSize = ScreenFootprint(*_label, *camera).Size() / pop;
    const Rect shown = Settled(*camera);
    if (!screen.Overlaps(shown)) return;
    // While it pops, the number is larger than it settles.
    const Vec2 popRoom = shown.Size() * (POP_SCALE - 1) / 2.f;
    const Rect room = Rect::FromCorners(screen.Min() + popRoom, screen.Max() - popRoom);

    const Transform* parent = GetTransform().Parent();
    const float pixelsPerUnit = static_cast<float>(VirtualScreen::Size().y) / (2 * camera->orthographicSize);
    const float risePixels = _rise * (parent ? parent->LossyScale().y : 1) * pixelsPerUnit;
    Floating& floating = FloatingNow();
    if (floating.frame != Time::Frame()) {
        // Neither the steady labels nor the HUD's controls rise with the numbers, so a number below one would rise into
        // it.
        const auto risenInto = [&](const Rect& still) {
            return Rect{still.x, still.y - risePixels, still.width, still.height + risePixels};
        };
        floating = {Time::Frame(), {}, {}};
        std::ranges::transform(SteadyLabel::Footprints(*camera), std::back_inserter(floating.places), risenInto);
        std::ranges::transform(KeepClear::Controls(), std::back_inserter(floating.controls), risenInto);
        for (const Ref<NumberPrompt>& other : Listed().Shown()) {
            if (other.Get() != this && other->IsFloating()) floating.places.push_back(other->Popped(*camera));
        }
    }
    // Only the numbers near this one can meet it.
    const Vec2 reach = shown.Size() * (WIDEST_SIDESTEP + 1) + popRoom * 2.f;
    const Rect near =
        Rect::FromCorners(shown.Min() - reach, shown.Max() + Vec2(reach.x, reach.y + shown.height * LIFTS.back()));
    std::vector<Rect> others;
    std::ranges::copy_if(floating.places, std::back_inserter(others),
                         [&](const Rect& other) { return near.Overlaps(other); });
    std::vector<Rect> controls;
    std::ranges::copy_if(floating.controls, std::back_inserter(controls),
                         [&](const Rect& control) { return near.Overlaps(control); });
    Vec2 best(0);
    float bestOverlap = INFINITY;
    for (const float lift : LIFTS) {
        for (const float sidestep : SIDESTEPS) {
            Vec2 shift = Vec2(sidestep, lift) * shown.Size();
            // Within the screen for the whole of its rise.
            const Rect moved = Moved(shown, shift);
            shift.x += std::clamp(0.f, room.x - moved.x, room.Max().x - moved.Max().x);
            shift.y += std::clamp(0.f, room.y - moved.y, room.Max().y - risePixels - moved.Max().y);
            // Kept clear of the others at its largest, while it pops.
            const Rect popped = Rect::FromCorners(shown.Min() + shift - popRoom, shown.Max() + shift + popRoom);
            // Under a control it is hard to read, but over another label it cannot be read at all.
            float overlap = 0;
            for (const Rect& other : others) overlap += OverlapOf(popped, other);
            for (const Rect& control : controls) overlap += CONTROL_WEIGHT * OverlapOf(popped, control);
            if (overlap < bestOverlap) {
                best = shift;
                bestOverlap = overlap;
            }
            if (overlap == 0) break;
        }
        if (bestOverlap == 0) break;
    }
    if (!parent) return;
    const Transform& view = camera->GetTransform();
    const Vec3 from = parent->TransformPoint(GetTransform().LocalPosition());
    const Vec3 to = from + (view.Right() * best.x + view.Up() * best.y) / pixelsPerUnit;
    _nudge = parent->InverseTransformPoint(to) - GetTransform().LocalPosition();
    floating.places.push_back(Rect::FromCorners(shown.Min() + best - popRoom, shown.Max() + best + popRoom));
}

void NumberPrompt::Pose() {
    GetTransform().SetLocalPosition(_nudge + VEC_UP * (_rise * Clamp01(_age / END_SECONDS)));
    GetTransform().SetLocalScale(Vec3(_size * Lerp(POP_SCALE, 1.0f, _age / POP_SECONDS)));

    // A number that the camera leaves behind at the screen's edge goes out rather than be cut off.
    const float alpha = IsWithinScreen() ? InverseLerp(END_SECONDS, FADE_START_SECONDS, _age) : 0;
    _label->Overrides().SetFloat(ShaderProperty::Alpha, alpha);
    if (_criticalMark) _criticalMark->Overrides().SetFloat(ShaderProperty::Alpha, alpha);
}

std::string NumberPrompt::Lettered() const {
    for (const auto& [prefix, lettering] : _prefixes) {
        if (_text.starts_with(prefix)) return lettering + _text.substr(prefix.size());
    }
    return _text;
}

}  // namespace hx
