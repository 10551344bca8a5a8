#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/skeleton/skeleton_data.h"

namespace hx {

struct SkeletonSource;

/// Gives the picture of the sprite with a path such as "Unit/Common/eyes", or none when there is no such sprite.
using PictureFinder = std::function<std::optional<SkeletonPicture>(const std::string& path)>;

/// Throws a `DataError` for a name that leads nowhere. Only the parts that abstract rigs mention may lack art.
std::shared_ptr<SkeletonData> BuildSkeleton(const SkeletonSource& source, const PictureFinder& findPicture);

}  // namespace hx
