#pragma once

#include <string>

#include "ui/framework/ui_panel.h"

namespace hx {

class Slider;
class Text;

/// The loading screen: a bar, a percentage and one tip. Its data is the progress, a float from 0 to 1.
class LoadingView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/Loading.prefab";
    /// The variant that follows the login panel.
    static constexpr std::string_view ENTER_LOCATION = "Assets/Package/UI/Common/EnterLoading.prefab";

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Progress; }

    /// Closes the screen a few seconds from now, whatever its bar shows.
    Task<> DelayClose();

protected:
    void Awake() override;
    /// Throws when the data is no float.
    void OnSetData() override;
    void OnShowStart() override;

private:
    Ref<Text> txtTips;
    Ref<Text> txtProgressBar;
    Ref<Slider> sliderProgressBar;
    std::string _loadingMessage;
};

}  // namespace hx
