/*
 * Fills the cell of a bonfire option from its ViewModel and reports a click on its button through
 * the model's CmdSelected. The button is connected in Awake, and OnGet looks the model up at the
 * click, so a cell given new data reports the new option.
 */
#include "screens/home/encounters/list_rest_goods_item_view.h"

#include "app/base/util/utils.h"
#include "app/language/language_tools.h"
#include "config/journey/bonfire_event_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

std::string TitleOf(const BonfireEventTemplateExt& option) {
    // An empty Name skips the lookup; if that or the lookup leaves no title, a general text is
    // chosen by effect type.
    if (std::string title = option.Name.empty() ? "" : option.Title(); !title.empty()) return title;
    return LanguageTools::GetText(option.Type == BonfireEffectType::Heal ? "battleAttribute_nameLanguage_6"
                                                                         : "Item_text_2");
}

}  // namespace

REGISTER_COMPONENT(ListRestGoodsItemView);

void ListRestGoodsItemView::Describe(Fields& fields) {
    fields("icon", icon)("title", title)("description", description)("cgSoldOut", cgSoldOut)("btnGet", btnGet);
}

void ListRestGoodsItemView::Awake() { btnGet->onClick.Connect(*this, &ListRestGoodsItemView::OnGet); }

void ListRestGoodsItemView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    // Data of another type leaves the cell as it was.
    if (!model) return;
    const BonfireEventTemplateExt& option = *model->Template;
    title->SetText(TitleOf(option));
    // The description is itself the pattern into which Params2 is put.
    description->SetText(Format(option.Description(), option.Params2));
    icon->SetLocation(Utils::ConcatBundlePath(option.BundlePath, option.Icon, "png"));
    cgSoldOut->SetAlpha(0);
    cgSoldOut->SetBlocksRaycasts(false);
}

void ListRestGoodsItemView::OnGet() const {
    if (const auto model = Data().As<ViewModel>(); model && model->CmdSelected) model->CmdSelected(*model);
}

}  // namespace hx
