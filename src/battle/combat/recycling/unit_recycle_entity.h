#pragma once

namespace hx {

/// Tags an entity to be torn down at the end of the frame. Battle entities end in no other way.
struct UnitRecycleEntity {};

}  // namespace hx
