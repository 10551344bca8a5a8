/*
 * Runs the HUD's body: aiming, the power bar, the coin counter, the time of day, the bag and the
 * flying treasure boxes. The world may arrive before or after Awake, so Awake and SetWorld each do
 * what is possible at that moment, and the later one completes the wiring. Update works out the
 * coin total, and a routine started in OnEnable moves the label towards it frame by frame. Stage
 * events cover the rest: the hero's arrival, stolen currency and the hiding of the battle UI.
 */
#include "battle/hud/battle_main.h"

#include <algorithm>
#include <utility>

#include "app/base/assets/asset_loader.h"
#include "app/events/battle_events.h"
#include "app/gm_manager.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/time_system.h"
#include "battle/hud/aiming/battle_indicator.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/day_life_widget.h"
#include "battle/hud/widgets/battle_power_bar.h"
#include "battle/hud/widgets/battle_scissor_amount_view.h"
#include "battle/hud/widgets/count_down_behaviour.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/prefab.h"
#include "engine/core/fields.h"
#include "engine/core/text_utils.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "player/records/stage_info.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"

namespace hx {

namespace {

constexpr std::string_view BOSS_WARNING_PATH = "Assets/Package/Vfx/Battle/Common/Boss_Warning.prefab";

/// Over a day's last seconds, this share of the night falls.
constexpr float DUSK_SECONDS = 10;
constexpr float DUSK_WEIGHT = 0.8f;

constexpr float BOX_WAIT_SECONDS = 0.2f;
constexpr float BOX_RETURN_SECONDS = 0.8f;

/// The journey's money, with what this fight has brought.
int CurrentCoin(const World& world) {
    return world.Singleton<DropSystem::Singleton>().GetDropCoinCount() + Me::Instance().Player->currency->Value();
}

}  // namespace

REGISTER_COMPONENT(BattleMain);

void BattleMain::Describe(Fields& fields) {
    fields("dayLifeWidget", dayLifeWidget)("bigCountDown", bigCountDown)("sliderSpeed", sliderSpeed);
    fields("textLevel", textLevel)("imageExpProgress", imageExpProgress)("textExp", textExp);
    fields("levelUpAnimation", levelUpAnimation);
    fields("indicatorTemplate", indicatorTemplate)("indicatorParent", indicatorParent);
    fields("powerBarTemplate", powerBarTemplate)("powerBarParent", powerBarParent);
    fields("textCoin", textCoin)("textCoinAdd", textCoinAdd)("bagParent", bagParent)("bagOpen", bagOpen);
    fields("unitPosHintParent", unitPosHintParent);
    fields("ItemRoot", ItemRoot)("boxIconTemplate", boxIconTemplate)("ItemFlyObj", ItemFlyObj);
    fields.Action("OnSlider", this, &BattleMain::OnSlider);
}

// Steps that need the fight are skipped while there is no world. SetWorld makes up for them, and
// takes an existing indicator as the sign that this has run. With one call to SetWorld, just one
// of the two subscribes, so no event is handled twice.
void BattleMain::Awake() {
    indicator = indicatorTemplate->Instantiate(indicatorParent)->GetComponent<BattleIndicator>();
    indicator->main = this;
    if (_world) indicator->SetWorld(*_world);
    powerBar = powerBarTemplate->Instantiate(powerBarParent)->GetComponent<BattlePowerBar>();
    if (_world) powerBar->SetWorld(*_world);
    sliderSpeed->SetValue(TimeSystem::defaultSlowSpeed);
    sliderSpeed->GetObject().SetActive(GMManager::Instance().IsEnable());
    if (_world) RefreshCoin();  // else it counts once it is given its fight
    // Kept from the prefab before anything recolours the bar.
    expProgressInitColor = imageExpProgress->GetColor();
    if (_world) SubscribeToBattle();  // else it listens once it is given its fight
    UnlockUpdateExp();
    HideAllBag();
}

void BattleMain::SetWorld(World& world) {
    _world = WorldRef(world);
    if (indicator) indicator->SetWorld(world);  // else it wakes later, and takes the world then
    if (indicator) SubscribeToBattle();         // after the indicator, which hears the hero arrive first
    if (powerBar) powerBar->SetWorld(world);
    if (const auto scissors = GetComponentInChildren<BattleScissorAmountView>(true)) scissors->SetWorld(world);
    if (textCoin) RefreshCoin();
}

void BattleMain::SubscribeToBattle() {
    const Ref<BattleStage>& scene = _world->Held<BattleStageLink>().stage;
    // Without a stage there is nothing to listen to, and the HUD then works from Update and its
    // routines alone.
    if (!scene) return;
    scene->Subscribe<BattleEventStateHideBattleUI>(this, [this](auto) { OnHideBattleUI(); });
    scene->Subscribe<BattleEventStealCurrency>(this, [this](auto event) { OnStealCurrency(event.currency); });
    scene->Subscribe<ActorSpawnPlayerEvent>(this, [this](const auto&) { OnPlayerSpawn(); });
}

void BattleMain::OnEnable() {
    // Both routines are started anew at each enabling. Without this stop, an older counter could
    // go on writing to the same label beside the new one.
    StopAllRoutines();
    RunCoinCounter();
    RunExpBar();
}

void BattleMain::Update() {
    // Comes before the phase test, so coins are still counted up while the fight is not in its
    // battling state.
    targetCoin = CurrentCoin(*_world);
    if (_world->Held<BattlePhase>().stateType != BattleStateType::Battling) return;
    const StagePtr stage = Me::Instance().GetCurStage();
    if (!stage || !stage->IsTutorialStage()) ShowTimeOfDay();
}

void BattleMain::ShowTimeOfDay() {
    const BattleClockRequests& clock = _world->Held<BattleClockRequests>();
    const float remain = clock.battleTimeRemain;
    dayLifeWidget->SetDayProgress(remain, clock.battleMaxDuration);
    bigCountDown->SetDayProgress(remain);
    const Ref<DayLifeBehaviour> night = UIManager::Instance().GetDayLifeBehaviour();
    // With 2.5 seconds left the fade is 1 - 2.5 / 10 = 0.75, passed on with the weight of 0.8. At
    // 0 the call stops, so the night keeps the last value that it was given.
    if (night && remain > 0 && remain < DUSK_SECONDS) night->SetFadeInPercent(1 - remain / DUSK_SECONDS, DUSK_WEIGHT);
}

void BattleMain::OnPlayerSpawn() {
    RefreshExp(HeroExp(), false);
    dayLifeWidget->PlayToDay();
}

void BattleMain::OnHideBattleUI() {
    // A running aim is ended while the indicator is still active; only then are its markers hidden
    // and the object switched off.
    indicator->ForceEndDrag();
    indicator->HideAttackItems();
    indicator->HideAllMoveItems();
    indicator->GetObject().SetActive(false);
    powerBar->GetObject().SetActive(false);
}

void BattleMain::OnSlider() { _world->Held<BattleClockRequests>().slowSpeed = sliderSpeed->Value(); }

void BattleMain::PlayBossWarning() {
    _world->Held<BattleStageLink>().stage->Loader().LoadTemplateSync(BOSS_WARNING_PATH, GetTransform());
}

void BattleMain::RefreshCoin() {
    targetCoin = CurrentCoin(*_world);
    textCoin->SetText(std::to_string(targetCoin));
    textCoinAdd->GetObject().SetActive(false);
}

// Reads the number back from the label, so the text must be a plain integer whenever this runs,
// without separators or a currency sign.
int BattleMain::ShownCoin() const { return ParseInt(textCoin->GetText()).value(); }

void BattleMain::OnStealCurrency(int currency) { textCoin->SetText(std::to_string(ShownCoin() + currency)); }

// Runs until it is stopped, and covers half of the remaining gap per frame. From 90 to 100 the
// label shows 95, 98, 99, 100; rounding up makes the last step at least 1, so the count does
// arrive. A total that falls is shown at once: from 100 to 90 the half step gives 95, and the
// minimum picks 90.
Routine BattleMain::RunCoinCounter() {
    for (int shown = ShownCoin();;) {
        if (shown != targetCoin) {
            shown = std::min(targetCoin, shown + CeilToInt((targetCoin - shown) / 2.0));
            textCoin->SetText(std::to_string(shown));
        }
        co_await EndOfFrame();
    }
}

void BattleMain::OpenBag() {
    bagParent->SetActive(true);
    bagOpen->SetActive(true);
}

void BattleMain::CloseBag() {
    HideAllBag();
    bagOpen->SetActive(false);
}

// Leaves bagOpen as it is. OpenBag switches both on, so the bag shows again whichever way it was
// hidden.
void BattleMain::HideAllBag() { bagParent->SetActive(false); }

// Copies the flying box beside its template and wakes the copy. Whoever calls this has to destroy
// the copy when its flight ends.
GameObject& BattleMain::MakeFlyingBox() {
    GameObject& box = *ItemFlyObj->GetObject().Clone(ItemFlyObj->Parent());
    box.SetActive(true);
    return box;
}

Task<> BattleMain::PlayTreasureBoxAnimation() {
    const Ref<GameObject> icon = boxIconTemplate->Clone(ItemRoot);
    icon->SetActive(true);
    // The new icon gets its place in the row only through a layout pass. Without forcing one here,
    // the position read next could be that of an icon not yet laid out.
    layout::RebuildImmediate(*RectOf(ItemRoot->GetObject()));
    const Vec3 place = icon->GetTransform().Position();
    const Ref<GameObject> box = MakeFlyingBox();

    co_await Wait(BOX_WAIT_SECONDS);
    // The HUD may have been torn down during the wait, so the box is tested before its clip is
    // used.
    if (!box) co_return;
    ClipPlayer& flight = *box->GetComponent<ClipPlayer>();
    flight.Play();
    // The move lasts exactly as long as the clip, so the box lands as its animation ends.
    co_await tween::Move(box->GetTransform(), place, flight.Length());

    // A box that drops as the fight ends can be opened before it has landed.
    if (icon) icon->GetComponent<Image>()->SetColor(COLOR_WHITE);
    if (box) box->Destroy();
}

// Takes the first icon out of the row and flies a box from its place back to where the flying
// box's template stands, the reverse of the way a dropped box goes. At least one icon has to be
// there.
void BattleMain::OpenTreasureBox(std::function<void()> callback) {
    if (ItemRoot->ChildCount() == 0) throw Error("[BattleMain] 宝箱图标未能正确生成");
    Transform& icon = ItemRoot->GetChild(0);
    const Ref<GameObject> box = MakeFlyingBox();
    box->GetTransform().SetLocalScale(VEC_ONE);
    // The icon's position has to be read before the icon is destroyed below.
    box->GetTransform().SetPosition(icon.Position());
    icon.GetObject().Destroy();

    const Tween flight = tween::Move(box->GetTransform(), ItemFlyObj->Position(), BOX_RETURN_SECONDS);
    // The handler holds its own Ref to the box, since it runs after this method has returned. The
    // callback may be empty, and is called once the box has been told to go.
    flight.OnComplete([box, callback = std::move(callback)] {
        box->Destroy();
        if (callback) callback();
    });
}

}  // namespace hx
