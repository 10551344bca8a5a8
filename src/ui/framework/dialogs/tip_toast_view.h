#pragma once

#include <string>

#include "ui/framework/ui_element.h"

namespace hx {

class CanvasGroup;
class Text;

/// A one-line notice that pops up, stays a moment and fades away by itself.
class TipToastView final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/Toast.prefab";

    struct ToastData {
        std::string message;
        /// How long it stays fully shown; 0 is one second.
        float duration = 0;
    };

    void Describe(Fields& fields) override;

protected:
    void OnSetData() override;
    void OnInitStart() override;
    Task<> DoShow() override;
    void OnShowDone() override { DelayClose(); }
    Task<> DoHide() override;

private:
    Task<> DelayClose();

    Ref<Text> txtMsg;
    Ref<CanvasGroup> group;
    float _duration = 0;
};

}  // namespace hx
