#include "battle/presentation/markers/keep_clear.h"

#include <algorithm>

#include "battle/presentation/markers/roster.h"
#include "engine/platform/virtual_screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace hx {
namespace {

/// The controls that the engine shows, and where they lay in the last frame that asked, for as long as it runs.
class ShownKeepClear final : public EngineService {
public:
    Roster<KeepClear> listed;
    KeepClear::Layout layout;
};

ShownKeepClear& Shown() { return Engine::Service<ShownKeepClear>(); }

Roster<KeepClear>& Listed() { return Shown().listed; }

}  // namespace

REGISTER_COMPONENT(KeepClear);

void KeepClear::Describe(Fields& fields) { fields("margin", _margin); }

void KeepClear::OnEnable() { Listed().Add(*this); }

void KeepClear::OnDisable() { Listed().Remove(*this); }

Rect KeepClear::Area() const {
    const Ref<RectTransform> rect = RectOf(GetObject());
    return rect ? rect->ScreenRect() : Rect{};
}

// Markers and numbers ask for these many times a frame, and the controls move at most between frames.
const KeepClear::Layout& KeepClear::Current() {
    Layout& layout = Shown().layout;
    if (layout.frame == Time::Frame()) return layout;
    layout = {Time::Frame(), {}, {}};
    const Vec2 screen(VirtualScreen::Size());
    float bottom = 0;
    float top = screen.y;
    for (const Ref<KeepClear>& control : Listed().Shown()) {
        if (!control || !control->IsActiveAndEnabled()) continue;
        const Rect area = control->Area();
        layout.controls.push_back(area);
        if (area.Center().y > screen.y / 2.f) {
            top = std::min(top, area.y - control->_margin);
        } else {
            bottom = std::max(bottom, area.Max().y + control->_margin);
        }
    }
    layout.open = {0, bottom, screen.x, std::max(0.f, top - bottom)};
    return layout;
}

}  // namespace hx
