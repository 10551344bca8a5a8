#pragma once

#include <cstdint>
#include <functional>

#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class ListHeroView;

/// Lets the player choose which role a card evolves into, when it does so by absorbing its like.
class PopupHeroCardEvolutionView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupHeroCardEvolution.prefab";

    struct ViewModel {
        ViewModel(std::function<void()> action, int64_t id, int roleId)
            : Id(id), RoleId(roleId), CmdCallBack(std::move(action)) {}

        /// The card, and its present role.
        int64_t Id;
        int RoleId;
        /// Called once the card has evolved, which is after this popup has closed.
        std::function<void()> CmdCallBack;
    };

    void Describe(Fields& fields) override;

private:
    void OnSetData() override;
    void OnInitStart() override;
    void OnClickClose();
    void Choose(int roleId);
    Task<> ClosePanel();

    Ref<ListHeroView> viewList;
    Ref<Button> btnClose;
};

}  // namespace hx
