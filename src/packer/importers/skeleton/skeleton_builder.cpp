/*
 * Builds the data of a skeleton from its source: bones, slots, clips, skins and, last, the box
 * that its poses reach. Names become indices on the way, and slots and clips both feed one list of
 * parts. A skin holds one picture index per part in the order of that list, so skins are made once
 * no more parts can appear.
 */
#include "packer/importers/skeleton/skeleton_builder.h"

#include <algorithm>
#include <set>

#include <glm/common.hpp>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/field_reader.h"
#include "engine/core/text_utils.h"
#include "packer/importers/skeleton/clip_builder.h"
#include "packer/importers/skeleton/clip_draft.h"
#include "packer/importers/skeleton/skeleton_source.h"

namespace hx {
namespace {

constexpr std::string_view ROOT_BONE = "root";
constexpr std::string_view NO_PART = "none";
/// Clips whose names begin so exist only for others to be like.
constexpr char DRAFT_CLIP_MARK = '_';
// The start and the end both count, so this gives seven poses per clip.
constexpr int REACH_SAMPLES_PER_CLIP = 6;
/// A share of the sampled reach, added on every side for the poses between the samples and for aiming.
constexpr float REACH_MARGIN = 0.15f;

struct BoneFields {
    void Describe(Fields& fields) {
        fields("at", at)("parent", parent)("rotation", rotation)("scale", scale)("aimAt", aimAt);
    }

    Vec2 at{0};
    std::string parent{ROOT_BONE};
    float rotation = 0;
    Vec2 scale{1};
    std::string aimAt;
};

struct SlotFields {
    void Describe(Fields& fields) { fields("bone", bone)("part", part)("color", color)("before", before); }

    std::string bone{ROOT_BONE};
    std::string part;
    Color color;
    std::string before;
};

// Serves for one build: it holds references to its arguments, and Build would add to the same data
// again if it ran twice.
class SkeletonBuilder {
public:
    SkeletonBuilder(const SkeletonSource& source, const PictureFinder& findPicture)
        : _source(source), _findPicture(findPicture) {}

    std::shared_ptr<SkeletonData> Build() {
        // The root comes first and takes the scale of the whole figure; other bones hang from it
        // unless they name a parent.
        _data->bones.push_back({.name = std::string(ROOT_BONE), .scale = Vec2(_source.scale)});
        if (const DataNode* root = _source.bones.Find(ROOT_BONE))
            root->Fail("the root bone is given, and cannot be set");
        for (const DataNode& bone : _source.bones.Entries()) AddBone(bone.key, bone);
        for (const DataNode& slot : _source.slots.Entries()) AddSlot(slot);
        // Clips store indices of slots, so they must wait until AddSlot can no longer shift them.
        AddClips();
        // Comes after the clips, as their part keys may add parts that no slot shows.
        AddSkins();
        MeasureReach();
        return _data;
    }

private:
    // Its place in `_parts` is its index in slots, part keys and each skin's pictures, so the list
    // may grow only at its end.
    struct Part {
        std::string name;
        const DataNode* firstMention;
    };

    /// Adds the bones that this one depends on first.
    int AddBone(const std::string& name, const DataNode& user) {
        // A bone that was already added for one that depends on it is found here and not added
        // twice.
        if (const int known = _data->BoneIndex(name); known != NO_INDEX) return known;
        const DataNode* node = _source.bones.Find(name);
        if (!node) user.Fail("there is no bone '{0}'", name);
        // Begun but not yet among the bones means that the search has come back to it: with b as
        // the parent of a, and b aimed at a, the second call for a fails.
        if (!_begunBones.insert(name).second) node->Fail("the bone '{0}' depends on itself", name);

        BoneFields fields;
        ReadFields(fields, *node);
        // Parent and target are added before the bone itself, so both have lower indices than it.
        const int parent = AddBone(fields.parent, *node);
        const int aimAt = fields.aimAt.empty() ? NO_INDEX : AddBone(fields.aimAt, *node);
        _data->bones.push_back(
            {name, parent, fields.at / SKELETON_PIXELS_PER_UNIT, fields.rotation, fields.scale, aimAt});
        return static_cast<int>(_data->bones.size()) - 1;
    }

    void AddSlot(const DataNode& node) {
        SlotFields fields{.part = node.key};
        ReadFields(fields, node);
        // Without `before` the slot goes to the end. With body and head present, a slot before
        // head gets place 1, between the two.
        const int place =
            fields.before.empty() ? static_cast<int>(_data->slots.size()) : _data->SlotIndex(fields.before);
        if (place == NO_INDEX) node.Fail("there is no earlier slot '{0}'", fields.before);
        const SlotData slot{node.key, AddBone(fields.bone, node), AddPart(fields.part, node), fields.color};
        _data->slots.insert(_data->slots.begin() + place, slot);
    }

    int AddPart(const std::string& name, const DataNode& user) {
        if (name == NO_PART) return NO_INDEX;
        const auto index = std::ranges::find(_parts, name, &Part::name) - _parts.begin();
        if (index == std::ssize(_parts)) _parts.push_back({name, &user});
        return static_cast<int>(index);
    }

    void AddClips() {
        const PartFinder findPart = [this](const DataNode& name) { return AddPart(name.AsText(), name); };
        std::set<std::string> done;
        for (const DataNode& clip : _source.clips) {
            // Resolve already merges the definitions of one name, so just the first of them leads
            // to a build.
            if (clip.key.starts_with(DRAFT_CLIP_MARK) || !done.insert(clip.key).second) continue;
            const ClipDraft draft = ClipDraft::Resolve(clip, _source.clips);
            std::ranges::move(BuildClips(clip.key, draft, *_data, findPart), std::back_inserter(_data->clips));
        }
    }

    void AddSkins() {
        SkinData plain{.name = std::string(SkeletonData::DEFAULT_SKIN)};
        for (const Part& part : _parts) {
            // A part may lack a picture of its own name if an abstract rig mentioned it first or
            // if a choice names it; otherwise missing art is an error.
            const bool needsArt = !_source.IsFromAbstractRig(*part.firstMention) && !IsChosenElsewhere(part.name);
            plain.pictures.push_back(needsArt ? RequirePicture(part.name, *part.firstMention) : FindPicture(part.name));
        }
        ChoosePictures(plain, _source.parts);
        _data->skins.push_back(plain);

        for (const DataNode& node : _source.skins.Entries()) {
            if (node.key == plain.name) node.Fail("the default skin is set under 'parts'");
            // A further skin starts from the default skin's pictures and changes those that it
            // lists.
            ChoosePictures(_data->skins.emplace_back(SkinData{node.key, plain.pictures}), node);
        }
    }

    bool IsChosenElsewhere(const std::string& part) const {
        const auto chooses = [&](const DataNode& choices) { return choices.Find(part) != nullptr; };
        return chooses(_source.parts) || std::ranges::any_of(_source.skins.Entries(), chooses);
    }

    void ChoosePictures(SkinData& skin, const DataNode& choices) {
        for (const DataNode& choice : choices.Entries()) {
            const auto part = std::ranges::find(_parts, choice.key, &Part::name);
            if (part == _parts.end()) choice.Fail("no slot or clip shows a part '{0}'", choice.key);
            const std::string& art = choice.AsText();
            skin.pictures[part - _parts.begin()] = art == NO_PART ? NO_INDEX : RequirePicture(art, choice);
        }
    }

    int RequirePicture(const std::string& art, const DataNode& user) {
        const int picture = FindPicture(art);
        if (picture == NO_INDEX) user.Fail("there is no art '{0}' under [{1}]", art, Join(_source.artPrefixes, ", "));
        return picture;
    }

    /// The name is tried after each prefix, and then as a whole path.
    int FindPicture(const std::string& art) {
        std::optional<SkeletonPicture> picture;
        for (const std::string& prefix : _source.artPrefixes) {
            if (!picture) picture = _findPicture(prefix + art);
        }
        if (!picture && Contains(art, "/")) picture = _findPicture(art);
        if (!picture) return NO_INDEX;

        std::vector<SkeletonPicture>& pictures = _data->pictures;
        // Two names that lead to the same location share one picture.
        const auto index =
            std::ranges::find(pictures, picture->location, &SkeletonPicture::location) - pictures.begin();
        if (index == std::ssize(pictures)) pictures.push_back(std::move(*picture));
        return static_cast<int>(index);
    }

    void MeasureReach() {
        Skeleton skeleton(_data);
        // Starting from a point at the origin keeps the origin inside the reach.
        Vec2 min(0);
        Vec2 max(0);
        const auto includePose = [&] {
            // Skins may show pictures of different sizes, so each pose is measured in every one.
            for (const SkinData& skin : _data->skins) {
                skeleton.SetSkin(skin.name);
                const Rect bounds = skeleton.Bounds();
                min = glm::min(min, bounds.Min());
                max = glm::max(max, bounds.Max());
            }
        };
        includePose();
        for (const SkeletonClip& clip : _data->clips) {
            for (int sample = 0; sample <= REACH_SAMPLES_PER_CLIP; ++sample) {
                skeleton.Pose(clip, clip.length * static_cast<float>(sample) / REACH_SAMPLES_PER_CLIP);
                includePose();
            }
        }
        // A box 4 units wide grows by 4 * 0.15 = 0.6 on the left and on the right.
        const Vec2 margin = (max - min) * REACH_MARGIN;
        _data->reach = Rect::FromCorners(min - margin, max + margin);
    }

    const SkeletonSource& _source;
    const PictureFinder& _findPicture;
    std::shared_ptr<SkeletonData> _data = std::make_shared<SkeletonData>();
    std::vector<Part> _parts;
    std::set<std::string> _begunBones;
};

}  // namespace

std::shared_ptr<SkeletonData> BuildSkeleton(const SkeletonSource& source, const PictureFinder& findPicture) {
    return SkeletonBuilder(source, findPicture).Build();
}

}  // namespace hx
