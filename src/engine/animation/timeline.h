#pragma once

#include <string>
#include <string_view>

#include "engine/animation/keyed_clip.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Plays one keyed animation over several objects. It runs only while its object is active.
class Timeline final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float Duration() const { return _clip.Duration(); }
    /// Whether it has neither a track nor a length.
    bool IsEmpty() const { return _clip.IsEmpty(); }
    bool IsPlaying() const { return _isPlaying; }

    float Time() const { return _clip.Time(); }
    void SetTime(float seconds) { _clip.SetTime(seconds); }
    /// Poses the targets at the present time, without playing or raising anything.
    void Evaluate();
    /// Poses and plays from the present time; from the start when that is the end.
    void Play();
    void Restart();
    /// Stops where it stands, and raises `stopped` if it was playing.
    void Stop();

    /// Null when there is none of that name.
    AnimationTrack* FindTrack(std::string_view name) { return _clip.FindTrack(name); }

    /// Whether it starts by itself each time its object is activated.
    bool playOnAwake = false;

    /// Raised with the name of each signal that playing passes.
    Signal<const std::string&> signalled;
    /// Raised at the end, but not when the object is deactivated or destroyed before that.
    Event<> stopped;

protected:
    void OnEnable() override;
    void OnDisable() override { _isPlaying = false; }
    void Animate() override;

private:
    KeyedClip _clip;
    bool _isPlaying = false;
};

}  // namespace hx
