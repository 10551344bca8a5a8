/*
 * Fills the list from the ledger, and fills it again when another order is chosen. New data and
 * the sort buttons both end in InitReportView, which gets sorted rows from MakeReportRows, wraps
 * them for the list and sets the notice and the marks. New data does not reset the chosen order.
 */
#include "battle/hud/popups/battle_report_view.h"

#include "battle/hud/popups/report_rows.h"
#include "engine/animation/tween_animation.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "ui/framework/binding/binding_adapter.h"

namespace hx {

REGISTER_COMPONENT(BattleReportView);

void BattleReportView::Describe(Fields& fields) {
    fields("listView", listView)("btnClose", btnClose)("btnSortWithDamageOutput", btnSortWithDamageOutput);
    fields("btnSortWithDamageReceived", btnSortWithDamageReceived)("btnSortWithHealOutput", btnSortWithHealOutput);
    fields("sortMarks", _sortMarks)("textNoneRecord", textNoneRecord)("anim", anim)("buttonAnim", buttonAnim);
}

void BattleReportView::OnInitStart() {
    // Both start at zero size, so that nothing of them shows before DoShow plays their animations.
    anim->GetTransform().SetLocalScale(VEC_ZERO);
    buttonAnim->GetTransform().SetLocalScale(VEC_ZERO);
    btnClose->onClick.Connect(*this, &BattleReportView::OnCloseClick);
    btnSortWithDamageOutput->onClick.Connect(*this, &BattleReportView::OnClickDamageOutputSort);
    btnSortWithDamageReceived->onClick.Connect(*this, &BattleReportView::OnClickDamageReceivedSort);
    btnSortWithHealOutput->onClick.Connect(*this, &BattleReportView::OnClickHealOutputSort);
}

Task<> BattleReportView::DoShow() {
    anim->PlayForward();
    buttonAnim->PlayForward();
    return UIPanel::DoShow();
}

Task<> BattleReportView::DoHide() {
    anim->PlayBackwards();
    return UIPanel::DoHide();
}

void BattleReportView::OnClickSort(SortType sortType) {
    if (sortType == _sortType) return;
    _sortType = sortType;
    InitReportView();
}

void BattleReportView::InitReportView() {
    const std::shared_ptr<ViewModel> model = Data().As<ViewModel>();
    // A missing ledger is an error, but an empty one is not: it leads to the notice below.
    if (!model || !model->statistics) throw Error("The battle report opens with the ledger that it reports on");
    std::vector<std::shared_ptr<ListReportItemView::ViewModel>> items;
    for (const auto& row : MakeReportRows(*model->statistics, _sortType)) {
        items.push_back(std::make_shared<ListReportItemView::ViewModel>(row));
    }
    // This has to come before the next line, which moves the items away.
    textNoneRecord->SetActive(items.empty());
    listView->SetItems(std::move(items));
    // The position in the list is matched with the number of the enum value: for HealOutput, which
    // is 2, only the third mark shows.
    for (int index = 0; const Ref<GameObject>& mark : _sortMarks)
        mark->SetActive(index++ == static_cast<int>(_sortType));
}

}  // namespace hx
