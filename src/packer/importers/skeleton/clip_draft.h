#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/data_node.h"

namespace hx {

/// A clip with all its definitions and its `like` resolved, but its values still as written.
struct ClipDraft {
    struct Key {
        float time = 0;
        const DataNode* value = nullptr;
    };

    /// The keys, in order of time, of one entry such as "neck.rotation" or "events".
    struct Track {
        const DataNode* node = nullptr;
        std::vector<Key> keys;
    };

    /// `definitions` are those of `SkeletonSource::clips`, and must outlive the draft.
    static ClipDraft Resolve(const DataNode& definition, std::span<const DataNode> definitions);

    float Length() const { return marks.back(); }
    bool HasPhases() const { return marks.size() > 2; }

    /// 0, and then the end of each phase; a plain clip is one phase.
    std::vector<float> marks{0, 0};
    /// The clip leaves out what lies before this time.
    float from = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

}  // namespace hx
