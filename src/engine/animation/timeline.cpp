/*
 * Plays a keyed clip frame by frame and turns its progress into events. The clip holds the time,
 * so seeking, posing and playing share one position.
 */
#include "engine/animation/timeline.h"

#include "engine/scene/time.h"

namespace hx {

REGISTER_COMPONENT(Timeline);

void Timeline::Describe(Fields& fields) {
    _clip.Describe(fields);
    fields("playOnAwake", playOnAwake)("stopped", stopped).Action("Restart", this, &Timeline::Restart);
}

void Timeline::Evaluate() { _clip.Pose(GetObject()); }

void Timeline::Play() {
    if (Time() >= Duration()) SetTime(0);
    _isPlaying = true;
    Evaluate();
}

void Timeline::Restart() {
    SetTime(0);
    Play();
}

void Timeline::Stop() {
    // The flag falls before the event goes out, so a handler that calls Play is not undone, and a
    // second Stop raises nothing.
    if (std::exchange(_isPlaying, false)) stopped.Raise();
}

void Timeline::OnEnable() {
    if (playOnAwake) Restart();
}

void Timeline::Animate() {
    if (!_isPlaying) return;
    const auto signal = [this](const std::string& name) { signalled.Raise(name); };
    if (_clip.Advance(hx::Time::Delta(), GetObject(), signal)) Stop();
}

}  // namespace hx
