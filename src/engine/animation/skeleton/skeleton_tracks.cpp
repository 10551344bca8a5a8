#include "engine/animation/skeleton/skeleton_tracks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/error.h"

namespace hx {
namespace {

/// A step that covers more loops than this tells only of the last ones.
constexpr int64_t MOST_LOOPS_PER_STEP = 64;

bool Repeats(const ClipPlay& play) { return play.loop && play.clip->length > 0; }

int64_t LoopAt(const ClipPlay& play, double time) { return Repeats(play) ? ToLong(time / play.clip->length) : 0; }

double NextEnd(const ClipPlay& play) { return static_cast<double>(LoopAt(play, play.time) + 1) * play.clip->length; }

/// Loops past this many are left to the full step, so that counting them on stays exact.
constexpr int64_t MOST_QUIET_LOOPS = int64_t{1} << 52;
/// How many neighbouring times are tried for the last one that still divides into a loop: the product that gives the
/// loop's end is off by a rounding at most.
constexpr int LAST_TIME_TRIES = 4;

/// The time before which a play that has stepped to its present time, in `loop`, stays in that loop and passes none of
/// its clip's moments: its next event, its end or the next loop's start, whichever comes first. The moments are the
/// very sums that a step compares, and the loop's last time is checked with the very division that a step makes, so a
/// step that ends short of it would find nothing: -infinity where that cannot be known.
double QuietUntil(const ClipPlay& play, int64_t loop) {
    constexpr double NONE = -std::numeric_limits<double>::infinity();
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    if (std::isnan(play.time) || loop >= MOST_QUIET_LOOPS || loop <= -MOST_QUIET_LOOPS) return NONE;
    const SkeletonClip& clip = *play.clip;
    double until = NEVER;
    if (Repeats(play)) {
        double last = static_cast<double>(loop + 1) * clip.length;
        for (int tries = 0; LoopAt(play, last) != loop; ++tries) {
            if (tries == LAST_TIME_TRIES || !(last > play.time)) return NONE;
            last = std::nextafter(last, NONE);
        }
        until = std::nextafter(last, NEVER);
    }
    const double loopStart = static_cast<double>(loop) * clip.length;
    for (const ClipEvent& event : clip.events) {
        if (const double moment = loopStart + event.time; moment > play.time) until = std::min(until, moment);
    }
    if (const double end = loopStart + clip.length; end > play.time) until = std::min(until, end);
    return until;
}

}  // namespace

float ClipPlay::ClipTime() const {
    const double loopStart = static_cast<double>(LoopAt(*this, time)) * clip->length;
    return Clamp(static_cast<float>(time - loopStart), 0.f, clip->length);
}

void SkeletonTracks::Reset(std::shared_ptr<const SkeletonData> data) {
    Clear();
    _data = std::move(data);
}

float SkeletonTracks::Play(int track, std::string_view clip, bool loop) {
    const SkeletonClip& found = RequireClip(clip);
    const float length = found.length;
    CrossFade(track, {&found, loop}, 0);
    return length;
}

void SkeletonTracks::CrossFade(int track, const ClipPlay& play, float fadeSeconds) {
    Track& changed = At(_tracks, track);
    changed = {.current = play, .fadingOut = changed.current, .fadeSeconds = changed.current.clip ? fadeSeconds : 0};
    SetPoseStale(true);
    started.Raise(track, *play.clip);
}

void SkeletonTracks::Queue(int track, std::string_view clip, bool loop, float delay) {
    const ClipPlay play{&RequireClip(clip), loop};
    Track& changed = At(_tracks, track);
    if (!changed.current.clip) return CrossFade(track, play, 0);

    const ClipPlay& before = changed.queue.empty() ? changed.current : changed.queue.back().play;
    changed.queue.push_back({play, delay > 0 ? delay : NextEnd(before)});
}

void SkeletonTracks::Clear() {
    _tracks = {};
    SetPoseStale(true);
}

const ClipPlay* SkeletonTracks::Current(int track) const {
    const ClipPlay& play = At(_tracks, track).current;
    return play.clip ? &play : nullptr;
}

void SkeletonTracks::Advance(float seconds) {
    SetPoseStale(true);  // also while standing still, as bones may have been written to
    if (!(seconds > 0)) return;
    for (int track = 0; track < TRACK_COUNT; ++track) {
        if (_tracks[track].current.clip) AdvanceTrack(track, seconds);
    }
    if (!_notices.empty()) SendNotices();
}

void SkeletonTracks::Pose(Skeleton& skeleton) {
    SetPoseStale(false);
    static_assert(2 * TRACK_COUNT <= SharedPoses::MOST_SAMPLES);
    std::array<ClipSample, 2 * TRACK_COUNT> samples;
    size_t count = 0;
    for (const Track& track : _tracks) {
        if (!track.current.clip) continue;
        const bool isFading = track.fadeTime < track.fadeSeconds;
        const float weight = isFading ? track.fadeTime / track.fadeSeconds : 1;
        if (isFading) samples[count++] = {track.fadingOut.clip, track.fadingOut.ClipTime(), 1 - weight};
        samples[count++] = {track.current.clip, track.current.ClipTime(), weight};
    }
    skeleton.Pose(std::span(samples).first(count));
}

const SkeletonClip& SkeletonTracks::RequireClip(std::string_view name) const {
    const SkeletonClip* clip = _data ? _data->FindClip(name) : nullptr;
    if (!clip) throw Error("The skeleton has no clip '{0}'", name);
    return *clip;
}

void SkeletonTracks::AdvanceTrack(int index, double seconds) {
    Track& track = _tracks[index];
    track.fadeTime += static_cast<float>(seconds);
    track.fadingOut.time += seconds;
    if (!track.queue.empty()) return AdvanceThroughQueue(index, seconds);
    MoveTo(index, track.current.time + seconds);
}

void SkeletonTracks::AdvanceThroughQueue(int index, double seconds) {
    Track& track = _tracks[index];
    while (!track.queue.empty() && track.current.time + seconds >= track.queue.front().startTime) {
        const double handOver = std::max(track.queue.front().startTime, track.current.time);
        seconds -= handOver - track.current.time;
        MoveTo(index, handOver);

        track.current = track.queue.front().play;
        track.queue.erase(track.queue.begin());
        track.fadeSeconds = 0;
        track.hasMoved = false;
        _notices.push_back({Notice::Kind::Started, index, track.current.clip});
    }
    MoveTo(index, track.current.time + seconds);
}

void SkeletonTracks::Pass(int index, double time) {
    Track& track = _tracks[index];
    const SkeletonClip& clip = *track.current.clip;
    const double from = std::exchange(track.current.time, time);
    const bool includesFrom = !std::exchange(track.hasMoved, true);
    const auto passes = [&](double moment) {
        return (includesFrom ? moment >= from : moment > from) && moment <= time;
    };

    const int64_t lastLoop = LoopAt(track.current, time);
    const int64_t firstLoop = std::max(LoopAt(track.current, from), lastLoop - MOST_LOOPS_PER_STEP);
    for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        const double loopStart = static_cast<double>(loop) * clip.length;
        for (const ClipEvent& event : clip.events) {
            if (passes(loopStart + event.time)) _notices.push_back({Notice::Kind::Event, index, &clip, &event});
        }
        if (passes(loopStart + clip.length)) _notices.push_back({Notice::Kind::Completed, index, &clip});
    }
    track.quietUntil = QuietUntil(track.current, lastLoop);
}

void SkeletonTracks::SendNotices() {
    // A handler may replace the data that the notices point into, or advance the tracks again.
    const std::shared_ptr<const SkeletonData> data = _data;
    std::vector<Notice> notices = std::exchange(_notices, {});
    for (const Notice& notice : notices) {
        switch (notice.kind) {
            case Notice::Kind::Started: started.Raise(notice.track, *notice.clip); break;
            case Notice::Kind::Completed: completed.Raise(notice.track, *notice.clip); break;
            case Notice::Kind::Event: eventReached.Raise(notice.event->name); break;
        }
    }
    notices.clear();
    _notices = std::move(notices);  // keeps the memory
}

}  // namespace hx
