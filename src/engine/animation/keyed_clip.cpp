/*
 * Reads keyed curves and plays them on game objects, with signals and events at set times. Advance
 * moves the clip's time, lets the tracks write their values, then raises the marks passed. A track
 * turns clip time into curve time, and a curve blends the two keys around it. A property is bound
 * to its object when first posed.
 */
#include "engine/animation/keyed_clip.h"

#include <algorithm>
#include <limits>

#include "engine/core/text_utils.h"
#include "engine/scene/game_object.h"

namespace hx {

void KeyedCurve::Read(const DataNode& node) {
    _keys.clear();
    for (const DataNode& entry : node.Entries()) {
        const std::optional<float> time = ParseFloat(entry.key);
        if (!time || *time < 0) entry.Fail("\"{0}\" is no time in seconds", entry.key);

        Key& key = _keys.emplace_back();
        key.time = *time;
        // A list may end in an easing: [1, OutBack] is the value 1, reached with OutBack.
        // Otherwise the whole entry is the value.
        if (entry.IsList() && !entry.Items().empty()) key.ease = ParseEnum<Ease>(entry.Items().back().text);
        if (key.ease) {
            key.value.ReadItems(entry, entry.Items().size() - 1);
        } else {
            key.value.Read(entry);
        }
    }
    // Evaluate searches by time, so the keys must be in order. Of two keys at one time, the later
    // written holds from then on.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Vec4 KeyedCurve::Evaluate(float time, AnimatedProperty property, Ease defaultEase) const {
    // The first key later than the time, so the span blended over is never zero. Needs a key, as
    // begin is read below; Pose skips empty curves.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value.For(property);
    const Key& last = *std::prev(next);
    if (next == _keys.end() || property == AnimatedProperty::Active) return last.value.For(property);

    const float done = Eased(next->ease.value_or(defaultEase), InverseLerp(last.time, next->time, time));
    return LerpUnclamped(last.value.For(property), next->value.For(property), done);
}

void AnimationTrack::Describe(Fields& fields) {
    // In the order of AnimatedProperty, as Pose casts the same index to it.
    static constexpr std::array<std::string_view, PROPERTY_COUNT> PROPERTY_NAMES{
        "position", "offset", "scale", "rotation", "alpha", "color", "size", "fill", "active"};

    fields("target", _target)("name", _name)("ease", _ease)("delay", _delay);
    for (size_t i = 0; i < PROPERTY_COUNT; ++i) fields(PROPERTY_NAMES[i], _channels[i].curve);
}

void AnimationTrack::Bind(Ref<GameObject> target) {
    if (target && target == _target) return;
    _target = std::move(target);
    // These bindings were made for the former target; the next Pose makes new ones.
    for (Channel& channel : _channels) channel.binding.reset();
}

float AnimationTrack::Duration() const {
    float duration = 0;
    for (const Channel& channel : _channels) duration = std::max(duration, channel.curve.Duration());
    return _delay + duration;
}

void AnimationTrack::Pose(float time, GameObject& player) {
    for (size_t i = 0; i < PROPERTY_COUNT; ++i) {
        Channel& channel = _channels[i];
        if (channel.curve.IsEmpty()) continue;
        const auto property = static_cast<AnimatedProperty>(i);
        if (!channel.binding) channel.binding.emplace(_target.WasSet() || !_name.empty() ? _target : player, property);
        // During the delay the curve's time is negative, so the first key already shows. At the
        // track's end the delay stays in: with delay 0.5 and last key 0.3, 0.8 - 0.5 could round
        // to just under 0.3 and miss the final value.
        channel.binding->Set(channel.curve.Evaluate(time >= Duration() ? time : time - _delay, property, _ease));
    }
}

void KeyedClip::Describe(Fields& fields) {
    fields("tracks", _tracks)("duration", _duration)("loop", _loop)("signals", _signals)("events", _events);
}

float KeyedClip::Duration() const {
    float duration = _duration;
    for (const AnimationTrack& track : _tracks) duration = std::max(duration, track.Duration());
    if (!_signals.empty()) duration = std::max(duration, _signals.rbegin()->first);
    if (!_events.empty()) duration = std::max(duration, _events.rbegin()->first);
    return duration;
}

AnimationTrack* KeyedClip::FindTrack(std::string_view name) {
    const auto found = std::ranges::find(_tracks, name, &AnimationTrack::Name);
    return found == _tracks.end() ? nullptr : &*found;
}

void KeyedClip::SetTime(float seconds) { _time = Clamp(seconds, 0.f, Duration()); }

void KeyedClip::Pose(GameObject& player) {
    for (AnimationTrack& track : _tracks) track.Pose(_time, player);
}

bool KeyedClip::Advance(float seconds, GameObject& player, const SignalSink& signal) {
    constexpr float PAST_THE_END = std::numeric_limits<float>::infinity();
    const float duration = Duration();
    const float from = _time;
    const bool reachesEnd = from + seconds >= duration;
    const bool wraps = reachesEnd && _loop && duration > 0;
    const float to = wraps ? Repeat(from + seconds, duration) : std::min(from + seconds, duration);

    _time = to;
    Pose(player);
    // Spans exclude their end, so only infinity takes in a mark exactly at the duration. In a loop
    // of 2 seconds, a step of 1 from 1.5 raises marks from 1.5 on, then those from 0 up to 0.5.
    RaiseMarks(from, reachesEnd ? PAST_THE_END : to, signal);
    if (wraps) RaiseMarks(0, to, signal);
    // The time was set before the marks were raised, so a handler's SetTime shows here and keeps
    // the clip from being reported as ended.
    const bool wasRewoundByHandler = _time != to;
    return reachesEnd && !wraps && !wasRewoundByHandler;
}

void KeyedClip::RaiseMarks(float from, float to, const SignalSink& signal) {
    for (const auto& [time, name] : _signals) {
        if (time >= from && time < to) signal(name);
    }
    for (auto& [time, event] : _events) {
        if (time >= from && time < to) event.Raise();
    }
}

}  // namespace hx
