#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"

namespace hx {

/// A skeleton's document, laid over all the documents that it extends.
struct SkeletonSource {
    /// Gives the document that an `extends` node names.
    using BaseReader = std::function<DataNode(const DataNode& reference)>;

    static SkeletonSource Read(const DataNode& document, const BaseReader& readBase);

    /// Whether the node was written in a rig that exists only to be extended.
    bool IsFromAbstractRig(const DataNode& node) const { return node.file && abstractFiles.contains(*node.file); }

    bool isAbstract = false;
    bool wantsClipLengths = false;
    float scale = 1;
    /// What to put before a part's name to find its sprite, in the order to try.
    std::vector<std::string> artPrefixes;
    /// Maps of named entries. An entry has the fields of all its definitions, of which the last written win.
    DataNode bones;
    DataNode slots;
    DataNode parts;
    DataNode skins;
    DataNode portraits;
    /// Every definition of a clip, the oldest first; a name may have several.
    std::vector<DataNode> clips;
    std::set<std::string> abstractFiles;
};

}  // namespace hx
