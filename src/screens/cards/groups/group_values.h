#pragma once

namespace hx {

struct GroupInfo;

/// The health and attack by which a partner group is presented: those of its first role.
struct GroupValues {
    static GroupValues Of(const GroupInfo& group);

    float hp = 0;
    float attack = 0;
    /// What one more level adds.
    float hpGain = 0;
    float attackGain = 0;
};

}  // namespace hx
