/*
 * Counts a fight down to an end time, driven by OnInterval, which is to be called once a second
 * after RunUntil. Seconds spent in the Prepare phase are tallied and move the end back when
 * fighting goes on; in phases other than Battling the display stays as it was.
 */
#include "battle/hud/timer_count_down_view.h"

#include "app/util/extension_text.h"
#include "app/util/time_utils.h"
#include "battle/data/records/battle_phase.h"
#include "engine/ecs/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

constexpr std::chrono::seconds TICK{1};

}  // namespace

REGISTER_COMPONENT(TimerCountDownView);

void TimerCountDownView::Describe(Fields& fields) { fields("txtTimer", txtTimer)("imgTimer", imgTimer); }

void TimerCountDownView::RunUntil(World& world, DateTime endTime) {
    _world = WorldRef(world);
    _endTime = endTime;
    _durationTime = endTime - TimeUtils::CurDateTime();
    _pauseTime = _pastTime = {};
    _isRunning = true;
}

void TimerCountDownView::OnInterval() {
    if (!_world) return;
    const BattleStateType phase = _world->Held<BattlePhase>().stateType;
    if (phase == BattleStateType::Prepare) _pauseTime += TICK;
    if (phase != BattleStateType::Battling) return;
    // Comes before the remaining time is read, or the seconds of preparation would count as
    // played.
    PostponeEnd();
    if (!_isRunning) return;

    const TimeSpan remaining = _endTime - TimeUtils::CurDateTime();
    _isRunning = remaining > TimeSpan::zero();
    if (!_isRunning) return Extension::SetTextValue(txtTimer, "战斗结束");
    _pastTime += TICK;
    // The fill shrinks as time passes: 15 of 60 seconds gone leave 0.75.
    imgTimer->SetFillAmount(1 - std::chrono::duration<float>(_pastTime) / _durationTime);
    Extension::SetTextValue(txtTimer, FormatRemaining(remaining));
}

void TimerCountDownView::PostponeEnd() {
    // Taking the tally also zeroes it, so each pause is added only once.
    const TimeSpan paused = std::exchange(_pauseTime, {});
    _endTime += paused > _durationTime ? _durationTime - _pastTime : paused;
}

std::string TimerCountDownView::FormatRemaining(TimeSpan remaining) const {
    if (_onGetDateString) return _onGetDateString(remaining);
    const std::chrono::hh_mm_ss clock(remaining);
    return Format("{0:D2}:{1:D2}:{2:D2}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace hx
