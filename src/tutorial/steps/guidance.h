#pragma once

#include <string>
#include <string_view>

#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_step_widget.h"
#include "tutorial/tutorial_view.h"

/// What all steps do with the overlay and the widgets of other screens.
namespace hx::guidance {

/// The overlay, shown.
TutorialView& Overlay();
void HideOverlay();

/// Empty while it is not registered, or destroyed.
Ref<RectTransform> Widget(std::string_view key);
/// Also empty while its own object is switched off.
Ref<RectTransform> ActiveWidget(std::string_view key);

/// The first active `Cell` within a widget, or nothing.
template <class Cell>
Ref<Cell> FirstCellOf(std::string_view key) {
    const Ref<RectTransform> content = Widget(key);
    return content ? content->GetObject().GetComponentInChildren<Cell>() : nullptr;
}

/// As the main camera sees it.
Vec2 ScreenPointOf(Vec3 worldPosition);

/// Shows the text of that language key around a screen point.
void Say(std::string_view textKey, Vec2 position);
/// Leaves only the widget to touch, taps it with the hand, and says why.
void AskForTap(const RectTransform& widget, std::string_view textKey, Vec2 textOffset);

void Report(const std::string& eventName);

/// Whether the formation screen shows its lineup, with neither the encounter's page nor the revive popup in the way.
bool IsLineupInView();

}  // namespace hx::guidance
