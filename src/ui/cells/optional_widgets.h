#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"

namespace hx {

class CanvasGroup;
class Image;
class UIIconBinder;

/// For cells that serve several templates: each of these does nothing when the template lacks the widget.
namespace widget {

/// Activates or deactivates an object, or the object of a component.
template <class T>
void SetShown(const Ref<T>& widget, bool isShown) {
    if (!widget) return;
    if constexpr (std::is_same_v<T, GameObject>) {
        widget->SetActive(isShown);
    } else {
        widget->GetObject().SetActive(isShown);
    }
}

/// Alpha 1 or 0.
void SetOpaque(const Ref<CanvasGroup>& group, bool isOpaque);
/// The same, and the group catches touches only while it can be seen.
void SetPresent(const Ref<CanvasGroup>& group, bool isPresent);

void SetSprite(const Ref<UIIconBinder>& icon, int index);
void SetSprite(const Ref<UIIconBinder>& icon, std::string location);
/// The image keeps its sprite when the location holds none.
void SetSprite(const Ref<Image>& image, std::string_view location);

}  // namespace widget

}  // namespace hx
