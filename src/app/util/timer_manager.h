#pragma once

#include <functional>

#include "app/base/singleton_mono.h"
#include "engine/scene/routine.h"

namespace hx {

/// Calls functions at intervals. A timer ends with its count, when its function throws, or with the manager.
class TimerManager final : public SingletonMono<TimerManager> {
public:
    static constexpr int FOREVER = -1;

    /// Runs on scaled game time. The first call comes one interval from now.
    void StartTimer(std::function<void()> action, float interval, int repeatCount);
    void StartTimerRealTime(std::function<void()> action, float interval, int repeatCount);

private:
    Routine Run(std::function<void()> action, float interval, int repeatCount, bool isRealTime);
};

}  // namespace hx
