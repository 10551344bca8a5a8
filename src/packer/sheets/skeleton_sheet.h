#pragma once

#include <string>
#include <vector>

#include "engine/render/image32.h"

namespace hx {

/// Draws skeletons of the default package for review, all to one scale. `path` is a skeleton or a folder, such as
/// "Unit/Heroes/Rusty" or "Unit/Monsters". Without clips it shows every skin side by side; with them, a row of poses
/// for each clip whose name begins with one of them. Throws when that leaves nothing to show.
Image32 DrawSkeletonSheet(const std::string& path, const std::vector<std::string>& clips, const std::string& skin);

}  // namespace hx
