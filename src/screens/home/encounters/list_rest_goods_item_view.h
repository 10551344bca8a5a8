/*
 * Holds the cell of one bonfire option, whose content and click handler both arrive in its
 * ViewModel.
 */
#pragma once

#include <functional>

#include "ui/framework/ui_element.h"

namespace hx {

class Button;
class CanvasGroup;
class Text;
class UIIconBinder;
struct BonfireEventTemplateExt;

/// One option of a bonfire.
class ListRestGoodsItemView final : public UIElement {
public:
    struct ViewModel {
        // May be empty; a click then does nothing.
        std::function<void(const ViewModel&)> CmdSelected;
        // Not owned. Must be set, since OnSetData reads through it.
        const BonfireEventTemplateExt* Template = nullptr;
    };

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnSetData() override;

private:
    void OnGet() const;

    Ref<UIIconBinder> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<CanvasGroup> cgSoldOut;
    Ref<Button> btnGet;
};

}  // namespace hx
