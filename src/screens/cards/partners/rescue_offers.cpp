/*
 * Draws the offers of one rescue from the tuning values and the generator passed in. The number of
 * offers near `remainHp` is picked first, then the false keys, then for each key a role, its
 * health and a price that grows with the missing health. All steps advance the same generator, so
 * reordering them changes the offers a given generator state leads to.
 */
#include "screens/cards/partners/rescue_offers.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/base/util/utils.h"
#include "config/constant_template.h"
#include "engine/core/error.h"
#include "engine/core/random.h"

namespace hx {
namespace {

constexpr int OFFER_COUNT = 3;
/// One more than there are offers, so that a false one may miss.
constexpr int FALSE_KEY_COUNT = 4;
constexpr float FULL_HP = Utils::I2FP;
constexpr float HP_PER_PERCENT = 100;

int Pick(const std::vector<int>& candidates, RandomGenerator& random) {
    // The upper bound is exclusive, so the result is a valid index. A value listed twice is twice
    // as likely.
    return At(candidates, random.Range(0, static_cast<int>(candidates.size())));
}

std::set<int> DrawFalseKeys(const ConstantTemplate& tuning, int dayEventId, RandomGenerator& random) {
    if (std::ranges::count(tuning.Rescue_False_stageEventIDs, dayEventId) == 0) return {};
    // The cap lets the loop below end, as there are only four different keys to collect.
    const int count = std::min(Pick(tuning.Rescue_False_RoleGroups, random), FALSE_KEY_COUNT);
    std::set<int> keys;
    while (std::ssize(keys) < count) keys.insert(random.Range(0, FALSE_KEY_COUNT));
    return keys;
}

float DrawNearHp(const ConstantTemplate& tuning, float remainHp, RandomGenerator& random) {
    // The range is cut off at 1 below and at `Rescue_BasicHP` above. With `remainHp` at 200 and
    // `Rescue_MinHpA` at 500, the lower end is 1 and not -300.
    const float least = std::max(remainHp - static_cast<float>(tuning.Rescue_MinHpA), 1.f);
    const float most =
        std::min(remainHp + static_cast<float>(tuning.Rescue_MaxHpA), static_cast<float>(tuning.Rescue_BasicHP));
    return random.Range(least, most);
}

float DrawWeakHp(const ConstantTemplate& tuning, float remainHp, RandomGenerator& random) {
    // Rescales `remainHp` from `Rescue_BasicHP` to a full bar: half of the former becomes half of
    // the latter. It can raise the upper end of the range below, but not lower it.
    const float reference = remainHp / static_cast<float>(tuning.Rescue_BasicHP) * FULL_HP;
    return random.Range(static_cast<float>(tuning.Rescue_MinHpB),
                        std::max(static_cast<float>(tuning.Rescue_MaxHpB), reference));
}

}  // namespace

std::vector<RescuePartner> DrawRescueOffers(const ConstantTemplate& tuning, float remainHp, int dayEventId,
                                            RandomGenerator& random) {
    const int nearCount = Pick(tuning.Rescue_HpRoleNums, random);
    const std::set<int> falseKeys = DrawFalseKeys(tuning, dayEventId, random);
    std::vector<RescuePartner> offers;
    for (int key = 0; key < OFFER_COUNT; ++key) {
        RescuePartner offer{.ConfigId = Pick(tuning.Rescue_RoleGroups, random)};
        // Keys 1 and 3 make only offer 1 false, because no offer has key 3.
        if (falseKeys.contains(key)) {
            offer.Hp = static_cast<float>(random.Range(At(tuning.Rescue_False_Hps, 0), At(tuning.Rescue_False_Hps, 1)));
        }
        // Health still at 0 means none has been drawn, and a false draw of 0 or less ends up here
        // as well. With a `nearCount` of 1, key 0 is drawn near and keys 1 and 2 weak.
        if (offer.Hp <= 0) offer.Hp = (key < nearCount ? DrawNearHp : DrawWeakHp)(tuning, remainHp, random);
        offer.HpProportion = offer.Hp / FULL_HP;
        // Rounded down after multiplying, so parts of a percent count. Health of 7550 lacks 24.5
        // percent, which at a price of 3 makes 73.5 and costs 73.
        offer.Cost = ToInt(std::floor((FULL_HP - offer.Hp) / HP_PER_PERCENT * static_cast<float>(tuning.Rescue_Price)));
        offers.push_back(offer);
    }
    return offers;
}

}  // namespace hx
