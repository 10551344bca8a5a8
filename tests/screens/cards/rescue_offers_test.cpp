/*
 * Checks the drawing of rescue offers with a small hand-made tuning and no running game. The
 * generator has a fixed seed, so each run draws the same offers.
 */
#include "screens/cards/partners/rescue_offers.h"

#include <gtest/gtest.h>

#include "config/constant_template.h"
#include "engine/core/random.h"

namespace hx {
namespace {

constexpr int TREACHEROUS_DAY = 7;

ConstantTemplate Tuning() {
    ConstantTemplate tuning;
    tuning.Rescue_RoleGroups = {1};
    tuning.Rescue_HpRoleNums = {1};
    tuning.Rescue_MinHpA = tuning.Rescue_MaxHpA = 500;
    tuning.Rescue_MinHpB = 3000;
    tuning.Rescue_MaxHpB = 4000;
    tuning.Rescue_BasicHP = 10000;
    tuning.Rescue_Price = 4;
    tuning.Rescue_False_stageEventIDs = {TREACHEROUS_DAY};
    tuning.Rescue_False_RoleGroups = {9};
    tuning.Rescue_False_Hps = {2500, 2501};
    return tuning;
}

TEST(RescueOffers, OnOtherDaysHealthStaysWithinItsGroup) {
    RandomGenerator random(1);
    for (int round = 0; round < 50; ++round) {
        const std::vector<RescuePartner> offers = DrawRescueOffers(Tuning(), 9800, 1, random);
        // The first group spreads 500 around the given 9800, and the upper end of 10300 is cut to
        // the basic health of 10000.
        EXPECT_TRUE(offers[0].Hp >= 9300 && offers[0].Hp <= 10000) << offers[0].Hp;
        EXPECT_TRUE(offers[2].Hp >= 3000 && offers[2].Hp <= 9800) << offers[2].Hp;
    }
}

TEST(RescueOffers, MoreFalseOffersThanKeysMakesThemAllFalse) {
    RandomGenerator random(1);
    for (const RescuePartner& offer : DrawRescueOffers(Tuning(), 8000, TREACHEROUS_DAY, random)) {
        // The upper bound is left out of the draw, so a range of 2500 to 2501 yields 2500 alone.
        EXPECT_EQ(offer.Hp, 2500);
        EXPECT_EQ(offer.Cost, 300);
    }
}

}  // namespace

}  // namespace hx
