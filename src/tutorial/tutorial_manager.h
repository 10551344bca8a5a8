#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/base/singleton_mono.h"
#include "tutorial/tutorial_flow.h"

namespace hx {

class RectTransform;
class TutorialView;

/// The tutorial's one service: its switch, its flow of steps, the overlay that they draw on and the widgets that they
/// point at.
class TutorialManager final : public SingletonMono<TutorialManager> {
public:
    /// On at every launch. Switching it off lifts the locks of other screens; the flow runs on.
    static bool IsTutorialEnable() { return _isTutorialEnable; }
    static void SwitchTutorialEnable();

    /// Completes on a later frame, by which time start-up has loaded the player's record.
    Task<> Init();
    /// The world of the fights that the steps guide. Start-up hands it in before `Init`.
    void SetBattleWorld(World& world) { _battleWorld = WorldRef(world); }
    /// Lets go of the flow and the view.
    void Release();

    /// Whether a step, or that step, holds the screen.
    bool IsProcessingTutorial() const;
    bool IsProcessingTutorialStep(TutorialStep step) const;
    /// Ends the step, if it is pending.
    void TryFinishTutorial(TutorialStep step) const;

    /// For developers: these three start the formation lessons, the first two in a new flow.
    void TestStartBattleFlow();
    void OnEnterBattleScene() { TestStartBattleFlow(); }
    void ShowTutorial(TutorialStep step) const;

    TutorialView& GetAndShowTutorialView() const;
    /// Also clears it.
    void HideTutorialView() const;
    /// Whether the overlay's hand is showing a drag.
    bool IsTutorialDrag() const;

    /// Replaces an earlier widget of that key.
    void RegisterWidget(std::string_view key, Ref<RectTransform> target);
    void RemoveWidget(std::string_view key);
    /// Empty when none is registered.
    Ref<RectTransform> GetWidget(std::string_view key) const;

    /// While blocked, the player can neither drag nor zoom the battle camera.
    void BlockDragMap() { _isBlockDragMap = true; }
    void ReleaseDragMap() { _isBlockDragMap = false; }
    bool IsBlockDragMap() const { return _isBlockDragMap; }

    static inline bool isDestroyed = false;

    /// Both are empty until Init completes; the flow stays so if the switch is off then.
    std::shared_ptr<TutorialFlow> tutorialFlow;
    Ref<TutorialView> tutorialView;

private:
    void Update() override;
    void OnDestroy() override { isDestroyed = true; }

    static inline bool _isTutorialEnable = true;
    std::map<std::string, Ref<RectTransform>, std::less<>> tutorialTargets;
    bool _isBlockDragMap = false;
    WorldRef _battleWorld;
};

}  // namespace hx
