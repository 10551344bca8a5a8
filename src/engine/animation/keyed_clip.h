#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/ease.h"
#include "engine/scene/event.h"

namespace hx {

/// The values of one property at given moments, written `{0: 0.5, 0.3: [1, OutBack]}`. An easing that follows a value
/// paces the way to it. Before the first key and after the last, their values hold.
class KeyedCurve {
public:
    void Read(const DataNode& node);

    bool IsEmpty() const { return _keys.empty(); }
    float Duration() const { return IsEmpty() ? 0 : _keys.back().time; }
    Vec4 Evaluate(float time, AnimatedProperty property, Ease defaultEase) const;

private:
    struct Key {
        float time = 0;
        AnimatedValue value;
        std::optional<Ease> ease;
    };

    std::vector<Key> _keys;
};

/// The curves of one object. A track with a name but no target does nothing until code binds it; one with neither
/// animates the object that plays it.
class AnimationTrack {
public:
    void Describe(Fields& fields);

    const std::string& Name() const { return _name; }
    /// Nothing unbinds the track.
    void Bind(Ref<GameObject> target);
    float Duration() const;
    void Pose(float time, GameObject& player);

private:
    struct Channel {
        KeyedCurve curve;
        std::optional<PropertyBinding> binding;
    };

    static constexpr size_t PROPERTY_COUNT = static_cast<size_t>(AnimatedProperty::Active) + 1;

    Ref<GameObject> _target;
    std::string _name;
    Ease _ease = Ease::InOutSine;
    /// Seconds added to the time of every key.
    float _delay = 0;
    std::array<Channel, PROPERTY_COUNT> _channels;
};

/// Tracks that play together, with the signals and events that fall at given moments, and the time reached.
class KeyedClip {
public:
    using SignalSink = std::function<void(const std::string& name)>;

    void Describe(Fields& fields);

    /// To the last key, signal or event, unless the template gives a longer one.
    float Duration() const;
    bool IsEmpty() const { return _tracks.empty() && Duration() <= 0; }
    /// Null when there is none of that name.
    AnimationTrack* FindTrack(std::string_view name);

    float Time() const { return _time; }
    /// Signals and events from this moment on will be raised, even those raised before.
    void SetTime(float seconds);
    void Pose(GameObject& player);
    /// Moves on, poses, and raises what was passed. Returns whether the clip has ended.
    bool Advance(float seconds, GameObject& player, const SignalSink& signal);

private:
    void RaiseMarks(float from, float to, const SignalSink& signal);

    std::vector<AnimationTrack> _tracks;
    float _duration = 0;
    bool _loop = false;
    std::map<float, std::string> _signals;
    std::map<float, Event<>> _events;
    float _time = 0;
};

}  // namespace hx
