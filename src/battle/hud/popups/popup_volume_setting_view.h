#pragma once

#include "ui/framework/dialogs/sound_switches_popup.h"

namespace hx {

/// The sound switches of the pause view. Its data, if any, is a `std::function<void(bool)>` that hears, once it has
/// closed, whether either is on.
class PopupVolumeSettingView final : public SoundSwitchesPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Mall/PopupVolumeSetting.prefab";

protected:
    Task<> OnCloseClick() override;
};

}  // namespace hx
