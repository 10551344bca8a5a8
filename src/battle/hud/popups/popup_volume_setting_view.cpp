/*
 * Fetches the callback before the panel closes, and calls it afterwards with the state of the
 * switches.
 */
#include "battle/hud/popups/popup_volume_setting_view.h"

#include <functional>

namespace hx {

REGISTER_COMPONENT(PopupVolumeSettingView);

Task<> PopupVolumeSettingView::OnCloseClick() {
    const auto callback = Data().As<std::function<void(bool)>>();
    co_await Close();
    if (callback && *callback) (*callback)(IsAnySoundOn());
}

}  // namespace hx
