#include "app/util/timer_manager.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/waits.h"

namespace hx {

REGISTER_COMPONENT(TimerManager);

void TimerManager::StartTimer(std::function<void()> action, float interval, int repeatCount) {
    Run(std::move(action), interval, repeatCount, false);
}

void TimerManager::StartTimerRealTime(std::function<void()> action, float interval, int repeatCount) {
    Run(std::move(action), interval, repeatCount, true);
}

Routine TimerManager::Run(std::function<void()> action, float interval, int repeatCount, bool isRealTime) {
    for (int64_t count = 0; repeatCount == FOREVER || count < repeatCount; ++count) {
        // A real-time wait for nothing goes on inline, which would keep an endless timer in this frame for ever.
        co_await (isRealTime && interval > 0 ? WaitRealtime(interval) : Wait(interval));
        action();
    }
}

}  // namespace hx
