#pragma once

#include <string>

#include "screens/cards/items/offer_view.h"

namespace hx {

class SkeletonGraphic;
class Slider;

/// The details of a slot's item, with buttons to put it on and take it off; or an offer, which in rescue mode is a
/// wounded partner with a health bar.
class ItemDetailsView final : public OfferView {
public:
    struct ViewModel : OfferViewModel {
        using OfferViewModel::OfferViewModel;

        /// Set to hide the evolution mark.
        SharedProperty<bool> HaveCompose = NewProperty(false);
        bool isHpFraction = false;
    };

    void Describe(Fields& fields) override;
    void SetItemName(const std::string& itemName) const override;

    /// What a kind of relic (1), consumable (2) or equipment (3) is called; empty for an unknown one.
    static std::string SetSubTypeTitle(int mainType, int subType);
    static std::string GetSubTypeName(std::string_view textId, std::string_view defaultText);

private:
    void Awake() override;
    void OnSetData() override;
    void SetPurchased() override;
    void OnItemClick() override;

    /// Tells whether it showed a battle item of a slot.
    bool InitViewModel(const ViewModel& model);
    void DrawSlotItem(const ListItemView::ViewModel& slot);
    void DrawBattleItem(const ItemTemplateExt& item);
    void SetTitleEquipmentImage(int quality) const;
    void SetEquipped(bool isEquipped) const;
    void BindRescueHp(ViewModel& model);
    void OnTakeItClick() const;
    void OnTakeOffClick() const;
    void Equip(int op) const;

    Ref<Text> txtNameOther;
    Ref<UIIconBinder> iconRelic;
    /// The layout for battle items, and that for everything else.
    Ref<CanvasGroup> cgRemains;
    Ref<CanvasGroup> cgConsumables;
    Ref<Text> txtEffect;
    Ref<Text> txtTitle;
    Ref<Button> btnTakeIt;
    Ref<Button> btnTakeOff;
    Ref<GameObject> txtPriceParent;
    Ref<GameObject> objFree;
    bool isRescueMode = false;
    Ref<SkeletonGraphic> skeletonRescue;
    Ref<Slider> sldHp;

    int _battleItemType = 0;
    Connection _composeChanged;
    Connection _hpChanged;
};

}  // namespace hx
