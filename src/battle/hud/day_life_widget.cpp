/*
 * Shows the day's number and turns the remaining battle time into a count of strip segments to
 * hide. Progress calls touch the segments only when that count changes, while nightfall hides them
 * all at once.
 */
#include "battle/hud/day_life_widget.h"

#include <algorithm>
#include <cmath>

#include "app/language/language_tools.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

/// The last seconds of a battle, which already count as the day's end.
constexpr float DUSK_SECONDS = 11;

}  // namespace

REGISTER_COMPONENT(DayLifeWidget);

void DayLifeWidget::Describe(Fields& fields) {
    fields("dayParent", dayParent)("nightParent", nightParent)("dayCut", dayCut);
    fields("animation", animation)("textDay", textDay);
}

void DayLifeWidget::OnEnable() { SetDayIndex(StageManager::Instance().CurrentDay); }

void DayLifeWidget::PlayToDay() {
    animation->PlayClip("NightToDay");
    SetDayIndex(StageManager::Instance().CurrentDay);
}

void DayLifeWidget::PlayToNight() {
    animation->PlayClip("DayToNight");
    ShowSegmentsFrom(static_cast<int>(dayCut.size()));
}

void DayLifeWidget::SetDayProgress(float remainTime, float maxDurationTime) {
    // Dusk is taken off both times, so the strip is empty with 11 seconds left. With 71 seconds in
    // all and 41 left, 1 - 30 / 60 gives 0.5, which hides 3 of 6 segments.
    const float passed = 1 - (remainTime - DUSK_SECONDS) / (maxDurationTime - DUSK_SECONDS);
    // A battle of exactly 11 seconds starts with 0 / 0; clamping would let that NaN through, so it
    // counts as fully passed.
    const float progress = std::isnan(passed) ? 1 : std::clamp(passed, 0.0f, 1.0f);
    const int index = ToInt(progress * static_cast<float>(dayCut.size()));
    // The index starts at -1, which no progress yields, so the first call always sets the
    // segments.
    if (std::exchange(lastCutIndex, index) != index) ShowSegmentsFrom(index);
}

void DayLifeWidget::SetDayIndex(int day) {
    textDay->SetText(LanguageTools::GetText("ui_label_current_day", {std::to_string(day)}));
}

void DayLifeWidget::ShowSky(bool isDay) {
    dayParent->SetActive(isDay);
    nightParent->SetActive(!isDay);
}

void DayLifeWidget::ShowSegmentsFrom(int first) {
    for (int index = 0; const Ref<GameObject>& segment : dayCut) segment->SetActive(index++ >= first);
}

}  // namespace hx
