#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/shared_poses.h"
#include "engine/animation/skeleton/skeleton_clip.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace hx {

class Sprite;

/// Skeletons are measured in world units. This many pixels of their sources, and of a canvas, make one.
inline constexpr float SKELETON_PIXELS_PER_UNIT = 100;

/// A joint at rest, in its parent's space.
struct BoneData {
    std::string name;
    /// An earlier bone; `NO_INDEX` for the root.
    int parent = NO_INDEX;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    /// An earlier bone, whose angle above the horizon, as seen from this one, is added to the rotation.
    int aimAt = NO_INDEX;
};

/// A place in the drawing order, where a bone shows a part.
struct SlotData {
    std::string name;
    int bone = 0;
    int part = NO_INDEX;
    Color color;
};

/// Chooses the picture that stands for each part.
struct SkinData {
    std::string name;
    /// By part; `NO_INDEX` shows nothing.
    std::vector<int> pictures;
};

/// A sprite of a skeleton. Its pivot lies on the bone that shows it.
struct SkeletonPicture {
    std::string location;
    AssetPtr<Sprite> sprite;
    /// The sprite's `LocalRect`.
    Rect rect;
};

/// What all instances of a cut-out figure share: its bones, slots, skins and clips.
class SkeletonData final : public Asset {
public:
    static constexpr std::string_view KIND = "Skeleton";
    static constexpr std::string_view EXTENSION = ".skeleton";
    static constexpr std::string_view DEFAULT_SKIN = "default";

    /// Takes the sprites from the default package. Throws when one is missing, or the bytes are damaged.
    static std::shared_ptr<SkeletonData> Decode(const AssetSource& source);
    std::string Encode() const;

    /// Each gives `NO_INDEX`, or null, for an unknown name.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

    /// Parents come before their children; the first is the root.
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    /// The first is the default skin.
    std::vector<SkinData> skins;
    std::vector<SkeletonPicture> pictures;
    std::vector<SkeletonClip> clips;
    /// Holds all that any clip shows, in any skin.
    Rect reach;

private:
    friend class Skeleton;

    void CheckIndices() const;

    /// The instances' poses belong to no one of them.
    mutable SharedPoses _sharedPoses;
};

}  // namespace hx
