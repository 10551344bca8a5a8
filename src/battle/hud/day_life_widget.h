#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class ClipPlayer;
class Text;

/// The day's number, and a strip that empties as the day's time runs out.
class DayLifeWidget final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void PlayToDay();
    /// Plays nightfall and empties the strip.
    void PlayToNight();
    /// Takes seconds of battle time. The strip is empty some seconds before the time is up.
    void SetDayProgress(float remainTime, float maxDurationTime);
    void SetDayIndex(int day);
    void SetNight() { ShowSky(false); }
    void SetDay() { ShowSky(true); }

protected:
    void Awake() override { SetNight(); }
    void OnEnable() override;

private:
    void ShowSky(bool isDay);
    void ShowSegmentsFrom(int first);

    Ref<GameObject> dayParent;
    Ref<GameObject> nightParent;
    /// The strip's segments, in the order in which they go.
    std::vector<Ref<GameObject>> dayCut;
    Ref<ClipPlayer> animation;
    Ref<Text> textDay;
    int lastCutIndex = -1;
};

}  // namespace hx
