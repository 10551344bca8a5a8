#pragma once

#include "screens/cards/items/offer_view.h"

namespace hx {

/// One offer of a shop, an item or a partner. The shop decides the purchase, and then sets `HavePurchased`.
class ItemGoodsDetailsView final : public OfferView {
public:
    struct ViewModel : OfferViewModel {
        using OfferViewModel::OfferViewModel;
    };

private:
    void OnSetData() override;
    void SetPurchased() override;
    void InitViewModel(const ViewModel& model) const;
    void DrawGoods(const ItemTemplateExt& item) const;
};

}  // namespace hx
