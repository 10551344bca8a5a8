/*
 * Plays a skeleton's clips as named states on track 0 of a SkeletonPlayer. Requests and queries
 * look the player up through FindPlayer, so they work before Awake too, and the first to find it
 * enters the default state. Animate then moves the tracks on each time it is called.
 */
#include "engine/animation/skeleton/animator.h"

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace hx {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) { fields("defaultState", _defaultState)("speed", _speed); }

void Animator::CrossFade(std::string_view state, float fadeSeconds, float startSeconds) {
    const SkeletonClip* clip = FindClip(state);
    if (clip) _player->Tracks().CrossFade(0, {clip, clip->loops, startSeconds}, fadeSeconds);
}

float Animator::ClipLength(std::string_view state) {
    const SkeletonClip* clip = FindClip(state);
    return clip ? clip->length : 0;
}

std::string_view Animator::CurrentState() {
    const ClipPlay* play = FindPlayer() ? _player->Tracks().Current(0) : nullptr;
    return play ? play->clip->name : std::string_view();
}

float Animator::StateTime() {
    const ClipPlay* play = FindPlayer() ? _player->Tracks().Current(0) : nullptr;
    return play ? static_cast<float>(play->time) : 0;
}

void Animator::Animate() {
    // Clip and blend share this step: 0.02 seconds at speed 1.5 moves both by 0.03.
    if (_player) _player->Tracks().Advance(Time::Delta() * PacedSpeed());
}

void Animator::OnDestroy() {
    // Does not call FindPlayer, which could take over a player and start its default state during
    // destruction.
    if (_player) _player->SetDriven(false);
}

SkeletonPlayer* Animator::FindPlayer() {
    if (_player) return _player.Get();
    _player = GetComponentInChildren<SkeletonPlayer>(true);
    if (!_player) return nullptr;

    _player->SetDriven(true);
    _player->Tracks().eventReached.Connect(*this, [this](const std::string& name) { clipEvent.Raise(name); });
    // Play comes back into FindPlayer through FindClip, so _player must already be set, or the
    // search would repeat without end.
    Play(_defaultState);
    return _player.Get();
}

const SkeletonClip* Animator::FindClip(std::string_view state) {
    const SkeletonPlayer* player = FindPlayer();
    return player && player->Data() ? player->Data()->FindClip(state) : nullptr;
}

}  // namespace hx
