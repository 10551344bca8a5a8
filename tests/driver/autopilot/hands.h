#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "driver/game_driver.h"
#include "driver/widgets.h"
#include "engine/scene/game_object.h"

namespace hx {

/// How well the autopilot plays.
enum class Skill {
    Sensible,
    /// Never steers, aims, shops or evolves, and takes whatever skill is offered last.
    Careless,
};

/// Taps the widget, if a finger can reach it now, and gives the game a moment to answer. Returns whether it could.
bool TryTap(GameDriver& game, const RectTransform& widget);
/// The same for the first widget of that name that is within reach.
bool TryTap(GameDriver& game, std::string_view name);

Vec2 ScreenPointOf(Vec3 worldPosition);

/// The visible widgets' components of that class.
template <class T>
std::vector<Ref<T>> VisibleComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<RectTransform>& widget : VisibleWidgets()) {
        if (Ref<T> component = widget->GetObject().template GetComponent<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace hx
