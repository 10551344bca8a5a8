/*
 * Looks for the dropdown's list object every frame, and on the frame it first appears starts a
 * routine that scrolls it to the chosen option.
 */
#include "ui/framework/widgets/text_dropdown_ext.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_rect.h"

namespace hx {
namespace {

constexpr float LAYOUT_SECONDS = 0.01f;

}  // namespace

REGISTER_COMPONENT(TextDropdownExt);

void TextDropdownExt::LateUpdate() {
    const Ref<Transform> list = GetTransform().Find(Dropdown::LIST_NAME);
    const bool wasOpen = std::exchange(lastFrameIsOpening, static_cast<bool>(list));
    if (!list || wasOpen) return;

    const Dropdown& dropdown = *GetComponent<Dropdown>();
    const auto count = static_cast<float>(dropdown.Options().size());
    // Option 0 of 10 gives 1, option 3 gives 0.7 and the last gives 0.1.
    ScrollToSelect(list->GetObject().GetComponent<ScrollRect>(),
                   1 - InverseLerp(0, count, static_cast<float>(dropdown.Value())));
}

Routine TextDropdownExt::ScrollToSelect(Ref<ScrollRect> scrollRect, float per) {
    co_await Wait(LAYOUT_SECONDS);
    // The list may have closed during the wait.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(per);
}

}  // namespace hx
