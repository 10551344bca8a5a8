/*
 * Checks how the player's resources are earned, capped, recovered over time and settled at a
 * journey's end, on a clock the tests move by hand. Energy is full at 10 and a missing point is
 * worth 300 seconds, so spending 3 means 900 seconds until it is full. It comes back through the
 * timer while the game runs, and through the saved date of the full bar after a restart.
 */
#include "app/util/time_utils.h"
#include "config/journey/drop_item_data.h"
#include "support/player_test.h"

namespace hx {
namespace {

using namespace std::chrono_literals;
using enum PropertyResourceType;

class ResourcesTest : public PlayerTest {
protected:
    static int energy() { return player().energy->Value(); }

    /// Lets the time pass at a stroke, and the timer see it.
    void Pass(std::chrono::seconds time) {
        // Running 2.1 seconds afterwards lets the timer tick and moves the clock too, so the jump
        // stops a second short. Pass(890s) gives 889 + 2.1 = 891.1 seconds, still under the 900
        // that the first point needs here.
        platform.uptime += time - 1s;
        RunSeconds(2.1f);
    }
};

TEST_F(ResourcesTest, CountersStayWithinTheirBounds) {
    struct Case {
        int before;
        PropertyResourceType type;
        int change;
        int after;
    };
    // Nothing falls below 0. Plain energy stops at 10 but leaves a bar already above it alone (13
    // + 1 stays 13), supplies may fill the same bar to 14, and coins stop at INT32_MAX instead of
    // overflowing.
    for (const Case& test : std::vector<Case>{{8, Energy, 5, 10},
                                              {4, Energy, -10, 0},
                                              {10, EnergySupply, 3, 13},
                                              {10, EnergySupply, 9, 14},
                                              {13, Energy, 1, 13},
                                              {13, Energy, -1, 12},
                                              {30, Coin, -50, 0},
                                              {INT32_MAX - 1, Coin, 5, INT32_MAX}}) {
        const SharedProperty<int> counter = test.type == Coin ? player().coin : player().energy;
        counter->SetValue(test.before);
        me().AddResourceValue(test.type, test.change);
        EXPECT_EQ(counter->Value(), test.after) << test.before << " + " << test.change;
    }
    EXPECT_THAT([] { me().AddResourceValue(PropertyResourceType{7}, 1); }, ThrowsError("不支持的类型: 7"));
}

TEST_F(ResourcesTest, EnergyComesBackWhileTheGameRuns) {
    me().AddResourceValue(Energy, -3);
    EXPECT_EQ(me().GetNextEnergyRecoverTimeRemain(), -900);
    Pass(890s);
    EXPECT_EQ(energy(), 7);
    Pass(10s);
    EXPECT_EQ(energy(), 8);
    Pass(300s);
    EXPECT_EQ(energy(), 9);
    Pass(300s);
    EXPECT_EQ(energy(), 10);
    EXPECT_FALSE(player().RecoverEnergyFullDateTime || player().RecoverEnergyNextDateTime);
}

TEST_F(ResourcesTest, EnergyBelowZeroCountsAsNoneWhenItRecovers) {
    // Subtracting INT32_MIN from the full 10 would overflow, so a negative bar counts as 0. With
    // 100 seconds left, one 300-second point is still missing: 10 - 1 = 9.
    player().energy->SetValue(INT32_MIN);
    player().RecoverEnergyFullDateTime = TimeUtils::CurDateTime() + 100s;
    me().OfflineEnergyRecover();
    EXPECT_EQ(energy(), 9);
    player().energy->SetValue(INT32_MIN);
    me().AddResourceValue(Energy, 1);
    EXPECT_EQ(energy(), 1);
}

TEST_F(ResourcesTest, EnergyComesBackWhileTheGameIsClosed) {
    me().AddResourceValue(Energy, -3);
    Restart(100s);
    EXPECT_EQ(energy(), 7);
    EXPECT_EQ(me().GetEnergyRemainRecoverTime(), 200);
    Restart(550s);
    EXPECT_EQ(energy(), 9);
    Restart(251s);
    EXPECT_EQ(energy(), 10);
    EXPECT_FALSE(player().RecoverEnergyFullDateTime || player().RecoverEnergyNextDateTime);
}

TEST_F(ResourcesTest, AClockSetBackKeepsTheSavedEnergy) {
    me().AddResourceValue(Energy, -3);
    // The save was written by a clock 100 hours ahead of this one.
    player().RecoverEnergyFullDateTime = *player().RecoverEnergyFullDateTime + 100h;
    me().OfflineEnergyRecover();
    EXPECT_EQ(energy(), 7);
    // A wait longer than the missing points can need is cut back to 3 x 300 = 900 seconds, or the
    // bar would stand still for 100 hours.
    EXPECT_EQ(me().GetEnergyRemainRecoverFullTime(), 900);
    Pass(300s);
    EXPECT_EQ(energy(), 8);
}

TEST_F(ResourcesTest, FreeSuppliesStartOverAtMidnightOfTheGamesZone) {
    player().UseFreeEnergyRecovery();
    // Midnight lies between 15 and 16 hours after the start, so the first reset must leave the
    // count alone.
    platform.uptime += 15h;
    player().ResetFreeEnergyRecoveryTimes();
    EXPECT_EQ(player().energyFreeRecoverTimes, 1);
    platform.uptime += 1h;
    player().ResetFreeEnergyRecoveryTimes();
    EXPECT_EQ(player().energyFreeRecoverTimes, 0);
}

TEST_F(ResourcesTest, EachKindOfDropGoesToItsPlace) {
    // Two of each: currency rises from 20 to 22 and potions stack, but charms become two items
    // with a count of 1 and their own ids.
    for (const int itemId : {2, 3, CHARM, POTION, BOW, 41}) me().AddDropItem(DropItemData{itemId, 2});

    EXPECT_EQ(player().currency->Value(), 22);
    EXPECT_EQ(player().dropCoin->Value(), 2);
    EXPECT_EQ(player().coin->Value(), 0);
    const std::vector<ItemPtr> relics = me().GetItems(ItemInfo::TYPE_RELIC);
    ASSERT_EQ(relics.size(), 2U);
    EXPECT_EQ(relics[1]->count, 1);
    EXPECT_NE(relics[0]->id, relics[1]->id);
    EXPECT_EQ(me().GetItemCount(POTION, ItemInfo::TYPE_CONSUMABLE), 2);
    EXPECT_EQ(player().backpckDropEquipments->items->Count(), 2);
    EXPECT_EQ(me().GetCardSameConfigIdCount(VETERAN), 1);
    EXPECT_TRUE(me().IsCardInLineup(200002));
    EXPECT_THAT([] { me().AddDropItem(DropItemData{51, 1}); }, ThrowsError("尚不支持的掉落类型:PackageCurrency"));
}

TEST_F(ResourcesTest, SettlementCreditsWhatItShowsAndEndsTheJourney) {
    player().currency->SetValue(100000);
    EXPECT_EQ(me().GetSettleItem(true, 0).currency, 500);

    player().currency->SetValue(90);
    me().AddDropCoin(5);
    me().AddDropItem(DropItemData{BOW, 1});
    GiveItem(CHARM);
    const SettlementData data = me().GetSettleItem(true, 0);
    EXPECT_EQ(data.currency, 63);
    me().SettleItem(data);

    // Coins come to 63 + 5 dropped = 68, read after a restart to prove that the settlement was
    // saved.
    Restart();
    EXPECT_EQ(player().coin->Value(), 68);
    EXPECT_EQ(player().currency->Value(), 0);
    EXPECT_EQ(player().backpackWeapons->items->Count(), 1);
    EXPECT_TRUE(player().backpckDropEquipments->items->empty() && player().backpackRemains->items->empty());
    EXPECT_EQ(journey().CurrentStageID, 101);
    EXPECT_EQ(me().GetCards()->Count(), 2);
}

TEST_F(ResourcesTest, ItemIdsFollowTheLargestEvenPast32Bits) {
    me().AddEquip(BOW);
    (*player().backpackWeapons->items)[0]->id = INT32_MAX;
    // Weapons and relics draw on one id sequence; widening before the addition keeps the expected
    // value itself from overflowing.
    EXPECT_EQ(GiveItem(CHARM)->id, int64_t{INT32_MAX} + 1);
}

}  // namespace
}  // namespace hx
