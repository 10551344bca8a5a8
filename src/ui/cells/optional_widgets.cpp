/*
 * Setters for widgets that a template may lack; each checks its reference before touching it.
 */
#include "ui/cells/optional_widgets.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

// Only alpha changes, so the object stays active and keeps its place in a layout.
void widget::SetOpaque(const Ref<CanvasGroup>& group, bool isOpaque) {
    if (group) group->SetAlpha(isOpaque ? 1 : 0);
}

void widget::SetPresent(const Ref<CanvasGroup>& group, bool isPresent) {
    SetOpaque(group, isPresent);
    // Alpha alone would leave an invisible group still catching touches.
    if (group) group->SetBlocksRaycasts(isPresent);
}

void widget::SetSprite(const Ref<UIIconBinder>& icon, int index) {
    if (icon) icon->SetSpriteIndex(index);
}

void widget::SetSprite(const Ref<UIIconBinder>& icon, std::string location) {
    if (icon) icon->SetLocation(std::move(location));
}

void widget::SetSprite(const Ref<Image>& image, std::string_view location) {
    if (!image || location.empty()) return;
    // A sprite that cannot be obtained leaves the current one in place, as an empty location does.
    if (AssetPtr<Sprite> sprite = UIUtils::GetSprite(location)) image->SetSprite(std::move(sprite));
}

}  // namespace hx
