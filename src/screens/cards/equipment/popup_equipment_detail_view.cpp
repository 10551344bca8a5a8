/*
 * Wraps the equipment detail body in a popup that closes on a tap on the mask or when the piece is
 * put on or taken off. Setting the data fills the body and picks its buttons by the worn mark.
 */
#include "screens/cards/equipment/popup_equipment_detail_view.h"

#include "app/base/logging/log_manager.h"
#include "engine/ui/controls/button.h"
#include "player/records/equipment_info.h"
#include "screens/cards/equipment/item_equip_detail_view.h"
#include "ui/cells/optional_widgets.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PopupEquipmentDetailView>();

}  // namespace

REGISTER_COMPONENT(PopupEquipmentDetailView);

void PopupEquipmentDetailView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("details", details)("btnMask", btnMask);
    fields.Action("Close", this, &PopupEquipmentDetailView::Close);
}

void PopupEquipmentDetailView::OnSetData() {
    const EquipmentPtr info = Data().As<EquipmentInfo>();
    if (!info) throw Error("PopupEquipmentDetailView界面数据设置失败");
    details->Refresh(info);
    // The two conditions are opposites, so the player is offered either wearing or taking off, not
    // both.
    widget::SetShown(details->btnSetUp, !info->isEquiped);
    widget::SetShown(details->btnUnEquip, info->isEquiped);
}

void PopupEquipmentDetailView::OnInitStart() {
    btnMask->onClick.Connect(*this, &PopupEquipmentDetailView::Close);
    details->wearChanged.Connect(*this, &PopupEquipmentDetailView::Close);
}

Task<> PopupEquipmentDetailView::DoHide() {
    LOG.Info("[PopupEquipmentDetailView] DoHide");
    // Hands back the base task without awaiting it, so the log line above is written before the
    // hiding has finished.
    return WindowPopup::DoHide();
}

}  // namespace hx
