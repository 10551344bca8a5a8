/*
 * Enters the canvas in the CanvasSystem while it is enabled, and fits one without a parent rect to
 * the virtual screen first.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/virtual_screen.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/layout/layout.h"

namespace hx {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) { fields("sortingOrder", sortingOrder); }

void Canvas::ForceUpdate() { layout::RebuildMarked(); }

Rect Canvas::PixelRect() const {
    const Vec2 screen(VirtualScreen::Size());
    return {0, 0, screen.x, screen.y};
}

void Canvas::OnEnable() {
    RectTransform& rect = GetRectTransform();
    if (!rect.ParentRect()) {
        rect.SetSize(PixelRect().Size());
        // The pivot goes first, since the position places it: on 1920 by 1080 it lands on (960,
        // 540).
        rect.SetPivot({0.5f, 0.5f});
        rect.SetPosition(Vec3(PixelRect().Center(), 0));
    }
    CanvasSystem::Instance().Add(*this);
}

void Canvas::OnDisable() { CanvasSystem::Instance().Remove(*this); }

}  // namespace hx
