#pragma once

namespace hx {

/// The hero's experience and level in battle. All amounts are totals since the journey began.
struct ExpComponent {
    int exp = 0;
    int level = 0;
    int lastLevelExp = 0;
    int nextLevelExp = 0;

    void SetExp(int totalExp);

    /// Returns the number of levels gained.
    int AddExp(int expAdd);
};

}  // namespace hx
