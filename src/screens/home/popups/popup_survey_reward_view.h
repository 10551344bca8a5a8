#pragma once

#include <string>

#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class Text;

/// Invites the player to the host's questionnaire, and pays for it once, in energy and coins.
class PopupSurveyRewardView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/PopupSurveyReward.prefab";

    void Describe(Fields& fields) override;

protected:
    void OnInitStart() override;

private:
    void BindItems();
    void ShowButtons();
    void OnQuestionnaireSurveyClicked();
    void OnSurveyRewardCallback(const std::string& result);
    void OnCompleteSurvey();
    Task<> OnGetRewardClicked();

    Ref<Button> btnClose;
    Ref<Button> btnMask;
    Ref<Text> txtEnergyNum;
    Ref<Text> txtGoldNum;
    Ref<Button> btnGoSurvey;
    Ref<Button> btnGetReward;
    /// Marks over the two rewards, once they have been received.
    Ref<GameObject> objEnergyGetMask;
    Ref<GameObject> objGoldGetMask;
    bool _isClaiming = false;
};

}  // namespace hx
