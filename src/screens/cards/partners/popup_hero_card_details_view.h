#pragma once

#include <functional>
#include <string>

#include "battle/scene/views/list_hero_view_formation.h"
#include "screens/cards/partners/relic_cost.h"
#include "ui/framework/window_popup.h"

namespace hx {

class ListHeroItemView;

/// One partner in full, with what can be done to it between fights: evolving it, and sending it home for money.
class PopupHeroCardDetailsView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupHeroCardDetails.prefab";

    struct ViewModel {
        ViewModel(std::function<void()> callback, std::shared_ptr<ListHeroViewFormation::ViewModel> model)
            : HeroItemViewModel(std::move(model)), CmdCallBack(std::move(callback)) {}

        std::shared_ptr<ListHeroViewFormation::ViewModel> HeroItemViewModel;
        /// Called once the card has evolved or been sent home, which can be after this popup has closed.
        std::function<void()> CmdCallBack;
    };

    void Describe(Fields& fields) override;

private:
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowDone() override;

    void SetDetailsView(const RoleTemplateExt& role);
    void OfferRepatriation(const RoleTemplateExt& role);
    void OfferSuperEvolution(const RoleTemplateExt& role, int relicId);
    Task<> OnEvolutionCardClick();
    Task<> SuperEvolve();
    void OnClickRepatriate();
    void Repatriate();

    Ref<ListHeroItemView> viewHeroDetails;
    Ref<Button> btnOutSide;
    RelicCost _cost;
    Ref<Button> btnEvolution;
    Ref<Button> btnRepatriate;

    CardPtr _card;
    std::function<void()> _onChanged;
    /// The role that a super evolution leads to; 0 when the card evolves otherwise, or not at all.
    int _superEvolutionCardId = 0;
    std::string _repatriateMessage;
    int _sellPrice = 0;
};

}  // namespace hx
