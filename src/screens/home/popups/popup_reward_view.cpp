/*
 * Plays the box as a state machine in `_curStage`: a tap starts the animation, clip events
 * forwarded by the behaviour uncover the items, and the end event unlocks closing. The coin count
 * runs beside it on its own timer, matched to the clip by a table of lengths. All four buttons
 * lead to one handler, which goes by the stage and not by the button pressed. Closing records that
 * this size of box has been watched, which is what lets a later one be hurried.
 */
#include "screens/home/popups/popup_reward_view.h"

#include <algorithm>

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "battle/scene/views/list_item_view.h"
#include "config/journey/drop_item_data.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/enum_name.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/home/popups/gift_cells.h"
#include "screens/home/popups/reward_event_behaviour.h"
#include "ui/framework/ui_utils.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PopupRewardView>();

/// Until the lid flies open and the coins start to pour.
constexpr float OPENING_SECONDS = 1.3f;
/// The whole of the box's animation, for one to five items.
constexpr std::array BOX_SECONDS{3.3f, 2.4f, 6.16f, 2.4f, 9.6f};
constexpr float SKIP_SPEED = 5;
constexpr float ITEM_SOUND_DELAY = 0.3f;
constexpr float COIN_SOUND_TAIL = 0.1f;
/// Where, within an item's effect, its cell goes.
constexpr std::string_view CELL_HOLDER = "Parent/pingzh (1)";

}  // namespace

REGISTER_COMPONENT(PopupRewardView);

void PopupRewardView::Describe(Fields& fields) {
    fields("boxAnimator", boxAnimator)("behaviour", behaviour);
    fields("btnMask", btnMask)("btnClick", btnClick)("btnContinue", btnContinue)("btnClose", btnClose);
    fields("itemEffectTemplate", itemEffectTemplate)("itemCellTemplate", itemCellTemplate);
    fields("listItemParent", listItemParent)("textHint", textHint);
    fields("textCoinParent", textCoinParent)("textCoin", textCoin);
}

void PopupRewardView::OnSetData() {
    _data = Data().As<ViewModel>();
    if (!_data) throw Error("Data is null");
    // Seven drops become 5 here, as there are five slots; the count also picks the clip, so three
    // items play "BoxMain_open3".
    _itemNum = static_cast<int>(std::min(_data->DropItems.size(), _showSequence.size()));
    _curAnimName = Format("BoxMain_open{0}", _itemNum);
}

void PopupRewardView::OnInitStart() {
    if (!_data) OnSetData();
    for (const Ref<Button>& button : {btnMask, btnClick, btnContinue, btnClose}) {
        button->onClick.Connect(*this, &PopupRewardView::OnClick);
    }
    itemCellTemplate->GetObject().SetActive(false);
    textCoinParent->SetActive(false);
    behaviour->Init([this](int stage) { OnShowItem(stage); }, [this] { OnPlayEnd(); });
    SetBtnState(ButtonState::Open);

    const AssetManager& assets = AssetManager::Instance();
    _coinClip = assets.LoadAssetSyncAsType<AudioClip>(GameDefine::AUDIO_REWARD_COIN);
    _itemClip = assets.LoadAssetSyncAsType<AudioClip>(GameDefine::AUDIO_REWARD_ITEM);
    _boxClip = assets.LoadAssetSyncAsType<AudioClip>(GameDefine::AUDIO_REWARD_BOX);
    // Read once, before `Finish` can set the flag, so a first viewing can't be hurried.
    _canJump = IsBoxViewed();

    // Going straight to WaitClose also keeps a tap from reaching `PlayWithRelicsCount`, which
    // would look up length -1.
    if (_itemNum == 0) {  // no animation would ever end
        ShowCoins(_data->Coin);
        OnPlayEnd();
    }
}

// Returns a reference into the player's data, so that `Finish` can write through it. One or two
// items share entry 0, three or four entry 1, and five use entry 2.
bool& PopupRewardView::IsBoxViewed() const {
    return Me::Instance().Player->boxViewedIds.value().at(GetIndex(_itemNum));
}

// The mask only stops reacting, while the other controls disappear.
void PopupRewardView::SetBtnState(ButtonState state) {
    btnClick->GetObject().SetActive(state == ButtonState::Open);
    textHint->GetObject().SetActive(state == ButtonState::Jump);
    btnMask->SetInteractable(state == ButtonState::Jump);
    btnContinue->GetObject().SetActive(state == ButtonState::Contine);
    btnClose->GetObject().SetActive(state == ButtonState::Close);
}

// Taps in the stages not named here do nothing, nor do taps during a first viewing.
void PopupRewardView::OnClick() {
    LOG.DebugFormat("[PopupRewardView] 当前状态是：{0}", EnumName(_curStage));
    if (_curStage == RewardStage::Idle) {
        // Leaving Idle first keeps a second tap from starting the box again.
        _curStage = RewardStage::StartPlay;
        PlayWithRelicsCount();
    } else if (_curStage == RewardStage::Playing && _canJump) {
        Skip();
    } else if (_curStage == RewardStage::WaitClose && !IsClosing()) {
        // Without the check for closing, a double tap would save and call back twice.
        Finish();
    }
}

Task<> PopupRewardView::PlayWithRelicsCount() {
    PlayBoxSound();
    boxAnimator->CrossFade(_curAnimName, 0);
    // The effects must exist before the first clip event, since `OnShowItem` looks them up by
    // index.
    CreateItem();
    _curStage = RewardStage::Playing;
    SetBtnState(_canJump ? ButtonState::Jump : ButtonState::None);

    co_await WaitRealtime(OPENING_SECONDS);
    // During the wait `Skip` may have shown the final amount; going on would count from 0 again
    // and start the coin loop.
    if (IsDestroyed() || _curStage != RewardStage::Playing) co_return;
    ShowCoins(0);
    // The count ends with the clip: three items leave 6.16 - 1.3 = 4.86 seconds.
    const float duration = At(BOX_SECONDS, _itemNum - 1) - OPENING_SECONDS;
    PlayCoinSound(duration);
    _coinAnim = UIUtils::PlayAddCoinAnim(*this, textCoin, nullptr, nullptr, 0, _data->Coin, 0, duration, 0);
}

void PopupRewardView::CreateItem() {
    _itemEffects.clear();
    for (int index = 0; index < _itemNum; ++index) {
        // The first item goes under child 2, the second under child 1 and the third under child 3,
        // so the row grows from the middle.
        const Ref<GameObject> effect = itemEffectTemplate->Clone(listItemParent->GetChild(At(_showSequence, index)));
        effect->GetTransform().SetLocalPosition(VEC_ZERO);
        const DropItemData item{.itemId = At(_data->DropItems, index), .count = 1};
        AddGiftCell(*itemCellTemplate, *effect->GetTransform().Find(CELL_HOLDER), item);
        _itemEffects.push_back(effect);
    }
}

// The stage is a running total, and only the newest items are switched on: 1 gives index 0, 3
// gives 1 and 2, 5 gives 3 and 4. With four items the last stage stops at index 3.
void PopupRewardView::OnShowItem(int stage) {
    constexpr int ITEMS_IN_A_PAIR = 2;
    for (int index = std::max(stage - ITEMS_IN_A_PAIR, 0); index < std::min(stage, _itemNum); ++index) {
        At(_itemEffects, index)->SetActive(true);
    }
    PlayItemSound();
}

// The clip isn't cut off but runs five times as fast, so its events still uncover the remaining
// items and lead to `OnPlayEnd`. The new stage also stops a coin count that is still waiting to
// start.
void PopupRewardView::Skip() {
    _curStage = RewardStage::PlayEnd;
    boxAnimator->SetSpeed(SKIP_SPEED);
    // Stopped before the total is written, or the running count could overwrite it.
    _coinAnim.Stop();
    ShowCoins(_data->Coin);
    StopCoinSound();
    Transform& counter = textCoin->GetTransform();
    // Sets the height to 0 and keeps the other two coordinates.
    counter.SetLocalPosition(counter.LocalPosition() * Vec3{1, 0, 1});
    SetBtnState(ButtonState::None);
}

void PopupRewardView::OnPlayEnd() {
    _curStage = RewardStage::WaitClose;
    SetBtnState(ButtonState::Close);
    boxAnimator->SetSpeed(1);
}

void PopupRewardView::Finish() {
    // An empty box must not count as watched: `GetIndex(0)` is 0 too, because -1 / 2 rounds
    // towards zero, and would mark the smallest size.
    if (_itemNum > 0) IsBoxViewed() = true;
    Me::Instance().Save();
    Close();
    // Runs without waiting for the popup to finish closing.
    if (_data->CmdCallBack) _data->CmdCallBack(0);
}

void PopupRewardView::ShowCoins(int amount) {
    textCoinParent->SetActive(true);
    textCoin->SetText(std::to_string(amount));
}

void PopupRewardView::PlayBoxSound() const {
    if (_boxClip) AudioPlayerManager::Instance().PlayAudio(_boxClip);
}

Task<> PopupRewardView::PlayItemSound() {
    co_await WaitRealtime(ITEM_SOUND_DELAY);
    if (_itemClip) AudioPlayerManager::Instance().PlayAudio(_itemClip);
}

/// Outlives the popup, so that the loop stops however that ends.
Task<> PopupRewardView::PlayCoinSound(float time) {
    if (!_coinClip) co_return;
    AudioPlayerManager::Instance().PlayAudio(_coinClip, true);
    _isCoinSoundOn = true;
    co_await WaitRealtime(time + COIN_SOUND_TAIL);
    StopCoinSound();
}

/// Only once: by the second time, the sound may be the next popup's.
void PopupRewardView::StopCoinSound() {
    if (std::exchange(_isCoinSoundOn, false)) AudioPlayerManager::Instance().StopAudio(_coinClip);
}

}  // namespace hx
