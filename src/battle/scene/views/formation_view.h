#pragma once

#include <functional>
#include <vector>

#include "engine/scene/routine.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class BackpackView;
class Button;
class CardPackView;
class ClipPlayer;
class Dropdown;
class Image;
class PropertyResourceView;
class Text;
class UIIconBinder;
struct StageEventTemplateExt;

/// The screen between two fights. After a finished day it waits while the player arranges the party and visits the
/// day's encounter; a day that is still to be fought starts at once.
class FormationView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/Formation.prefab";

    void Describe(Fields& fields) override;

    void HidePauseButton();
    void OnBackpackHideItemDetails();
    /// Whether the encounter's page is shown in place of the lineup.
    bool IsInShopView() const { return _isInShopView; }

    /// Either may be absent.
    Ref<BackpackView> backpackView;
    Ref<CardPackView> cardPackView;

private:
    void Awake() override;
    void OnInitStart() override;
    void OnShowDone() override;
    void OnCleanUp() override;

    Task<> InitView();
    Task<> UseLandscapeLayout();
    void InitPacks();
    void InitNextDay() const;
    void InitPlayerInfo() const;
    void CloseComponents();

    void OnClickFight();
    /// When it is false, the player is asked, and a confirmation makes the callback.
    bool CanFight(const std::function<void()>& callback) const;
    Task<> FightPassDay();
    Task<> Fight();

    void InitRevive();
    void RefreshReviveState() const;
    Task<> OnRevive();
    void OnRevivePopupReturn(bool isRevive);
    void OnSuspend();
    void OnSuspendCallback(int op);

    void InitNpc();
    bool HasEncounter() const;
    Routine PlayShowEventBtnAnim();
    void OnShop();
    void OnLeaveMeetView(bool isFinish);

    void InitDebugTool();
    void ShowDebugTools(bool isViewOpen) const;
    Task<> FightTest();
    Task<> JumpToChosenDay();

    /// One page wide. `pageContent` holds the lineup's page and, to its right, `pageShop`.
    Ref<RectTransform> safeArea;
    Ref<RectTransform> pageContent;
    Ref<RectTransform> pageShop;
    Ref<Button> btnFight;
    Ref<Text> txtNextDayCost;
    Ref<UIIconBinder> binderFight;
    Ref<Button> btnPause;
    Ref<Button> btnRevive;
    Ref<Button> btnShop;
    Ref<UIIconBinder> iconBinderShop;
    Ref<ClipPlayer> animShowEventBtn;
    /// Where `btnShop` comes to rest.
    Ref<RectTransform> btnShopPos;
    Ref<PropertyResourceView> propertyResourceCurrencyView;
    Ref<Text> txtLevel;
    Ref<Text> txtExp;
    Ref<Image> imgExp;
    Ref<Button> btnFightTest;
    Ref<GameObject> objDebugTool;
    Ref<Dropdown> dropDown;
    Ref<Button> btnEnter;

    /// Null unless the screen waits for the player.
    const StageEventTemplateExt* _dayEvent = nullptr;
    bool _currentEventFinished = false;
    bool _isDayPaid = false;
    bool _isInShopView = false;
    Vec3 _lastCamPos{0};
};

}  // namespace hx
