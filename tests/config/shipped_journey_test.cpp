/*
 * Checks on the shipped tables that the reward for winning the first day buys the cheapest recruit
 * offered that evening, at each of five difficulties. The fixture opens the package and loads the
 * tables; the test then goes from the first stage to its first event, takes the price from the
 * event's recruiter and compares it with the smallest reward found over many seeded rolls.
 */
#include <algorithm>
#include <climits>

#include "app/base/assets/asset_manager.h"
#include "battle/base/fixed_random.h"
#include "battle/scene/battle_systems.h"
#include "config/config_loader.h"
#include "config/constant_template.h"
#include "config/journey/drop_template.h"
#include "config/journey/shop_event_template.h"
#include "config/journey/stage_event_template.h"
#include "config/journey/stage_template.h"
#include "engine/ecs/world.h"
#include "support/engine_test.h"

namespace hx {
namespace {

/// Reads the shipped journey as a new player meets it.
class ShippedJourneyTest : public EngineTest {
protected:
    static constexpr int FIRST_STAGE = 101;

    ShippedJourneyTest() {
        LinkBattleWorld(World::Default());  // the armour tables go there as they load
        Package::SetDefault(nullptr);
        // The package must be open before the tables can be loaded from it.
        Finish(AssetManager::Instance().Init());
        Finish(ConfigLoader::Load());
    }
    ~ShippedJourneyTest() override { ConfigLoader::ResetConfigManagers(); }

    void Finish(const Task<>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    }

    // The reference points into the event table and is valid until the destructor resets the
    // managers. The stage needs at least one event group with an event in it.
    static const StageEventTemplateExt& FirstDay() {
        const StageTemplateExt& stage = *StageTemplateManager::Instance().GetItemTemplate(FIRST_STAGE);
        return *StageEventTemplateManager::Instance().GetGroupEvents(stage.EventGroupIds.front()).front();
    }

    /// The least fruit that one roll of the drop group gives.
    static int LeastFruit(int dropId, StageDifficulty difficulty) {
        // The least is found by trial over fixed seeds, so it is repeatable but no proven minimum.
        // A roll without fruit makes it 0.
        constexpr int ROLLS = 200;
        int least = INT_MAX;
        for (int seed = 1; seed <= ROLLS; ++seed) {
            FixedRandom random(seed);
            int fruit = 0;
            for (const DropItemData& drop : DropTemplateManager::Instance().Drop(dropId, random, difficulty)) {
                if (drop.itemId == ConstantTemplateManager::Template().ITEM_FRUIT) fruit += drop.count;
            }
            least = std::min(least, fruit);
        }
        return least;
    }
};

TEST_F(ShippedJourneyTest, TheFirstDaysWinPaysForARecruitAtEveryDifficulty) {
    const StageEventTemplateExt& day = FirstDay();
    const auto recruiter =
        std::ranges::find(day.ShopEventDatas, ShopEventType::Recruit, &StageEventTemplate::ShopEventData_::TypeId);
    // Has to stop the test, since the iterator is dereferenced below.
    ASSERT_NE(recruiter, day.ShopEventDatas.end()) << "the first evening has no recruiter";

    // Without any goods this stays at INT_MAX, and the comparison below fails instead of passing
    // on an empty shop.
    int cheapest = INT_MAX;
    for (const auto* goods : ShopEventTemplateManager::Instance().GetByGroup(recruiter->SubTypeId))
        cheapest = std::min(cheapest, goods->Price);
    for (const StageDifficulty difficulty : {StageDifficulty::Simple, StageDifficulty::Normal, StageDifficulty::Elite,
                                             StageDifficulty::Hard, StageDifficulty::Hell}) {
        EXPECT_GE(LeastFruit(day.DropId, difficulty), cheapest) << EnumName(difficulty);
    }
}

}  // namespace
}  // namespace hx
