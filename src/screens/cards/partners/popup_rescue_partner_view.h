#pragma once

#include <functional>
#include <vector>

#include "engine/scene/random.h"
#include "screens/cards/items/item_details_view.h"
#include "screens/cards/partners/rescue_offers.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class CardPackView;
class ListViewBindingAdapter;
class PropertyResourceView;

/// Offers three wounded partners, who cost the more the worse they are hurt, and who join at full health.
class PopupRescuePartnerView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Rescue/PopupRescuePartner.prefab";

    struct ViewModel {
        ViewModel(std::function<void(int)> action, float remainHp)
            : RemainHp(remainHp), CmdCallBack(std::move(action)) {}

        /// What the offers' health is drawn around, in ten-thousandths of full health.
        float RemainHp;
        /// Called with 1 once the player has left.
        std::function<void(int)> CmdCallBack;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int left = static_cast<int>(list.size()); left > 1; --left) {
            std::swap(list[Random::Range(0, left)], list[left - 1]);
        }
    }

private:
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowDone() override;
    void OnCleanUp() override;
    void InitRescuePartner(float remainHp);
    void OnItemClick(int key);
    void MarkBought(int key) const;
    void RefreshOffers() const;
    void ToggleCardPack();
    Task<> Leave();

    Ref<PropertyResourceView> propertyResourceCurrencyView;
    Ref<ListViewBindingAdapter> listPartnerView;
    Ref<Button> btnLeave;
    Ref<Button> btnTeam;
    Ref<Button> btnCloseTeam;
    Ref<CanvasGroup> cgCardPackView;
    Ref<CardPackView> cardPackView;

    /// By key.
    std::vector<RescuePartner> _partnerList;
    /// In the order shown.
    std::vector<std::shared_ptr<ItemDetailsView::ViewModel>> _cells;
    bool _isCardPackOpened = false;
};

}  // namespace hx
