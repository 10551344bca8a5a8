#pragma once

#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class ItemEquipDetailView;

/// Shows the `EquipmentInfo` that is its data. It closes once the piece is put on or taken off; a sale leaves it to
/// the equipment screen, which asks first.
class PopupEquipmentDetailView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Equipment/PopupEquipmentDetail.prefab";

    void Describe(Fields& fields) override;

private:
    void OnSetData() override;
    void OnInitStart() override;
    Task<> DoHide() override;

    Ref<ItemEquipDetailView> details;
    Ref<Button> btnMask;
};

}  // namespace hx
