#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Animator;
class AudioClip;
class Button;
class ListItemView;
class RewardEventBehaviour;
class Text;

/// Opens the treasure box of one reward package. It only shows what the player has been given. A box can be hurried
/// once another of its size has been watched.
class PopupRewardView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Drop/PopupReward.prefab";

    struct ViewModel {
        /// Called with 0 as the popup closes; may be empty.
        std::function<void(int)> CmdCallBack;
        /// Item ids, of which the first five are shown.
        std::vector<int> DropItems;
        int Coin = 0;
    };

    enum class RewardStage { Idle, StartPlay, Playing, PlayEnd, WaitClose };
    enum class ButtonState { None, Open, Jump, Contine, Close };

    /// The size of box that holds that many items.
    static int GetIndex(int dropNum) { return (dropNum - 1) / 2; }

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }

protected:
    /// Throws when the data is no ViewModel.
    void OnSetData() override;
    void OnInitStart() override;

private:
    /// The slot of each item: the middle one, then pairs outwards.
    static constexpr std::array _showSequence{2, 1, 3, 0, 4};

    bool& IsBoxViewed() const;
    void SetBtnState(ButtonState state);
    void OnClick();
    Task<> PlayWithRelicsCount();
    void CreateItem();
    void OnShowItem(int stage);
    void Skip();
    void OnPlayEnd();
    void Finish();
    void ShowCoins(int amount);

    void PlayBoxSound() const;
    Task<> PlayItemSound();
    Task<> PlayCoinSound(float time);
    void StopCoinSound();

    Ref<Animator> boxAnimator;
    Ref<Button> btnMask;
    Ref<Button> btnClick;
    Ref<Button> btnContinue;
    Ref<Button> btnClose;
    Ref<Text> textHint;
    Ref<GameObject> itemEffectTemplate;
    Ref<ListItemView> itemCellTemplate;
    /// Its children are the five slots, from left to right.
    Ref<Transform> listItemParent;
    Ref<GameObject> textCoinParent;
    Ref<Text> textCoin;
    Ref<RewardEventBehaviour> behaviour;

    std::vector<Ref<GameObject>> _itemEffects;
    std::string _curAnimName;
    int _itemNum = 0;
    bool _canJump = false;
    Routine _coinAnim;
    bool _isCoinSoundOn = false;
    AssetPtr<AudioClip> _coinClip;
    AssetPtr<AudioClip> _itemClip;
    AssetPtr<AudioClip> _boxClip;
    std::shared_ptr<ViewModel> _data;
    RewardStage _curStage = RewardStage::Idle;
};

}  // namespace hx
