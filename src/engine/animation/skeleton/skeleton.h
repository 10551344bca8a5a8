#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/skeleton/bone.h"
#include "engine/animation/skeleton/figure_notice.h"
#include "engine/animation/skeleton/skeleton_data.h"

namespace hx {

class DrawList;
class Mesh;
struct Look;

/// What one skeleton shows at a place in its drawing order. Its colour may be written; its part follows the clips.
class Slot {
public:
    int Part() const { return _part; }

    Color color;

private:
    friend class Skeleton;
    int _part = NO_INDEX;
};

/// The direction in which a bone last turned, and the bits of its angle: in a figure's run of poses most bones keep
/// their angle, or come back to the rest's, and the direction costs a sine and a cosine.
struct BoneTurn {
    uint32_t degreesBits = 0;
    Vec2 direction{1, 0};
};

/// One instance of a cut-out figure: its skin and its pose. A pose is made by `ClearPose`, any number of `AddClip`s
/// and `UpdateWorldTransform`, none of which allocates.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    /// An empty name is the default skin. Throws for an unknown one.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return _skin->name; }

    /// Forgets the pose, and what was written to bones and slots. The skin stays.
    void SetToSetupPose();

    /// In the order of the data's bones, so an index from `SkeletonData::BoneIndex` spares a search.
    std::span<Bone> Bones() {
        PlaceEveryBone();
        HandOutBones();
        return _bones;
    }
    std::span<const Bone> Bones() const {
        PlaceEveryBone();
        return {PosedBones(), _bones.size()};
    }
    /// Null for an unknown name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// From now on, poses place only the bones that show pictures, these bones, and what each of them hangs from or
    /// aims at: the rest of a crowd's figures is then left alone. Reading any bone through `Bones` or `FindBone` makes
    /// poses place every bone again. Throws for a bone that the data lacks.
    void PlaceOnlyShownBonesAnd(std::span<const int> bones);
    /// A bone that every pose places: one given to `PlaceOnlyShownBonesAnd`, or any while all are placed. Throws for
    /// another.
    const Bone& PlacedBone(int index) const {
        if (static_cast<size_t>(index) >= _bones.size() || (!_placed.empty() && !_placed[index])) RefuseBone(index);
        return PosedBones()[index];
    }
    Bone& PlacedBone(int index) {
        std::as_const(*this).PlacedBone(index);
        HandOutBones();
        return _bones[index];
    }
    /// Moves a bone that every pose places from its parent, as writing its position would, but hands nothing out:
    /// once all bones stand at rest again, the figure shares poses as if none had moved. Throws as `PlacedBone` does.
    void SetBonePosition(int index, Vec2 position);

    /// Changes whenever bones may move: as they are placed, and as they are handed out to be written. Equal readings,
    /// even of two skeletons, mean equal bones: skeletons that share a pose read alike.
    uint64_t Placement() const { return _placement; }
    /// From now on every placement is told there too, at once; null tells nobody. The notice must outlive the
    /// skeleton, or be told of another first.
    void TellPlacementTo(FigureNotice* notice) {
        _told.notice = notice;
        if (notice) notice->placement = _placement;
    }

    void ClearPose();
    /// Clips add up, each by its weight. Parts cannot be blended: the clip's are shown if it has half the weight.
    void AddClip(const SkeletonClip& clip, float time, float weight);
    void UpdateWorldTransform();
    /// All three steps, for a single clip.
    void Pose(const SkeletonClip& clip, float time);
    /// All three steps, with `AddClip` for each sample in turn. Instances of the figure whose bones stand at rest share
    /// what they pose this way, so they must be posed on one thread.
    void Pose(std::span<const ClipSample> samples);

    /// None when the slot is empty or fully transparent.
    std::optional<PosedPicture> PictureAt(int slot) const;
    /// The smallest rectangle around all that is shown.
    Rect Bounds() const;
    /// Appends what is shown, back to front, enlarged by `scale` and multiplied by `tint`.
    void AddToMesh(Mesh& mesh, float scale, const Color& tint) const;
    /// Adds what is shown to a draw list, as drawing the mesh of `AddToMesh(mesh, 1, COLOR_WHITE)` would.
    void Draw(DrawList& list, const Mat4& toWorld, const Look& look) const;

private:
    /// Notes which slots can show a picture in the skin, and which bones the poses place.
    void FindShownSlots();
    void FindPlacedBones();
    [[noreturn]] void RefuseBone(int index) const;
    static uint64_t NewPlacement();
    void SetPlacement(uint64_t placement) const {
        _placement = placement;
        if (_told.notice) _told.notice->placement = placement;
    }
    /// The caller may move bones, which then need not be at rest.
    void HandOutBones() {
        Unshare();
        SetPlacement(NewPlacement());
        _bonesHandedOut = true;
    }
    const Bone* PosedBones() const { return _sharedPose ? _sharedPose->bones.data() : _bones.data(); }
    /// Makes the shared pose the instance's own, to be changed, parts and all.
    void Unshare() {
        if (_sharedPose) CopySharedPose();
    }
    /// What the shared pose shows in this skin and colour, worked out by the first to ask; null when the instance
    /// shares no pose, or its slots' colours may have been written.
    SharedPose::Shown* SharedShown() const;
    void CopySharedPose();
    /// While the instance holds a shared pose and has handed out no slot, its slots' parts are the pose's, and its own
    /// are left as they were: many figures in step then never touch their slots.
    bool ShowsSharedParts() const { return _sharedPose && _slotColorsAreSet; }
    int PartAt(int slot) const { return ShowsSharedParts() ? _sharedPose->parts[slot] : _slots[slot]._part; }
    void CopySharedParts();
    /// Whether each bone's position is the rest's: bones handed out are often only read, or put back as an aim ends.
    bool StandsAtRest() const;
    void ResetParts();
    void ShowParts(const SkeletonClip& clip, float time, float weight);
    /// Every bone when `placed` is null, else those that it marks: the instance's own, or those of a pose that it keeps
    /// for others.
    void PlaceBones(const uint8_t* placed, const float* channels, Bone* bones);
    /// Places the bones that the last pose left out, as it would have.
    void PlaceLeftOutBones() const;
    /// The same, and from now on poses place every bone.
    void PlaceEveryBone() const;

    /// Placing what a pose left out changes no pose, so a reader of a skeleton that may not change it can do it.
    mutable std::vector<Bone> _bones;
    /// While poses place only some bones: for each bone, whether they place it. Empty while they place all.
    mutable std::vector<uint8_t> _placed;
    /// Given to `PlaceOnlyShownBonesAnd`.
    std::vector<int> _keptBones;
    std::vector<float> _channels;
    /// By bone, for the poses that this instance places, into its own bones or into a pose that it keeps for others.
    mutable std::vector<BoneTurn> _turns;
    /// Back to front, the slots of which some part, at rest or in a clip, has a picture in the skin. The others never
    /// show anything, so drawing passes them by.
    std::vector<int> _shownSlots;
    /// The slots whose part some clip changes.
    std::vector<int> _keyedSlots;
    std::vector<Slot> _slots;
    PoseSharing _sharing;

    // What every frame reads of a figure that shares its pose comes last, so that it lies in a line or two beside the
    // tracks that its player keeps after it: a crowd's figures are visited several times a frame.

    std::shared_ptr<const SkeletonData> _data;
    const SkinData* _skin;
    /// While set, the bones and channels of a pose that this instance shares with others stand for its own, and so
    /// may its parts.
    PoseHold<const SharedPose> _sharedPose;
    /// Whether bones were handed out to be written since the setup pose. The caller may still hold one, so such an
    /// instance copies a shared pose into its own bones, and only while it stands at rest.
    bool _bonesHandedOut = false;
    /// Whether `SetBonePosition` left some bone off its rest. Such an instance shares only once all stand at rest.
    bool _bonesAwayFromRest = false;
    /// Whether each slot's colour is still the data's, as none has been handed out since the setup pose.
    bool _slotColorsAreSet = false;
    /// Whether the last placement left bones out, which the channels would place.
    mutable bool _leftOut = false;

public:
    /// Multiplies every slot's colour.
    Color color;

private:
    /// Where placements are told. A copy tells nobody until it is told where.
    struct Told {
        Told() = default;
        Told(const Told&) {}
        Told& operator=(const Told&) { return *this; }
        FigureNotice* notice = nullptr;
    } _told;
    /// Last, beside what tells whether the skeleton is made, as the bone reader asks both of every figure.
    mutable uint64_t _placement = 0;
};

}  // namespace hx
