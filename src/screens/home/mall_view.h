#pragma once

#include <vector>

#include "app/gm_manager.h"
#include "engine/animation/tween.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class CanvasGroup;
class PropertyResourceView;
class SelectDifficultyView;
class SkeletonGraphic;
class Text;

/// The home screen: journeys start here, and it leads to everything that the player does between them.
class MallView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Mall/Mall.prefab";

    void Describe(Fields& fields) override;
    int dialogType() const override { return DIALOGUE_SCENE; }

    /// Vibrates the device once.
    void Test();

protected:
    void OnInitStart() override;
    void OnInitDone() override { ChangeAnimTik(); }
    void OnShowStart() override;
    void OnShowDone() override;
    void OnHideStart() override;
    void OnCleanUp() override;

private:
    static constexpr int DIALOGUE_SCENE = 1;

    void BindButtons();
    void InitDebugTool();
    void OnSwitchEnable(GMManager::GMEventSwitchViewOpen event);
    void UnlockAllDifficulties();

    /// Holds each figure still for a moment, so that they do not idle in step.
    Task<> ChangeAnimTik();
    void BindHeroWeapon();
    void CheckEquipmentNew();
    void CheckUpgradeNew();
    void ShowDayCost();
    void ShowEnergyCD();

    Task<> OnClickSetting();
    Task<> OnClickEnergy();
    void OnClickBlocker();

    static void RefreshStageEvent();
    void OnClickEnterGame();
    void AskToContinue();
    void ContinueCallBack(bool isContinue);
    void EnterGame();
    Task<> OnFight();

    Ref<PropertyResourceView> propertyResourceCoinView;
    Ref<PropertyResourceView> propertyResourceEnergyView;
    Ref<Text> txtEnergyRecoverCD;
    Ref<Text> txtEnergy;
    Ref<Button> _btnEnter;
    Ref<Button> _btnCharacter;
    Ref<Button> _btnFriend;
    Ref<Button> _btnSetting;
    /// Lies behind everything, and catches the taps that miss.
    Ref<Button> _btnBlocker;
    /// The hero.
    Ref<SkeletonGraphic> _yang;
    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> euipmentNew;
    Ref<GameObject> partnerNew;
    Ref<SelectDifficultyView> selectDifficulty;
    std::vector<Ref<SkeletonGraphic>> _skeletons;
    Sequence currentCDAction;
    Ref<GameObject> objDebugTool;
    Ref<Button> btnUnlockAllDiff;
    Ref<Button> btnVibrate;
    Ref<Button> buttonQuestionnaireSurvey;
    Ref<Button> buttonDiscord;
};

}  // namespace hx
