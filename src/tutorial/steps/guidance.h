#pragma once

#include <algorithm>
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

/// The leftmost active `Cell` within a widget, or nothing. A list reuses its cells, so their order says little.
template <class Cell>
Ref<Cell> FirstCellOf(std::string_view key) {
    const Ref<RectTransform> content = Widget(key);
    if (!content || !content->GetObject().IsActiveInHierarchy()) return nullptr;
    const std::vector<Ref<Cell>> cells = content->GetObject().GetComponentsInChildren<Cell>();
    const auto first = std::ranges::min_element(cells, {}, [](const Ref<Cell>& cell) {
        const Vec3 position = cell->GetTransform().Position();
        return std::pair(position.x, -position.y);
    });
    return first == cells.end() ? nullptr : *first;
}

/// As the main camera sees it.
Vec2 ScreenPointOf(Vec3 worldPosition);

/// Shows the text of that language key around a screen point.
void Say(std::string_view textKey, Vec2 position);
/// Leaves only the widget to touch, taps it with the hand, and says why.
void AskForTap(const RectTransform& widget, std::string_view textKey, Vec2 textOffset);

void Report(const std::string& eventName);

/// Whether the lineup is ready for touches, with neither the encounter's page nor the revive popup in the way.
bool IsLineupInView();

}  // namespace hx::guidance
