/*
 * Starts named clips and advances the current one each frame. The playing clip is a pointer into
 * the map of clips, and null means that nothing plays.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/time.h"

namespace hx {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", _clips)("default", _defaultClip)("playOnAwake", playOnAwake);
    fields.Action("PlayClip", this, &ClipPlayer::PlayClip);
}

void ClipPlayer::PlayClip(const std::string& name) {
    KeyedClip& clip = Clip(name);
    _playing = &clip;
    clip.SetTime(0);
    // Posing at time 0 puts the targets in place at once, without waiting for the next Animate.
    clip.Pose(GetObject());
}

void ClipPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void ClipPlayer::Animate() {
    KeyedClip* const clip = _playing;
    if (!clip) return;
    const auto signal = [this](const std::string& name) { signalled.Raise(name); };
    // A signal handler may start another clip during Advance; the comparison keeps that one from
    // being stopped in place of the finished one.
    if (clip->Advance(Time::Delta(), GetObject(), signal) && _playing == clip) Stop();
}

const std::string& ClipPlayer::DefaultName() const {
    return _defaultClip.empty() && !_clips.empty() ? _clips.begin()->first : _defaultClip;
}

KeyedClip& ClipPlayer::Clip(const std::string& name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) throw Error("\"{0}\" has no clip \"{1}\"", Name(), name);
    return found->second;
}

}  // namespace hx
