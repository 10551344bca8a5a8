/*
 * Binds the roster to the grid, sorts it once at the start, and passes each return from the
 * details on to the callback given as data.
 */
#include "screens/cards/partners/popup_my_team_view.h"

#include "engine/ui/controls/button.h"
#include "ui/framework/binding/binding_adapter.h"

namespace hx {

REGISTER_COMPONENT(PopupMyTeamView);

void PopupMyTeamView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("btnClose", btnClose)("listCards", listCards);
}

void PopupMyTeamView::OnInitStart() {
    btnClose->onClick.Connect(*this, &PopupMyTeamView::Close);
    _roster.detailsReturned.Connect(*this, [this] {
        // The data may be absent or an empty function, and calling an empty one would throw.
        if (const auto callback = Data().As<std::function<void()>>(); callback && *callback) (*callback)();
    });
    _roster.Bind(*listCards, false);
    _roster.Sort();
}

}  // namespace hx
