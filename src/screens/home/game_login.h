#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

class Button;

/// The first screen. Its button leads a new player straight into the tutorial battle, and any other player home.
class GameLogin final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Login/LoginView.prefab";

    void Describe(Fields& fields) override;

    Task<> OnClickLogin();

    Ref<Button> btnEnter;
    /// A developer's template may have this button, which deletes the save file.
    Ref<Button> btnClear;

protected:
    void OnInitStart() override;

private:
    void OnEnter();
};

}  // namespace hx
