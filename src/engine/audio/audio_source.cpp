/*
 * Times a clip by the real clock and treats the device as optional: Play sets the end time whether
 * or not there is a device, and IsPlaying looks at nothing else.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

AudioDevice* Device() { return Engine::Current().GetPlatform().Audio(); }

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) { fields("clip", clip)("loop", loop)("volume", volume); }

void AudioSource::Play() {
    // Comes before the checks, so that a Play without a clip or on a disabled source still ends
    // the old sound.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;

    _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Seconds();
    if (AudioDevice* device = Device()) {
        Guarded("playing a sound", [&] { _voice = device->Play(clip, loop, Clamp01(volume)); });
    }
}

void AudioSource::Stop() {
    _endsAt = 0;
    // A voice is held only if a device has given it.
    if (_voice) Device()->Stop(*_voice);
    _voice.reset();
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < _endsAt; }

}  // namespace hx
