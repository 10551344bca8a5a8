#pragma once

#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class Text;

/// Tells what the journey's weather does. The battle clock stands still for as long as it exists.
class WeatherDescView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Weather/WeatherDesc.prefab";

    void Describe(Fields& fields) override;
    bool isQueue() const override { return true; }

protected:
    void Awake() override;
    void OnShowStart() override;
    void OnDestroyed() override;

private:
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Button> btnClose;
};

}  // namespace hx
