/*
 * Turns a draft, whose values are still text, into clips with fitted curves, part changes and
 * events. BuildClips first gathers all tracks into one whole clip on the draft's own time line,
 * then cuts that into one stretch, or three for a move. Curves hold offsets from a property's
 * neutral value, so 0 means no change, and they share one array of keys in which each owns a run.
 */
#include "packer/importers/skeleton/clip_builder.h"

#include <algorithm>
#include <array>

#include "engine/animation/skeleton/skeleton_data.h"
#include "engine/core/text_utils.h"
#include "packer/importers/skeleton/clip_draft.h"
#include "packer/importers/skeleton/curve_fitting.h"

namespace hx {
namespace {

/// What a property that clips can key does to one channel; a property may have two.
struct PropertyEffect {
    std::string_view property;
    BoneChannel channel;
    /// The written value that changes nothing.
    float neutral;
    // Applied after the neutral value is taken off. A squash of 0.8 gives ScaleX (0.8 - 1) * -0.7
    // = 0.14 and ScaleY -0.2, so the bone gets wider and lower.
    float factor;
};

/// How much wider a squashed bone gets for what it loses in height.
constexpr float SQUASH_SPREAD = 0.7f;

constexpr std::array<PropertyEffect, 10> PROPERTY_EFFECTS{{
    {"x", BoneChannel::X, 0, 1 / SKELETON_PIXELS_PER_UNIT},
    {"y", BoneChannel::Y, 0, 1 / SKELETON_PIXELS_PER_UNIT},
    {"rotation", BoneChannel::Rotation, 0, 1},
    {"scaleX", BoneChannel::ScaleX, 1, 1},
    {"scaleY", BoneChannel::ScaleY, 1, 1},
    {"scale", BoneChannel::ScaleX, 1, 1},
    {"scale", BoneChannel::ScaleY, 1, 1},
    {"squash", BoneChannel::ScaleX, 1, -SQUASH_SPREAD},
    {"squash", BoneChannel::ScaleY, 1, 1},
    {"alpha", BoneChannel::Alpha, 1, 1},
}};

/// Reads "12" or "12 out".
Keyframe ReadKeyframe(const ClipDraft::Key& key, const PropertyEffect& effect) {
    const std::vector<std::string_view> words = Split(key.value->AsText(), ' ');
    const std::optional<float> number = ParseFloat(words.front());
    if (!number || words.size() > 2) key.value->Fail("'{0}' is not a number and its approach", key.value->text);

    Keyframe frame{key.time, (*number - effect.neutral) * effect.factor};
    if (words.size() == 2) {
        // The copy keeps everything of the node but its text, so that the approach is read from
        // "out" and not from "12 out".
        DataNode word = *key.value;
        word.text = words.back();
        FieldTraits<Approach>().Read(&frame.approach, word);
    }
    return frame;
}

void AddCurve(SkeletonClip& clip, const ClipDraft::Track& track, int bone, const PropertyEffect& effect) {
    std::vector<Keyframe> frames;
    // Without a key at time 0 the curve starts there from the neutral value. This also gives an
    // empty track one frame, which FitCurve needs.
    if (track.keys.empty() || track.keys.front().time > 0) frames.emplace_back();
    for (const ClipDraft::Key& key : track.keys) frames.push_back(ReadKeyframe(key, effect));
    if (std::ranges::all_of(frames, [](const Keyframe& frame) { return frame.value == 0; })) return;

    // A loop flows through its seam only if the last key sits at the clip's end and repeats the
    // first value; otherwise the two ends are not the same moment.
    const bool closes = Approximately(frames.back().time, clip.length) && frames.back().value == frames.front().value;
    const std::vector<CurveKey> keys = FitCurve(frames, clip.loops && closes);
    const auto channel = static_cast<uint32_t>(bone * CHANNELS_PER_BONE + static_cast<int>(effect.channel));
    // The run starts at the size of the array before its keys are added, so this must come before
    // the insert.
    clip.curves.push_back({channel, static_cast<uint32_t>(clip.keys.size()), static_cast<uint32_t>(keys.size())});
    clip.keys.insert(clip.keys.end(), keys.begin(), keys.end());
}

void AddTrack(SkeletonClip& clip, const ClipDraft::Track& track, const SkeletonData& skeleton,
              const PartFinder& findPart) {
    const DataNode& node = *track.node;
    if (node.key == "events") {
        for (const ClipDraft::Key& key : track.keys) clip.events.push_back({key.time, key.value->AsText()});
        return;
    }
    const std::vector<std::string_view> words = Split(node.key, '.');
    if (words.size() != 2) node.Fail("a clip has no field '{0}'", node.key);
    const std::string_view target = words.front();
    const std::string_view property = words.back();

    if (property == "part") {
        const int slot = skeleton.SlotIndex(target);
        if (slot == NO_INDEX) node.Fail("there is no slot '{0}'", target);
        for (const ClipDraft::Key& key : track.keys) clip.partKeys.push_back({key.time, slot, findPart(*key.value)});
        return;
    }
    const int bone = skeleton.BoneIndex(target);
    if (bone == NO_INDEX) node.Fail("there is no bone '{0}'", target);
    if (std::ranges::count(PROPERTY_EFFECTS, property, &PropertyEffect::property) == 0) {
        node.Fail("a bone has no property '{0}'", property);
    }
    // Goes through the whole table, as "scale" and "squash" each fill two channels.
    for (const PropertyEffect& effect : PROPERTY_EFFECTS) {
        if (effect.property == property) AddCurve(clip, track, bone, effect);
    }
}

/// The stretch of `whole` between two times. An event on a cut goes to the later stretch.
SkeletonClip Cut(const SkeletonClip& whole, const std::string& suffix, float start, float end, bool loops) {
    // Keys outside the stretch stay, with times below 0 or past the length, because a curve that
    // crosses a cut needs the key before it.
    SkeletonClip clip = whole;
    clip.name += suffix;
    clip.length = end - start;
    clip.loops = loops;
    // With marks 0, 1, 2, 3 an event at 1 leaves the first stretch and opens the second, while one
    // at 3 stays in the last, as no stretch follows.
    std::erase_if(clip.events, [&](const ClipEvent& event) {
        return event.time < start || (event.time >= end && end < whole.length);
    });
    for (CurveKey& key : clip.keys) key.time -= start;
    for (PartKey& key : clip.partKeys) key.time -= start;
    // A key may lie past the end by the tolerance of ReadTimedKeys, so the time is held within the
    // clip.
    for (ClipEvent& event : clip.events) event.time = std::min(event.time - start, clip.length);
    return clip;
}

}  // namespace

std::vector<SkeletonClip> BuildClips(const std::string& name, const ClipDraft& draft, const SkeletonData& skeleton,
                                     const PartFinder& findPart) {
    SkeletonClip whole{.name = name, .length = draft.Length(), .loops = draft.loops};
    for (const ClipDraft::Track& track : draft.tracks) AddTrack(whole, track, skeleton, findPart);
    // The keys were added track by track. Sorting brings all slots into one order of time, and a
    // stable sort keeps the order of the tracks at equal times.
    std::ranges::stable_sort(whole.partKeys, {}, &PartKey::time);

    if (!draft.HasPhases()) return {Cut(whole, "", draft.from, whole.length, draft.loops)};
    const std::vector<float>& marks = draft.marks;
    return {Cut(whole, "_before", marks[0], marks[1], false), Cut(whole, "_judge", marks[1], marks[2], true),
            Cut(whole, "_after", marks[2], marks[3], false)};
}

}  // namespace hx
