#pragma once

#include <functional>

#include "player/records/record_fwd.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Button;
class Image;
class ItemAttributeSimple;
class Text;

/// One partner group of the list, whose `GroupInfo` is its data.
class ItemPartnerView final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Partner/ItemPartner.prefab";

    void Describe(Fields& fields) override;
    /// A tap calls `func` with the group.
    void Init(std::function<void(GroupPtr)> func);
    void Refresh(const GroupPtr& info);

private:
    void OnSetData() override;

    Ref<Button> _btn;
    Ref<Image> icon;
    /// Takes the group's colour.
    Ref<Image> group;
    Ref<Text> txtName;
    Ref<Text> level;
    Ref<GameObject> canUpgrade;
    Ref<GameObject> maxLevel;
    Ref<ItemAttributeSimple> attr1;
    Ref<ItemAttributeSimple> attr2;
    GroupPtr _info;
};

}  // namespace hx
