#include "support/screen_faults.h"

#include <cmath>

#include "driver/widgets.h"
#include "engine/core/text_utils.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

/// Pixels that outlines and rounding may stick out or overlap by.
constexpr float SLACK = 4;
/// How far a picture's width over height may drift from its art's before it looks stretched.
constexpr float ASPECT_TOLERANCE = 0.03f;
/// Pictures smaller than this on either side are dots and bars, drawn to whatever shape they are given.
constexpr float SMALLEST_PICTURE = 48;

Rect Screen() {
    const Vec2 size(VirtualScreen::Size());
    return {0, 0, size.x, size.y};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.Max().x <= outer.Max().x + SLACK &&
           inner.Max().y <= outer.Max().y + SLACK;
}

float OverlapArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float height = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    return width > SLACK && height > SLACK ? width * height : 0;
}

std::string PathOf(const Transform& widget) {
    return widget.Parent() ? Format("{0}/{1}", PathOf(*widget.Parent()), widget.Name()) : widget.Name();
}

bool Scrolls(const Transform& widget) {
    const GameObject& object = widget.GetObject();
    return object.GetComponent<ScrollRect>() || object.GetComponent<VirtualList>();
}

/// Within a scroll view, whose items may lie aside, or under a mask, which shows only what lies within it.
bool IsClipped(const Transform& widget) {
    for (const Transform* above = widget.Parent(); above; above = above->Parent()) {
        const GameObject& object = above->GetObject();
        if (Scrolls(*above) || object.GetComponent<RectMask>() || object.GetComponent<Mask>()) return true;
    }
    return false;
}

/// A control that the player sees: not a clear catcher of taps beside a panel, nor one faded out.
bool IsSeen(const RectTransform& control) {
    for (const Transform* above = &control; above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetObject().GetComponent<CanvasGroup>();
        if (group && group->Alpha() < 0.5f) return false;
    }
    const GameObject& object = control.GetObject();
    if (const Ref<Graphic> graphic = object.GetComponent<Graphic>(); graphic && graphic->GetColor().a > 0) return true;
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        if (graphic->GetColor().a > 0 && graphic->IsActiveAndEnabled()) return true;
    }
    return false;
}

/// A control that covers most of the screen is a panel's backdrop, which may reach past the edges.
bool IsBackdrop(const Rect& rect) { return rect.width * rect.height > 0.5f * Screen().width * Screen().height; }

/// Controls that lie one within the other are layered on purpose, as buttons on a picture that takes taps.
bool AreLayered(const Rect& a, const Rect& b) { return Holds(a, b) || Holds(b, a); }

void FindControlFaults(std::vector<std::string>& faults) {
    std::vector<Ref<RectTransform>> controls = ControlWidgets();
    std::erase_if(controls, [](const Ref<RectTransform>& control) { return !IsSeen(*control) || IsClipped(*control); });
    for (size_t i = 0; i < controls.size(); ++i) {
        const RectTransform& control = *controls[i];
        const Rect rect = control.ScreenRect();
        if (!Holds(Screen(), rect) && !IsBackdrop(rect))
            faults.push_back(Format("{0} leaves the screen", PathOf(control)));
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const RectTransform& other = *controls[j];
            if (control.IsChildOf(other) || other.IsChildOf(control)) continue;
            const Rect otherRect = other.ScreenRect();
            if (OverlapArea(rect, otherRect) > 0 && !AreLayered(rect, otherRect) && FindTouchPoint(control) &&
                FindTouchPoint(other)) {
                faults.push_back(Format("{0} lies under {1}", PathOf(control), PathOf(other)));
            }
        }
    }
}

/// A strip that is not moving shows each of its items whole, or not at all.
void FindCutItems(std::vector<std::string>& faults) {
    for (const Ref<RectTransform>& widget : VisibleWidgets()) {
        const Ref<VirtualList> list = widget->GetObject().GetComponent<VirtualList>();
        if (!list || !list->IsInitialized() || list->IsDragging() || list->Velocity() != Vec2(0, 0)) continue;
        const Rect view = list->Viewport().ScreenRect();
        const int along = list->IsHorizontal() ? 0 : 1;
        for (const auto& holder : list->VisibleItems()) {
            const Rect cell = holder->root->ScreenRect();
            const float start = cell.Min()[along];
            const float end = cell.Max()[along];
            const bool seen = end > view.Min()[along] + SLACK && start < view.Max()[along] - SLACK;
            const bool whole = start >= view.Min()[along] - SLACK && end <= view.Max()[along] + SLACK;
            if (seen && !whole) faults.push_back(Format("{0} cuts item {1}", PathOf(*widget), holder->itemIndex));
        }
    }
}

void FindStretchedArt(std::vector<std::string>& faults) {
    for (const Ref<RectTransform>& widget : VisibleWidgets()) {
        const Ref<Image> image = widget->GetObject().GetComponent<Image>();
        if (!image || !image->IsActiveAndEnabled() || image->GetColor().a <= 0 || !image->GetSprite()) continue;
        if (image->Type() != ImageType::Simple || image->PreservesAspect()) continue;
        const Sprite& sprite = *image->GetSprite();
        const SpriteBorder& border = sprite.Border();
        if (border.left + border.top + border.right + border.bottom > 0) continue;  // drawn sliced
        const Vec2 art = sprite.Size();
        // The rectangle that the layout gives it: an animation may squash and stretch it on purpose.
        const Rect shown = widget->GetRect();
        if (std::min(art.x, art.y) < SMALLEST_PICTURE || std::min(shown.width, shown.height) < 1) continue;
        const float drift = (shown.width / shown.height) / (art.x / art.y);
        if (std::abs(std::log(drift)) > ASPECT_TOLERANCE) {
            faults.push_back(Format("{0} is stretched {1:F2} times as wide as its art", PathOf(*widget), drift));
        }
    }
}

}  // namespace

std::vector<std::string> ScreenFaults() {
    std::vector<std::string> faults;
    FindControlFaults(faults);
    FindCutItems(faults);
    FindStretchedArt(faults);
    return faults;
}

}  // namespace hx
