#pragma once

#include <vector>

namespace hx {

class RandomGenerator;
struct ConstantTemplate;

/// A wounded partner who joins for a price.
struct RescuePartner {
    int ConfigId = 0;
    /// In ten-thousandths of full health.
    float Hp = 0;
    float HpProportion = 0;
    int Cost = 0;
};

/// Draws three offers: some about as healthy as `remainHp`, the rest weaker, and on certain day events some that are
/// falsely near death.
std::vector<RescuePartner> DrawRescueOffers(const ConstantTemplate& tuning, float remainHp, int dayEventId,
                                            RandomGenerator& random);

}  // namespace hx
