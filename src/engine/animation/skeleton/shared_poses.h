#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/skeleton/bone.h"
#include "engine/animation/skeleton/skeleton_clip.h"
#include "engine/render/draw_list.h"

namespace hx {

class Texture;
struct SkeletonPicture;
struct SkinData;

/// A picture where the pose has put it.
struct PosedPicture {
    const SkeletonPicture* picture = nullptr;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners;
    Color color;
};

/// A posed picture as drawing takes it, with its place in the atlases read once for all who draw it.
struct ShownPicture {
    /// Owned by the picture's sprite.
    const Texture* texture = nullptr;
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
    std::array<Vec2, 4> corners;
    Color color;
};

/// A pose of a figure from its bones' rest, with every bone placed.
struct SharedPose {
    SharedPose() = default;
    SharedPose(const SharedPose&) = delete;
    SharedPose& operator=(const SharedPose&) = delete;

    /// What the pose shows, back to front, in one skin, with the slots' colours of the data and a colour for the whole.
    struct Shown {
        /// Figures in step mostly face one of two ways, and a few are lit otherwise as they are hit.
        static constexpr size_t MOST_KEPT = 4;

        const SkinData* skin = nullptr;
        Color color;
        std::vector<ShownPicture> pictures;
        /// The pictures as drawn in a look and turn of the view, the first `keptCount` of them; the others keep their
        /// memory.
        std::array<KeptPictures, MOST_KEPT> kept;
        size_t keptCount = 0;
    };
    /// A figure takes its colour from the battle's tints on its renderer, so a few will do.
    static constexpr size_t MOST_SHOWN = 4;

    /// The bones' positions are always those of the rest.
    std::vector<Bone> bones;
    std::vector<float> channels;
    /// The part that each slot shows.
    std::vector<int> parts;
    /// The `Skeleton::Placement` of every instance that holds the pose.
    uint64_t placement = 0;
    /// Filled as instances are drawn, the first `shownCount` of them. Made by the first drawing, as poses that are
    /// never drawn need none; the others keep their memory for the next use of the pose.
    mutable std::unique_ptr<std::array<Shown, MOST_SHOWN>> shown;
    mutable size_t shownCount = 0;

private:
    template <class>
    friend class PoseHold;
    mutable uint32_t _holders = 0;
};

/// A share of a pose, which goes with its last holder, as with a shared pointer. The holders are counted without atomic
/// operations, which a crowd's hundreds of takes in every frame would pay for: a pose is made, taken and let go only on
/// the thread that poses its figure.
template <class Pose>
class PoseHold {
public:
    PoseHold() = default;
    PoseHold(std::nullptr_t) {}
    PoseHold(const PoseHold& other) : PoseHold(other._pose) {}
    PoseHold(PoseHold&& other) noexcept : _pose(std::exchange(other._pose, nullptr)) {}
    /// A hold of a pose to change becomes one of a pose to read.
    template <class Other>
        requires std::is_convertible_v<Other*, Pose*>
    PoseHold(const PoseHold<Other>& other) : PoseHold(other.Get()) {}
    template <class Other>
        requires std::is_convertible_v<Other*, Pose*>
    PoseHold(PoseHold<Other>&& other) noexcept : _pose(std::exchange(other._pose, nullptr)) {}
    PoseHold& operator=(PoseHold other) noexcept {
        std::swap(_pose, other._pose);
        return *this;
    }
    ~PoseHold() { Reset(); }

    /// A new pose, held by this alone.
    static PoseHold Make() { return PoseHold(new Pose); }

    void Reset() {
        const Pose* const pose = std::exchange(_pose, nullptr);
        if (pose && --pose->_holders == 0) Delete(pose);
    }
    Pose* Get() const { return _pose; }
    Pose* operator->() const { return _pose; }
    Pose& operator*() const { return *_pose; }
    explicit operator bool() const { return _pose != nullptr; }
    /// How many hold the pose; 0 for none.
    uint32_t Holders() const { return _pose ? _pose->_holders : 0; }
    friend bool operator==(const PoseHold& one, const PoseHold& other) { return one._pose == other._pose; }

private:
    template <class>
    friend class PoseHold;

    explicit PoseHold(Pose* pose) : _pose(pose) {
        if (_pose) ++_pose->_holders;
    }
    /// Apart, so that the hundreds of lets-go of every frame, which seldom end a pose, stay inline.
    [[gnu::noinline]] static void Delete(const Pose* pose) { delete pose; }

    Pose* _pose = nullptr;
};

/// Poses that instances of one figure worked out lately from their bones' rest. The same clips at the same times and
/// weights place the same bones to the bit, so another instance at rest can take such a pose instead of working it
/// out: in a crowd, many figures of a kind walk in step. Not for two threads at once.
class SharedPoses {
public:
    /// Two tracks, each fading from one clip into another.
    static constexpr size_t MOST_SAMPLES = 4;

    SharedPoses() = default;
    /// A copy of the figure begins without poses: the original's are made of its own clips.
    SharedPoses(const SharedPoses&) {}
    SharedPoses& operator=(const SharedPoses&) { return *this; }
    ~SharedPoses() = default;

    static bool CanShare(std::span<const ClipSample> samples) { return samples.size() <= MOST_SAMPLES; }

    /// An instance of the figure comes, or goes. The poses go with the last one: a figure that nothing shows may not be
    /// shown again for long, and its poses would hold on to memory for it.
    void Join() { ++_instances; }
    void Leave();

    /// Null when no instance worked it out lately.
    PoseHold<const SharedPose> Find(std::span<const ClipSample> samples) const;
    /// Whether a pose just worked out for these samples is worth keeping for others. Keeping costs a copy, and the
    /// bones that the instance does not show. While others seldom take what is kept, as in a fight of few figures of a
    /// kind, a pose is kept only once a second instance works out the same samples: the first leaves them noted.
    bool WorthKeeping(std::span<const ClipSample> samples);
    /// Makes room for the pose of these samples, which the caller works out in place: its channels, bones, parts and
    /// placement. The bones' positions are those of `rest`, the bones of an instance at rest, and so are the sizes.
    /// May push out another pose. Those who hold that one keep it.
    const PoseHold<SharedPose>& Keep(std::span<const ClipSample> samples, std::span<const Bone> rest,
                                     size_t channelCount, size_t slotCount);

private:
    struct Kept {
        bool IsFor(std::span<const ClipSample> others) const;

        std::array<ClipSample, MOST_SAMPLES> samples{};
        size_t sampleCount = 0;
        /// Null while the place is empty, or holds only samples that one instance worked out.
        PoseHold<SharedPose> pose;
    };

    /// Poses of a walk come round in a few dozen steps of a frame each, and a crowd walks in a few dozen steps apart.
    /// Timed on a crowded fight's frames, twice that many places held what its figures share best; keeping two for
    /// each place, and pushing out the older, did better there but cost figures that share nothing more than it saved.
    static constexpr size_t CAPACITY = 128;

    static size_t PlaceOf(std::span<const ClipSample> samples);
    /// Takes a pose that nobody holds any more, or makes one.
    PoseHold<SharedPose> Reuse();
    /// Keeps a pose pushed out, to be used again once its holders have moved on.
    void Retire(PoseHold<SharedPose> pose);
    void DropOldestRetired();

    /// Keeping pays while at least one pose in so many that are worked out is taken by another instance: a take
    /// saves about three times what keeping costs.
    static constexpr uint32_t WORKED_OUT_PER_TAKE = 4;
    /// The counts are halved at this many poses worked out, so that they follow what the figures do lately.
    static constexpr uint32_t COUNTED = 1024;

    /// Poses pushed out come free once their holders pose again, mostly in the next frame: a crowd of one kind pushes
    /// out a few dozen poses in every frame. Older ones are left to their holders.
    static constexpr size_t MOST_RETIRED = 64;
    /// Reuse asks only the oldest few whether they are free, as each question reads another pose.
    static constexpr size_t RETIRED_LOOKED_AT = 4;

    /// Made on the first `Keep`, so that figures that are never shared hold none.
    std::vector<Kept> _kept;
    /// A ring of the poses pushed out while they were held, oldest first from `_oldestRetired`. Made on the first.
    std::vector<PoseHold<SharedPose>> _retired;
    size_t _oldestRetired = 0;
    size_t _retiredCount = 0;
    /// Found lately, and worked out lately.
    mutable uint32_t _taken = 0;
    uint32_t _workedOut = 0;
    uint32_t _instances = 0;
};

/// Counts an instance of a figure among those that share its poses, from its making to its end. Copies count as
/// further instances, and a move as a copy: the one moved from still ends. Holds the figure, whose poses it counts in.
class PoseSharing {
public:
    /// An alias of the figure's data.
    explicit PoseSharing(std::shared_ptr<SharedPoses> poses) : _poses(std::move(poses)) { _poses->Join(); }
    PoseSharing(const PoseSharing& other) : PoseSharing(other._poses) {}
    PoseSharing& operator=(const PoseSharing& other) {
        if (other._poses != _poses) {
            other._poses->Join();
            _poses->Leave();
            _poses = other._poses;
        }
        return *this;
    }
    ~PoseSharing() { _poses->Leave(); }

private:
    std::shared_ptr<SharedPoses> _poses;
};

}  // namespace hx
