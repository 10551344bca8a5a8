#pragma once

#include "app/singleton_mono.h"

namespace hx {

class TutorialFlow;
class TutorialView;

/// The tutorial's one service: its switch, its flow of steps and the overlay that they draw on.
class TutorialManager final : public SingletonMono<TutorialManager> {
public:
    /// On at every launch.
    static bool IsTutorialEnable() { return _isTutorialEnable; }
    static void SwitchTutorialEnable();

    /// Not awaited by start-up, which loads the player's record right after calling it.
    Task<> Init();
    /// Lets go of the flow and the view.
    void Release();

    static inline bool isDestroyed = false;

    std::shared_ptr<TutorialFlow> tutorialFlow;
    Ref<TutorialView> tutorialView;

protected:
    void OnDestroy() override { isDestroyed = true; }

private:
    static inline bool _isTutorialEnable = true;
    bool _isBlockDragMap = false;
};

}  // namespace hx
