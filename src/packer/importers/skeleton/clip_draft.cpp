/*
 * Resolves a clip by name: takes the draft that it is `like`, then lays the definitions with its
 * name over it in order. Timing is read before tracks, since inherited keys are moved to the new
 * marks, and new keys are checked against the new length or spread over it. Keys point at nodes of
 * the definitions and copy no values.
 */
#include "packer/importers/skeleton/clip_draft.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

// Circles are found by depth alone, so a chain of sixteen likes is refused as well.
constexpr int DEEPEST_LIKENESS = 16;
constexpr size_t PHASE_COUNT = 3;
/// Sums of phase lengths miss the key times that they equal on paper by less than this.
constexpr float TIME_TOLERANCE = 1e-4f;

float ReadDuration(const DataNode& node) {
    if (node.AsFloat() <= 0) node.Fail("a length must be above 0");
    return node.AsFloat();
}

/// Keeps each key's place within its phase, or within the whole clip when the phases do not correspond.
float Retimed(float time, const std::vector<float>& from, const std::vector<float>& to) {
    // From marks 0, 2 to marks 0, 1, 2, 4 a key at 1 is halfway through the clip and moves to 4 *
    // 0.5 = 2.
    if (from.size() != to.size()) return to.back() * InverseLerp(0, from.back(), time);
    // From marks 0, 1, 2, 3 to marks 0, 2, 3, 4 a time of 1.5 is halfway through the second phase
    // and becomes 2.5. The last phase also takes times just past the end.
    size_t end = 1;
    while (end + 1 < from.size() && time > from[end]) ++end;
    return Lerp(to[end - 1], to[end], InverseLerp(from[end - 1], from[end], time));
}

void Retime(ClipDraft& draft, std::vector<float> marks) {
    for (ClipDraft::Track& track : draft.tracks) {
        for (ClipDraft::Key& key : track.keys) key.time = Retimed(key.time, draft.marks, marks);
    }
    draft.from = Retimed(draft.from, draft.marks, marks);
    // Replaced last, because the keys and `from` above are still measured by the old marks.
    draft.marks = std::move(marks);
}

void ReadTiming(ClipDraft& draft, const DataNode& definition) {
    if (const DataNode* length = definition.Find("length")) Retime(draft, {0, ReadDuration(*length)});
    if (const DataNode* phases = definition.Find("phases")) {
        if (phases->Items().size() != PHASE_COUNT) phases->Fail("a move has three phases");
        std::vector<float> marks{0};
        // Phases of 0.2, 0.5 and 0.3 give the marks 0, 0.2, 0.7 and 1.
        for (const DataNode& phase : phases->Items()) marks.push_back(marks.back() + ReadDuration(phase));
        Retime(draft, std::move(marks));
    }
    if (draft.Length() == 0) definition.Fail("the clip '{0}' needs a length", definition.key);
    if (const DataNode* loop = definition.Find("loop")) draft.loops = loop->AsBool();
    if (const DataNode* from = definition.Find("from")) draft.from = Clamp(from->AsFloat(), 0.f, draft.Length());
}

std::vector<ClipDraft::Key> ReadTimedKeys(const DataNode& track, float length) {
    std::vector<ClipDraft::Key> keys;
    for (const DataNode& entry : track.Entries()) {
        const std::optional<float> time = ParseFloat(entry.key);
        // Times must rise strictly, as curve fitting divides by the gap between neighbours.
        const bool rises = time && (keys.empty() ? *time >= 0 : *time > keys.back().time);
        if (!rises || *time > length + TIME_TOLERANCE) {
            entry.Fail("'{0}' is not a time after the previous key and within {1} s", entry.key, length);
        }
        keys.push_back({*time, &entry});
    }
    return keys;
}

std::vector<ClipDraft::Key> ReadKeys(const DataNode& track, float length) {
    if (track.IsScalar()) return {{0, &track}};
    if (!track.IsList()) return ReadTimedKeys(track, length);

    std::vector<ClipDraft::Key> keys;
    // Spreads the items evenly from 0 to the end: three items in a clip of 2 s come at 0, 1 and 2.
    // A single item gets time 0, and the minimum of 2 keeps its division from being by zero.
    const auto gaps = static_cast<float>(std::max<size_t>(track.Items().size(), 2) - 1);
    for (const DataNode& item : track.Items()) keys.push_back({length * static_cast<float>(keys.size()) / gaps, &item});
    return keys;
}

bool IsSetting(const std::string& key) {
    return key == "like" || key == "length" || key == "phases" || key == "loop" || key == "from";
}

void ReadTracks(ClipDraft& draft, const DataNode& definition) {
    for (const DataNode& entry : definition.Entries()) {
        if (IsSetting(entry.key)) continue;
        // An entry replaces the whole inherited track of the same key, not single keys within it.
        std::erase_if(draft.tracks, [&](const ClipDraft::Track& track) { return track.node->key == entry.key; });
        draft.tracks.push_back({&entry, ReadKeys(entry, draft.Length())});
    }
}

ClipDraft ResolveName(const std::string& name, const DataNode& user, std::span<const DataNode> definitions, int depth) {
    if (depth == DEEPEST_LIKENESS) user.Fail("the clip '{0}' is like itself", name);
    if (std::ranges::find(definitions, name, &DataNode::key) == definitions.end()) {
        user.Fail("there is no clip '{0}'", name);
    }
    ClipDraft draft;
    for (const DataNode& definition : definitions) {
        if (definition.key != name) continue;
        const DataNode* like = definition.Find("like");
        // The assignment drops whatever earlier definitions of this name have built.
        if (like) draft = ResolveName(like->AsText(), *like, definitions, depth + 1);
        ReadTiming(draft, definition);
        ReadTracks(draft, definition);
    }
    return draft;
}

}  // namespace

ClipDraft ClipDraft::Resolve(const DataNode& definition, std::span<const DataNode> definitions) {
    return ResolveName(definition.key, definition, definitions, 0);
}

}  // namespace hx
