#pragma once

#include <functional>

#include "screens/cards/partners/card_roster.h"
#include "ui/framework/window_popup.h"

namespace hx {

class GridViewBindingAdapter;

/// All of the player's partners in a grid. Its data, a `std::function<void()>` or nothing, is called whenever one of
/// them has evolved or been sent home from here.
class PopupMyTeamView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupMyTeam.prefab";

    void Describe(Fields& fields) override;

private:
    void OnInitStart() override;
    void OnCleanUp() override { _roster.Unbind(); }
    void Update() override { _roster.Update(); }

    Ref<Button> btnClose;
    Ref<GridViewBindingAdapter> listCards;
    CardRoster _roster;
};

}  // namespace hx
