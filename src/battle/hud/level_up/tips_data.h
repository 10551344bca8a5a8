#pragma once

#include <functional>

#include "engine/core/math.h"

namespace hx {

struct SkillTemplateExt;

/// An icon's request to have its skill explained.
struct TipsData {
    const SkillTemplateExt* Template = nullptr;
    /// The world position at which the tip points, and how far above it the tip stands.
    Vec3 Position{0};
    float OffsetY = 0;
};

using TipsCallback = std::function<void(const TipsData&)>;

}  // namespace hx
