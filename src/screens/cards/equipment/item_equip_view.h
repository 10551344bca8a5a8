#pragma once

#include "player/records/record_fwd.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Button;
class CanvasGroup;
class Image;
class UIIconBinder;

/// A piece of equipment in a slot or a pack. Given a piece as its data, it only displays it.
class ItemEquipView final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Equipment/ItemEquip.prefab";

    void Describe(Fields& fields) override;

    /// A stock piece is drawn as an empty slot. In show mode the cell takes no taps. Throws for null.
    void Refresh(const EquipmentPtr& info, bool isShowMode);

private:
    void Awake() override;
    void OnSetData() override;
    void OnClick();

    Ref<Button> btn;
    Ref<CanvasGroup> canvasGroup;
    Ref<UIIconBinder> imgBg;
    Ref<UIIconBinder> imgTag;
    Ref<UIIconBinder> imgType;
    Ref<UIIconBinder> imgEmpty;
    Ref<Image> imgIcon;
    Ref<GameObject> isNew;
    EquipmentPtr _info;
};

}  // namespace hx
