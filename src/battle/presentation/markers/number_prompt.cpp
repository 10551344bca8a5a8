#include "battle/presentation/markers/number_prompt.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "battle/data/records/battle_party.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/markers/keep_clear.h"
#include "battle/presentation/markers/number_placement.h"
#include "battle/presentation/markers/roster.h"
#include "battle/presentation/markers/screen_footprint.h"
#include "battle/presentation/markers/steady_label.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/core/text_utils.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

constexpr float POP_SECONDS = 0.12f;
constexpr float POP_SCALE = 1.3f;
/// Short lives keep a crowded fight from piling numbers up: one is read at a glance, and gone before the next wave of
/// hits on the same unit.
constexpr float FADE_START_SECONDS = 0.4f;
constexpr float END_SECONDS = 0.65f;
constexpr float CRITICAL_SIZE = 1.4f;
/// How long a number that makes way for another takes to go, and how long one that gives way to a larger one shows.
constexpr float MAKE_WAY_SECONDS = 0.05f;
/// A number that has shown this long has been read, and makes way at once, even for a smaller one.
constexpr float READ_SECONDS = 0.25f;
constexpr float FLASH_SECONDS = 0.15f;

/// The mark is stretched behind a text of this many characters or more.
constexpr std::size_t LONG_TEXT = 4;
constexpr Vec3 LONG_MARK_SCALE{1.3f, 1, 1};

Rect Screen() {
    const Vec2 size(VirtualScreen::Size());
    return {0, 0, size.x, size.y};
}

/// The places of the HUD's controls, the floating numbers and the steady labels in this frame, found once for all the
/// numbers that the frame shows.
struct Floating {
    int64_t frame = -1;
    std::vector<Rect> places;
    std::vector<Rect> controls;
    std::vector<Rect> figures;
};

/// The numbers that the engine shows, and what they found of the frame's layout, kept for as long as the engine runs.
class ShownNumbers final : public EngineService {
public:
    Roster<NumberPrompt> listed;
    Floating floating;
    /// Where the steady labels lie in the frame `steadyFrame`.
    int64_t steadyFrame = -1;
    std::vector<Rect> steady;
    /// Where the hero's figure lies in the frame `heroFrame`.
    int64_t heroFrame = -1;
    std::optional<Rect> hero;
};

ShownNumbers& Shown() { return Engine::Service<ShownNumbers>(); }

Roster<NumberPrompt>& Listed() { return Shown().listed; }

Floating& FloatingNow() { return Shown().floating; }

/// Where the steady labels lie in this frame.
const std::vector<Rect>& SteadyNow(const Camera& camera) {
    ShownNumbers& shown = Shown();
    if (std::exchange(shown.steadyFrame, Time::Frame()) != Time::Frame())
        shown.steady = SteadyLabel::Footprints(camera);
    return shown.steady;
}

}  // namespace

REGISTER_COMPONENT(NumberPrompt);

void NumberLooks::Describe(Fields& fields) { fields("size", size)("alpha", alpha)("life", life)("color", color); }

void NumberPrompt::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("label", _label)("prefixes", _prefixes)("sizes", _sizes)("aside", _aside)("onHero", _onHero)("rise", _rise);
}

void NumberPrompt::Show(std::string_view text, bool isCritical, NumberFocus focus) {
    const NumberLooks looks = focus == NumberFocus::OnHero                 ? _onHero
                              : focus == NumberFocus::Aside && !isCritical ? _aside
                                                                           : NumberLooks{};
    _text = text;
    _label->SetText(Lettered());
    if (!_ownColor) _ownColor = _label->GetColor();
    _label->SetColor(looks.color.a > 0 ? looks.color : *_ownColor);
    if (GetTransform().ChildCount() > 0) {
        Transform& mark = GetTransform().GetChild(0);
        mark.GetObject().SetActive(isCritical);
        mark.SetLocalScale(Utf16Length(text) >= LONG_TEXT ? LONG_MARK_SCALE : VEC_ONE);
        _criticalMark = mark.GetObject().GetComponent<Renderer>();
    }
    _size = (isCritical ? CRITICAL_SIZE : 1) * SizeOfText() * looks.size;
    _alpha = looks.alpha;
    _age = 0;
    _end = END_SECONDS * looks.life;
    _isPlaced = false;
    _isUnseen = false;
    _nudge = VEC_ZERO;
    _ridesWithHero = focus == NumberFocus::OnHero;
    _heroFrom.reset();
    _ride = VEC_ZERO;
    Pose();
}

void NumberPrompt::OnEnable() { Listed().Add(*this); }

void NumberPrompt::OnDisable() { Listed().Remove(*this); }

bool NumberPrompt::IsFloating() const { return _isPlaced && !_isUnseen && _age < _end; }

void NumberPrompt::EndWithin(float seconds) {
    _end = std::min(_end, _age + seconds);
    // Once over, it is posed no more: it goes out now.
    if (_age >= _end) Pose();
}

void NumberPrompt::MakeWay(const Rect& placed, const Camera& camera) {
    for (const Ref<NumberPrompt>& other : Listed().Shown()) {
        if (other.Get() == this || !other->IsFloating() || !other->Popped(camera).Overlaps(placed)) continue;
        if (other->_age >= READ_SECONDS) {
            other->EndWithin(0);
        } else if (_size < other->_size) {
            EndWithin(FLASH_SECONDS);
        } else {
            other->EndWithin(MAKE_WAY_SECONDS);
        }
    }
}

bool NumberPrompt::IsWithinScreen() const {
    const Ref<Camera> camera = Camera::Main();
    if (!_isPlaced || !camera) return true;
    const Rect popped = Popped(*camera);
    const Rect screen = Screen();
    return screen.Contains(popped.Min()) && screen.Contains(popped.Max());
}

bool NumberPrompt::IsUnderSteadyLabel() const {
    const Ref<Camera> camera = Camera::Main();
    if (!_isPlaced || !camera || _settledSize == Vec2(0)) return false;
    const Rect popped = Popped(*camera);
    return std::ranges::any_of(SteadyNow(*camera), [&](const Rect& label) { return label.Overlaps(popped); });
}

void NumberPrompt::Animate() {
    if (_age >= _end) return;
    // The spawn moves the object to its place after `Show`, so the place on the screen is known only now.
    if (!_isPlaced) Place();
    if (_heroFrom) Ride();
    _age = IsUnderSteadyLabel() ? _end : _age + Time::Delta() * (_world ? TimeSystem::GameSpeed(*_world) : 1);
    Pose();
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !IsFloating()) return;
    if (_heroFrom) MeetOthers(*camera);
    // The hero walks on while the numbers float: one that it comes under, or that found no place off it, gives the hero
    // back once it has been read.
    const std::optional<Rect> hero = HeroFigure(*camera);
    if (_age >= READ_SECONDS && hero && hero->Overlaps(Popped(*camera))) EndWithin(MAKE_WAY_SECONDS);
}

void NumberPrompt::MeetOthers(const Camera& camera) {
    const Rect here = Popped(camera);
    if (_age < READ_SECONDS) {
        MakeWay(here, camera);
        return;
    }
    const auto meets = [&](const Ref<NumberPrompt>& other) {
        return other.Get() != this && other->IsFloating() && other->Popped(camera).Overlaps(here);
    };
    if (std::ranges::any_of(Listed().Shown(), meets)) EndWithin(0);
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

void NumberPrompt::Ride() {
    const Transform* parent = GetTransform().Parent();
    const std::optional<Vec3> hero = _world ? HeroFeet(*_world) : std::nullopt;
    // A hero that has fallen leaves its numbers where it fell.
    if (!parent || !hero) return;
    const Vec3 from = parent->Position();
    _ride = parent->InverseTransformPoint(from + *hero - *_heroFrom) - parent->InverseTransformPoint(from);
}

void NumberPrompt::Place() {
    _isPlaced = true;
    _settledSize = Vec2(0);
    if (_ridesWithHero && _world) _heroFrom = HeroFeet(*_world);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Shaping the text to measure it costs more than all the rest, and a number far off the screen is never drawn.
    constexpr float FAR_OFF_PIXELS = 300;
    const Vec2 centre(camera->WorldToScreenPoint(_label->GetTransform().Position()));
    const Rect screen = Screen();
    const Rect nearScreen = Rect::FromCorners(screen.Min() - FAR_OFF_PIXELS, screen.Max() + FAR_OFF_PIXELS);
    // A hit out of view has no place among the numbers shown; coming in later as the camera moves, it would lie over
    // them.
    _isUnseen = true;
    if (!nearScreen.Contains(centre)) return;
    const std::optional<Rect> hero = HeroFigure(*camera);
    const float pop = Lerp(POP_SCALE, 1.0f, _age / POP_SECONDS);
    _settledSize = ScreenFootprint(*_label, *camera).Size() / pop;
    const Rect shown = Settled(*camera);
    if (!screen.Overlaps(shown)) return;
    _isUnseen = false;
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
        floating = {Time::Frame(), {}, {}, {}};
        std::ranges::transform(SteadyLabel::Footprints(*camera), std::back_inserter(floating.places), risenInto);
        std::ranges::transform(KeepClear::Controls(), std::back_inserter(floating.controls), risenInto);
        if (hero) floating.figures.push_back(risenInto(*hero));
        for (const Ref<NumberPrompt>& other : Listed().Shown()) {
            if (other.Get() != this && other->IsFloating()) floating.places.push_back(other->Popped(*camera));
        }
    }
    const Vec2 best = PlaceNumber(shown, {.room = room,
                                          .risePixels = risePixels,
                                          .popRoom = popRoom,
                                          .labels = floating.places,
                                          .controls = floating.controls,
                                          .figures = floating.figures});
    if (!parent) return;
    const Transform& view = camera->GetTransform();
    const Vec3 from = parent->TransformPoint(GetTransform().LocalPosition());
    const Vec3 to = from + (view.Right() * best.x + view.Up() * best.y) / pixelsPerUnit;
    _nudge = parent->InverseTransformPoint(to) - GetTransform().LocalPosition();
    const Rect placed = Rect::FromCorners(shown.Min() + best - popRoom, shown.Max() + best + popRoom);
    floating.places.push_back(placed);
    MakeWay(placed, *camera);
}

void NumberPrompt::Pose() {
    GetTransform().SetLocalPosition(_nudge + _ride + VEC_UP * (_rise * Clamp01(_age / END_SECONDS)));
    GetTransform().SetLocalScale(Vec3(_size * Lerp(POP_SCALE, 1.0f, _age / POP_SECONDS)));

    // A number that the camera leaves behind at the screen's edge goes out rather than be cut off.
    const float fadeStart = std::min(FADE_START_SECONDS, _end - MAKE_WAY_SECONDS);
    const float alpha = IsWithinScreen() && !_isUnseen && _age < _end ? _alpha * InverseLerp(_end, fadeStart, _age) : 0;
    _label->Overrides().SetFloat(ShaderProperty::Alpha, alpha);
    if (_criticalMark) _criticalMark->Overrides().SetFloat(ShaderProperty::Alpha, alpha);
}

float NumberPrompt::SizeOfText() const {
    for (const auto& [prefix, size] : _sizes) {
        if (_text.starts_with(prefix)) return size;
    }
    return 1;
}

std::optional<Rect> NumberPrompt::HeroFigure(const Camera& camera) const {
    if (!_world) return std::nullopt;
    ShownNumbers& shown = Shown();
    if (std::exchange(shown.heroFrame, Time::Frame()) != Time::Frame()) shown.hero = HeroFootprint(*_world, camera);
    return shown.hero;
}

std::string NumberPrompt::Lettered() const {
    for (const auto& [prefix, lettering] : _prefixes) {
        if (_text.starts_with(prefix)) return lettering + _text.substr(prefix.size());
    }
    return _text;
}

}  // namespace hx
