#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pace.h"

namespace hx {

class SkeletonPlayer;
struct SkeletonClip;

/// Drives the skeleton on its object, or the first below it, as a machine with one state for each clip. A state loops
/// when its clip says so. Requests for a state that the skeleton lacks are ignored.
class Animator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Switches at once, and from the start even when the state is the present one.
    void Play(std::string_view state) { CrossFade(state, 0); }
    /// Blends into the state, which begins `startSeconds` into its clip. The blend follows the speed too.
    void CrossFade(std::string_view state, float fadeSeconds, float startSeconds = 0);

    /// The animator's own speed; a pace that it follows multiplies it.
    float Speed() const { return _speed; }
    /// 0 holds the pose.
    void SetSpeed(float speed) { _speed = speed; }
    /// Null lets the animator keep its own speed alone.
    void SetPace(std::shared_ptr<const Pace> pace) { _pace = std::move(pace); }
    /// The speed at which it steps: its own, times its pace.
    float PacedSpeed() const { return Pace::Apply(_pace, _speed); }

    bool HasState(std::string_view state) { return FindClip(state) != nullptr; }
    /// In seconds; 0 for an unknown state.
    float ClipLength(std::string_view state);
    /// Empty before the first state.
    std::string_view CurrentState();
    /// Seconds played of the present state.
    float StateTime();

    /// With the name of each event that the present clip passes, at any speed.
    Signal<const std::string&> clipEvent;

protected:
    void Awake() override { FindPlayer(); }
    void Animate() override;
    void OnDestroy() override;

private:
    /// The first success takes over the skeleton's clock and enters the default state.
    SkeletonPlayer* FindPlayer();
    const SkeletonClip* FindClip(std::string_view state);

    std::string _defaultState;
    float _speed = 1;
    std::shared_ptr<const Pace> _pace;
    Ref<SkeletonPlayer> _player;
};

}  // namespace hx
