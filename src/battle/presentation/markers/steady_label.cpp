#include "battle/presentation/markers/steady_label.h"

#include "battle/presentation/markers/roster.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

Roster<SteadyLabel>& Listed() {
    static Roster<SteadyLabel> shown;
    return shown;
}

}  // namespace

REGISTER_COMPONENT(SteadyLabel);

void SteadyLabel::Describe(Fields& fields) { fields("label", _label); }

void SteadyLabel::OnEnable() { Listed().Add(*this); }

void SteadyLabel::OnDisable() { Listed().Remove(*this); }

// A label that grows into view counts at its full size from the start.
std::vector<Rect> SteadyLabel::Footprints(const Camera& camera) {
    const float pixelsPerUnit = static_cast<float>(VirtualScreen::Size().y) / (2 * camera.orthographicSize);
    std::vector<Rect> footprints;
    for (const Ref<SteadyLabel>& label : Listed().Shown()) {
        const Ref<WorldText> text = label ? label->_label : nullptr;
        if (!text || text->GetText().empty() || !(text->IsActiveAndEnabled() || label->_isExpected)) continue;
        const Vec2 size = text->Extent() * pixelsPerUnit;
        const Vec2 centre(camera.WorldToScreenPoint(text->GetTransform().Position()));
        footprints.push_back({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
    }
    return footprints;
}

}  // namespace hx
