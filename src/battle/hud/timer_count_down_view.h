#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/ecs/world_ref.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Image;
class Text;

/// Counts a fight's time down. The time spent on the lineup does not count.
class TimerCountDownView final : public UIElement {
public:
    using Formatter = std::function<std::string(TimeSpan remaining)>;

    /// Without a formatter it shows hours, minutes and seconds.
    explicit TimerCountDownView(Formatter onGetDateString = {}) : _onGetDateString(std::move(onGetDateString)) {}

    void Describe(Fields& fields) override;

    /// The owner then calls OnInterval once a second. The fight's phase tells which seconds count.
    void RunUntil(World& world, DateTime endTime);
    void OnInterval();

private:
    void PostponeEnd();
    std::string FormatRemaining(TimeSpan remaining) const;

    Ref<Text> txtTimer;
    Ref<Image> imgTimer;
    Formatter _onGetDateString;
    TimeSpan _pauseTime{};
    TimeSpan _pastTime{};
    TimeSpan _durationTime{};
    DateTime _endTime;
    bool _isRunning = false;
    WorldRef _world;
};

}  // namespace hx
