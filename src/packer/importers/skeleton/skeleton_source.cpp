/*
 * Builds one skeleton description from a document and the chain of documents it extends. Read
 * starts with an empty source, and Overlay walks down to the deepest base first, so that each
 * nearer document is laid over what its bases wrote. ReadSection decides for each section whether
 * it overwrites, merges or adds to what is there.
 */
#include "packer/importers/skeleton/skeleton_source.h"

#include <algorithm>

#include "engine/core/field_reader.h"

namespace hx {
namespace {

constexpr int DEEPEST_INHERITANCE = 16;

/// The value itself if it is a map; else a map whose only field it is.
DataNode Expanded(const DataNode& value, const char* field) {
    // With the field "at", an entry `arm: 5` becomes `arm: {at: 5}`. The outer node starts as a
    // copy of the value, so it keeps the entry's key and its file.
    if (value.IsMap() || value.IsNull()) return value;
    DataNode map = value;
    map.kind = DataNode::Kind::Map;
    map.children = {value};
    map.children.front().key = field;
    return map;
}

// Finds the entry with the same key, or appends a copy of the given one. The reference holds only
// until the map next grows.
DataNode& EntryLike(DataNode& map, const DataNode& entry) {
    // A section of a fresh source has not been made a map yet.
    map.kind = DataNode::Kind::Map;
    const auto found = std::ranges::find(map.children, entry.key, &DataNode::key);
    return found != map.children.end() ? *found : map.children.emplace_back(entry);
}

void ReplaceEntries(DataNode& map, const DataNode& changes) {
    for (const DataNode& entry : changes.Entries()) EntryLike(map, entry) = entry;
}

/// `shortField` is the field that an entry written as a bare value sets.
void MergeEntries(DataNode& map, const DataNode& changes, const char* shortField) {
    for (const DataNode& written : changes.Entries()) {
        const DataNode entry = Expanded(written, shortField);
        // The merge goes one level deep. If a base gives a bone the fields a and b, and a nearer
        // document gives it b and c, the result has the base's a and the nearer b and c; a field
        // that is itself a map is replaced whole.
        ReplaceEntries(EntryLike(map, entry), entry);
    }
}

void ReadSection(SkeletonSource& source, const DataNode& section) {
    if (section.key == "abstract") {
        source.isAbstract = section.AsBool();
        // The set keeps the files of the whole chain, while `isAbstract` is reset for each
        // document.
        if (source.isAbstract && section.file) source.abstractFiles.insert(*section.file);
    } else if (section.key == "clipLengths") {
        source.wantsClipLengths = section.AsBool();
    } else if (section.key == "scale") {
        source.scale = section.AsFloat();
    } else if (section.key == "art") {
        std::vector<std::string> prefixes;
        ReadFields(prefixes, section);
        // Nearer documents go in front, so their prefixes are tried first: a base with [a, b]
        // under a document with [c] gives [c, a, b].
        source.artPrefixes.insert(source.artPrefixes.begin(), prefixes.begin(), prefixes.end());
    } else if (section.key == "bones") {
        MergeEntries(source.bones, section, "at");
    } else if (section.key == "slots") {
        MergeEntries(source.slots, section, "bone");
    } else if (section.key == "parts") {
        // Unlike bones or slots, a part written again loses the fields of its older definition.
        ReplaceEntries(source.parts, section);
    } else if (section.key == "skins") {
        MergeEntries(source.skins, section, "");
    } else if (section.key == "portraits") {
        MergeEntries(source.portraits, section, "size");
    } else if (section.key == "clips") {
        for (const DataNode& clip : section.Entries()) source.clips.push_back(Expanded(clip, "like"));
    } else if (section.key != "extends") {
        section.Fail("a skeleton has no field '{0}'", section.key);
    }
}

void Overlay(SkeletonSource& source, const DataNode& document, const SkeletonSource::BaseReader& readBase, int depth) {
    if (const DataNode* base = document.Find("extends")) {
        // The first document has depth 0, so a chain may have 16 bases; a longer one is taken for
        // a cycle.
        if (depth == DEEPEST_INHERITANCE) base->Fail("'{0}' extends itself", base->AsText());
        Overlay(source, readBase(*base), readBase, depth + 1);
    }
    // Being abstract is not inherited: a document that extends an abstract one is concrete unless
    // it says otherwise. Scale and clip lengths do carry over.
    source.isAbstract = false;
    for (const DataNode& section : document.Entries()) ReadSection(source, section);
}

}  // namespace

SkeletonSource SkeletonSource::Read(const DataNode& document, const BaseReader& readBase) {
    SkeletonSource source;
    Overlay(source, document, readBase, 0);
    return source;
}

}  // namespace hx
