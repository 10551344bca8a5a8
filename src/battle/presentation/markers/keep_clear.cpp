#include "battle/presentation/markers/keep_clear.h"

#include <algorithm>

#include "battle/presentation/markers/roster.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"

namespace hx {
namespace {

Roster<KeepClear>& Listed() {
    static Roster<KeepClear> shown;
    return shown;
}

}  // namespace

REGISTER_COMPONENT(KeepClear);

void KeepClear::Describe(Fields& fields) { fields("margin", _margin); }

void KeepClear::OnEnable() { Listed().Add(*this); }

void KeepClear::OnDisable() { Listed().Remove(*this); }

Rect KeepClear::Area() const {
    const Ref<RectTransform> rect = RectOf(GetObject());
    return rect ? rect->ScreenRect() : Rect{};
}

std::vector<Rect> KeepClear::Controls() {
    std::vector<Rect> areas;
    for (const Ref<KeepClear>& control : Listed().Shown()) {
        if (control && control->IsActiveAndEnabled()) areas.push_back(control->Area());
    }
    return areas;
}

Rect KeepClear::OpenArea() {
    float bottom = 0;
    float top = SCREEN_HEIGHT;
    for (const Ref<KeepClear>& control : Listed().Shown()) {
        if (!control || !control->IsActiveAndEnabled()) continue;
        const Rect area = control->Area();
        if (area.Center().y > SCREEN_HEIGHT / 2.f) {
            top = std::min(top, area.y - control->_margin);
        } else {
            bottom = std::max(bottom, area.Max().y + control->_margin);
        }
    }
    return {0, bottom, SCREEN_WIDTH, std::max(0.f, top - bottom)};
}

}  // namespace hx
