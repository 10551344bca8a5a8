#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton_clip.h"

namespace hx {

struct ClipDraft;
struct DataNode;
class SkeletonData;

/// Gives the index of the part that a node names.
using PartFinder = std::function<int(const DataNode& name)>;

/// The clip of a draft, or for a move its three: `name` followed by "_before", "_judge" (which loops) and "_after".
/// `skeleton` needs its bones and slots.
std::vector<SkeletonClip> BuildClips(const std::string& name, const ClipDraft& draft, const SkeletonData& skeleton,
                                     const PartFinder& findPart);

}  // namespace hx
