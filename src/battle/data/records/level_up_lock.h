#pragma once

namespace hx {

/// Whether the HUD's experience bar waits for a level-up choice: set from the crossing of a level until its choice has
/// closed. The world holds the one record.
struct LevelUpLock {
    bool isLockUpdateExp = false;
};

}  // namespace hx
