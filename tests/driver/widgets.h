#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace hx {

class UIElement;

/// The active UI objects that are on screen and not faded out, in the order of the tree.
std::vector<Ref<RectTransform>> VisibleWidgets();

/// The visible widgets that a name selects. "Shop/Buy" is a "Buy" somewhere below a "Shop"; a step may also be the
/// class of a view, and "Buy[1]" is the second match alone.
std::vector<Ref<RectTransform>> FindWidgets(std::string_view name);

/// A point where a finger would land on the widget or on something within it. None when it is covered.
std::optional<Vec2> FindTouchPoint(const RectTransform& widget);

/// The visible widgets that answer to a press, a tap or a drag, covered or not.
std::vector<Ref<RectTransform>> ControlWidgets();

/// The texts on the widget and within it, without their tags, joined by blanks.
std::string TextOf(const RectTransform& widget);

/// The view of that class that is fully shown, if there is one.
Ref<UIElement> FindShownView(std::string_view className);

/// One line for each visible widget that is a view, a control or a text.
std::string DescribeWidgets();

}  // namespace hx
