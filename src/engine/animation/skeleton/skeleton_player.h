#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_tracks.h"
#include "engine/scene/pace.h"

namespace hx {

class Fields;

/// What the components that show a skeleton share: the instance, its tracks and their clock. The skeleton is made when
/// first needed and posed only when looked at, so it can be used before its object awakes and is cheap out of view.
class SkeletonPlayer {
public:
    /// May be null, which shows nothing.
    const AssetPtr<SkeletonData>& Data() const { return _data; }
    /// Starts afresh with another figure, in its default skin and with empty tracks.
    void SetData(AssetPtr<SkeletonData> data);
    /// The skin that the template names.
    const std::string& InitialSkinName() const { return _initialSkin; }

    /// Makes the skeleton, with the template's skin and clip. One that exists is replaced only with `overwrite`.
    void Initialize(bool overwrite);

    /// In its present pose. Throws without data. The reference lasts until the skeleton is replaced.
    Skeleton& GetSkeleton() {
        if (!_skeleton) return MakeSkeleton();
        _tracks.Apply(*_skeleton);
        return *_skeleton;
    }
    SkeletonTracks& Tracks() {
        // Every animator asks in every frame.
        if (!_skeleton) Initialize(false);
        return _tracks;
    }
    /// Asks the processor for what `GetSkeleton` and the skeleton's drawing read first, so that a walk over many
    /// figures, scattered over the heap, can do it a few figures ahead: the skeleton's last members and the tracks'
    /// first, which lie together below.
    void PrefetchSkeleton() const {
        for (size_t offset = 0; offset < READ_FIRST_BYTES; offset += LINE) __builtin_prefetch(ReadFirst() + offset);
    }

    /// Tells, without a visit to the player, whether the skeleton may have changed since a placement was read.
    const FigureNotice* Notice() const { return _notice.Get(); }

    /// Whether an `Animator` keeps the clock. Then `timeScale` and `frozen` have no effect.
    bool IsDriven() const { return _isDriven; }
    void SetDriven(bool isDriven) {
        if (std::exchange(_isDriven, isDriven) != isDriven) OnDrivenChanged();
    }

    float timeScale = 1;
    /// Multiplies `timeScale` when set.
    std::shared_ptr<const Pace> pace;
    bool frozen = false;

protected:
    /// What every frame reads of the figure lies in so many bytes from here, which end a line after the start of the
    /// tracks.
    const char* ReadFirst() const { return reinterpret_cast<const char*>(&_tracks) + LINE - READ_FIRST_BYTES; }
    static constexpr size_t READ_FIRST_BYTES = 192;

    SkeletonPlayer() {
        _tracks.TellStalenessTo(*_notice);
        _notice->isPoseStale = true;  // as there is no skeleton yet
    }
    virtual ~SkeletonPlayer() = default;

    virtual void OnDrivenChanged() {}
    /// After the data is set, by `SetData` or by describing the player.
    virtual void OnDataChanged() {}
    void DescribeSkeleton(Fields& fields);
    /// Moves the tracks on by this frame's time.
    void Tick();

private:
    static constexpr size_t LINE = 64;

    /// `GetSkeleton` for a skeleton not made yet.
    Skeleton& MakeSkeleton();

    NoticePlace _notice;
    AssetPtr<SkeletonData> _data;
    std::string _initialSkin{SkeletonData::DEFAULT_SKIN};
    std::string _initialClip;
    bool _loopInitialClip = true;

    // The skeleton's members that every frame reads come last in it, and the tracks' first: these three share lines.
    std::optional<Skeleton> _skeleton;
    bool _isDriven = false;
    SkeletonTracks _tracks;
};

}  // namespace hx
