#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/skeleton/figure_notice.h"
#include "engine/animation/skeleton/skeleton_data.h"
#include "engine/core/signal.h"

namespace hx {

class Skeleton;

/// One play of a clip.
struct ClipPlay {
    /// Where in the clip it is: wrapped when it loops, else held at the end.
    float ClipTime() const;

    const SkeletonClip* clip = nullptr;
    bool loop = false;
    /// Seconds from the clip's start, through all its loops. A double, so that an idle loop stays smooth for hours.
    double time = 0;
};

/// The clips that one skeleton plays. Each track plays one, fading from the one before and with others queued behind
/// it; the tracks' poses add up. A clip that does not loop keeps its last pose.
class SkeletonTracks {
public:
    static constexpr int TRACK_COUNT = 2;

    /// Empties the tracks; from now on, clips are those of `data`. Subscriptions stay.
    void Reset(std::shared_ptr<const SkeletonData> data);

    /// Starts the clip at once, drops the track's queue and returns the clip's length. Throws for an unknown name.
    float Play(int track, std::string_view clip, bool loop);
    /// As `Play`, but from `play.time`, and blending out of the present clip.
    void CrossFade(int track, const ClipPlay& play, float fadeSeconds);
    /// Starts the clip `delay` seconds after the start of the one before it, or without a delay when that one next
    /// reaches its end. On an empty track it starts at once.
    void Queue(int track, std::string_view clip, bool loop, float delay = 0);
    /// Empties every track, which leaves the set-up pose.
    void Clear();

    /// Null on an empty track.
    const ClipPlay* Current(int track) const;

    /// Tells of every start, end and event passed, however long the step, once all tracks have moved.
    void Advance(float seconds);
    /// Poses the skeleton, unless nothing has happened since the last time.
    void Apply(Skeleton& skeleton) {
        if (_isPoseStale) Pose(skeleton);
    }
    /// From now on whether the pose is stale is told there too, at once. The notice must outlive the tracks.
    void TellStalenessTo(FigureNotice& notice) {
        _notice = &notice;
        notice.isPoseStale = _isPoseStale;
    }

private:
    struct Queued {
        ClipPlay play;
        /// The `time` of the play before it at which it takes over.
        double startTime = 0;
    };

    struct Track {
        ClipPlay current;
        ClipPlay fadingOut;
        float fadeTime = 0;
        float fadeSeconds = 0;
        /// Whether `current` has had its events up to and at its present time.
        bool hasMoved = false;
        /// Until this time `current` stays in the loop that it is in and passes nothing to tell of, so a step that ends
        /// short of it only moves the time. Most steps are such.
        double quietUntil = -std::numeric_limits<double>::infinity();
        std::vector<Queued> queue;

        /// Whether a step of `current` to `time` only moves its time.
        bool StaysQuiet(double time) const { return hasMoved && time >= current.time && time < quietUntil; }
    };

    struct Notice {
        enum class Kind { Started, Completed, Event };
        Kind kind;
        int track;
        const SkeletonClip* clip;
        const ClipEvent* event = nullptr;
    };

    void Pose(Skeleton& skeleton);
    void SetPoseStale(bool isPoseStale) {
        // The notice is stale whenever the tracks are; a figure that was not posed since its last step is left alone.
        if (std::exchange(_isPoseStale, isPoseStale) == isPoseStale) return;
        if (_notice) _notice->isPoseStale = isPoseStale;
    }
    const SkeletonClip& RequireClip(std::string_view name) const;
    void AdvanceTrack(int index, double seconds);
    /// The rest of `AdvanceTrack`, once a track with plays queued has moved its fade.
    void AdvanceThroughQueue(int index, double seconds);
    void MoveTo(int index, double time) {
        Track& track = _tracks[index];
        if (track.StaysQuiet(time)) {
            track.current.time = time;
            return;
        }
        Pass(index, time);
    }
    /// Moves the track's present play to `time`, and notes what it passes on the way.
    void Pass(int index, double time);
    void SendNotices();

    // What every frame reads comes first, next to the skeleton that the player keeps before its tracks.
    bool _isPoseStale = false;
    FigureNotice* _notice = nullptr;
    std::vector<Notice> _notices;
    std::array<Track, TRACK_COUNT> _tracks;
    std::shared_ptr<const SkeletonData> _data;

public:
    /// With the track and the clip. A looping clip completes at the end of each loop.
    Signal<int, const SkeletonClip&> started;
    Signal<int, const SkeletonClip&> completed;
    /// With the name of a clip's event.
    Signal<const std::string&> eventReached;
};

}  // namespace hx
