#pragma once

#include "engine/ecs/entity.h"

namespace hx {

/// Hides an entity's scene object while it is far out of view.
struct VisibleUpdateComponent {
    /// Seconds until the next test.
    float checkInterval = 0;
    bool isVisible = true;
    /// The margin around the view within which it counts as visible.
    float outerCheckDistance = 0;
};

/// A pending request to show or hide an entity's scene object.
struct ActiveGODirtyComponent {
    bool isActive = false;
};

/// The state that was last requested for a hint's scene object.
struct ActiveGOComponent {
    bool isActive = false;
    float lastActiveTime = 0;
};

enum class UnitPosHintType { None, Rescue };

/// An arrow on the screen's edge that points at a unit out of view.
struct UnitPosHintComponent {
    Entity targetEntity;
    UnitPosHintType type = UnitPosHintType::None;
    bool isInScreen = false;
};

}  // namespace hx
