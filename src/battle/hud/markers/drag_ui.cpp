/*
 * Casts a ray from the main camera through the pointer at each drag event, and puts Cube where the
 * ray meets the ground, at a small height. The press and the end of the drag are only logged.
 */
#include "battle/hud/markers/drag_ui.h"

#include "app/base/logging/log_manager.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<DragUI>();

}  // namespace

REGISTER_COMPONENT(DragUI);

void DragUI::Describe(Fields& fields) { fields("Cube", Cube); }

void DragUI::OnPointerDown(const PointerEventData& /*event*/) { LOG.Info("OnPointerDown"); }

void DragUI::OnDrag(const PointerEventData& event) {
    constexpr float HOVER_HEIGHT = 0.05f;
    const std::optional<Vec3> point = Camera::Main()->ScreenPointToRay(event.position).HitGround(HOVER_HEIGHT);
    // A ray without a hit leaves the object where it was.
    if (point) Cube->SetPosition(*point);
}

void DragUI::OnEndDrag(const PointerEventData& /*event*/) { LOG.Info("OnEndDrag"); }

}  // namespace hx
