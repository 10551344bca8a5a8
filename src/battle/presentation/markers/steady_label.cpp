/*
 * Enabled labels enter one list, held by an engine service, and leave it when disabled. A query
 * walks that list, drops what its filter rejects, and turns each remaining label that has text and
 * is shown or expected into a pixel rectangle.
 */
#include "battle/presentation/markers/steady_label.h"

#include "battle/presentation/markers/roster.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

/// The labels that the engine shows, for as long as it runs.
class ShownSteadyLabel final : public EngineService {
public:
    Roster<SteadyLabel> listed;
};

Roster<SteadyLabel>& Listed() { return Engine::Service<ShownSteadyLabel>().listed; }

}  // namespace

REGISTER_COMPONENT(SteadyLabel);

void SteadyLabel::Describe(Fields& fields) { fields("label", _label)("reach", _reach); }

void SteadyLabel::OnEnable() { Listed().Add(*this); }

void SteadyLabel::OnDisable() { Listed().Remove(*this); }

// A label that grows into view counts at its full size from the start.
std::optional<Rect> SteadyLabel::Footprint(const Camera& camera) const {
    if (!_label || _label->GetText().empty() || !(_label->IsActiveAndEnabled() || _isExpected)) return std::nullopt;
    // The orthographic size is half the view's height in world units: a screen 1000 pixels high at
    // size 5 gives 100 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(VirtualScreen::Size().y) / (2 * camera.orthographicSize);
    const Vec2 size = _label->Extent() * pixelsPerUnit;
    const Vec2 centre(camera.WorldToScreenPoint(_label->GetTransform().Position()));
    const float below = _reach.x * pixelsPerUnit;
    const float above = _reach.y * pixelsPerUnit;
    // The bottom edge drops by `below` while the height grows by both. A label 40 high with 10
    // below and 20 above starts 30 under its centre and is 70 high.
    return Rect{centre.x - size.x / 2, centre.y - size.y / 2 - below, size.x, size.y + below + above};
}

std::vector<Rect> SteadyLabel::Footprints(const Camera& camera, bool (*keeps)(const SteadyLabel&)) {
    std::vector<Rect> footprints;
    for (const Ref<SteadyLabel>& label : Listed().Shown()) {
        // The filter takes a reference, so an empty entry has to be dropped before it is asked.
        if (!label || (keeps != nullptr && !keeps(*label))) continue;
        if (const std::optional<Rect> footprint = label->Footprint(camera)) footprints.push_back(*footprint);
    }
    return footprints;
}

}  // namespace hx
