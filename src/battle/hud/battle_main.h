#pragma once

#include <functional>

#include "battle/base/held_field.h"
#include "battle/data/records/level_up_lock.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace hx {

class BattleIndicator;
class BattlePowerBar;
class ClipPlayer;
class CountDownBehaviour;
class DayLifeWidget;
class Image;
class Prefab;
class Slider;
class Text;
struct HeroLevelTemplateExt;

/// The body of the battle HUD: time, experience, money, power and the skill controls.
///
/// The experience bar runs after the hero's experience, and it is the bar that stops the fight for a level-up choice
/// when it crosses a level.
class BattleMain final : public Behaviour {
public:
    /// Set from the crossing of a level until its choice has closed. The bar waits meanwhile.
    static constexpr HeldField<LevelUpLock, bool, &LevelUpLock::isLockUpdateExp> IsLockUpdateExp{};

    /// These hold and free the bar of the linked battle.
    static void LockUpdateExp();
    static void UnlockUpdateExp();

    void Describe(Fields& fields) override;

    /// The world of the fight that the HUD shows, which the HUD's setup hands in. The controls below take it too.
    void SetWorld(World& world);

    /// Whether the experience bar is still behind the hero's experience.
    bool HasExpAnimationToPlay() const;
    void PlayLevelUpAnimation();
    void StopLevelUpAnimation();

    void OpenBag();
    void CloseBag();

    /// Flies a treasure box into the row of items.
    Task<> PlayTreasureBoxAnimation();
    /// Flies the first box back out, and then makes the callback, which may be empty. Throws when there is no box.
    void OpenTreasureBox(std::function<void()> callback);

    void PlayBossWarning();

    Ref<DayLifeWidget> dayLifeWidget;
    Ref<CountDownBehaviour> bigCountDown;
    Ref<BattleIndicator> indicator;
    Ref<BattlePowerBar> powerBar;
    Ref<GameObject> bagParent;
    /// Holds the arrows on the screen's edge.
    Ref<Transform> unitPosHintParent;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SubscribeToBattle();
    void OnPlayerSpawn();
    void OnHideBattleUI();
    void OnStealCurrency(int currency);
    void OnSlider();
    void HideAllBag();
    void ShowTimeOfDay();
    GameObject& MakeFlyingBox();

    void RefreshCoin();
    /// The experience of the hero of this HUD's fight.
    int HeroExp() const;
    int ShownCoin() const;
    Routine RunCoinCounter();

    void RefreshExp(int exp, bool forceFull);
    Routine RunExpBar();
    void StepExpBar();
    void JumpExpBar(int exp);
    void CrossLevel(const HeroLevelTemplateExt& reached);
    bool CanHeroChoose() const;

    Ref<Text> textLevel;
    Ref<Image> imageExpProgress;
    Ref<Text> textExp;
    /// For developers: the speed of the fight while a skill is aimed.
    Ref<Slider> sliderSpeed;
    AssetPtr<Prefab> indicatorTemplate;
    Ref<Transform> indicatorParent;
    AssetPtr<Prefab> powerBarTemplate;
    Ref<Transform> powerBarParent;
    Ref<ClipPlayer> levelUpAnimation;
    Ref<Text> textCoin;
    Ref<Text> textCoinAdd;
    Ref<GameObject> bagOpen;
    /// The row of boxes, one of its icons, and the box that flies to and from it.
    Ref<Transform> ItemRoot;
    Ref<GameObject> boxIconTemplate;
    Ref<Transform> ItemFlyObj;

    WorldRef _world;
    Color expProgressInitColor;
    int targetCoin = 0;
    /// The experience last drawn. While a choice is open it stands at the end of the old level, behind `_nowExp`.
    int currentExp = -1;
    int textLevelCache = -1;
    int _nowExp = 0;
    int _lastLevel = 0;
};

}  // namespace hx
