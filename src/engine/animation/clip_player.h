#pragma once

#include <map>
#include <string>

#include "engine/animation/keyed_clip.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Plays one of its named keyed animations at a time, while its object is active.
class ClipPlayer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Plays the default clip from its start: the one that the template names, or else the first by name.
    void Play() { PlayClip(DefaultName()); }
    /// Plays from the start. Throws when there is no such clip.
    void PlayClip(const std::string& name);
    /// Leaves the targets as they stand.
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }

    /// In seconds; of the default clip.
    float Length() { return Length(DefaultName()); }
    float Length(const std::string& name) { return Clip(name).Duration(); }

    /// Whether the default clip starts by itself each time the object is activated.
    bool playOnAwake = false;

    Signal<const std::string&> signalled;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;

private:
    const std::string& DefaultName() const;
    KeyedClip& Clip(const std::string& name);

    std::map<std::string, KeyedClip> _clips;
    std::string _defaultClip;
    KeyedClip* _playing = nullptr;
};

}  // namespace hx
