/*
 * Checks what the game tells its host and how it takes the host's answers. A fake host records
 * each call with its arguments, and LastCall returns those of the latest. Many of the reports are
 * compared as JSON text, so the order of the fields and the difference between null and an empty
 * value count too.
 */
#include <nlohmann/json.hpp>

#include "app/host/sdk_manager.h"
#include "app/host/sdk_wrapper.h"
#include "battle/scene/ecs_scene.h"
#include "config/journey/drop_item_data.h"
#include "support/player_test.h"

namespace hx {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A battle scene that is the current one, and loads nothing.
struct IdleBattle final : ECSScene {
    void OnAwake() override {
        ECSScene::OnAwake();
        LinkFaces();
    }
};

class HostTest : public PlayerTest {
protected:
    static SdkWrapper& sdk() { return SdkWrapper::Instance(); }
    // Needs at least one recorded call, since back() on an empty list is undefined.
    const std::vector<std::string>& LastCall() const { return host->calls.back().arguments; }
};

TEST_F(HostTest, AnswersArriveOnALaterFrameOrNotAtAll) {
    std::vector<bool> outcomes;
    const Connection listening =
        SdkManager::Instance().callbackAdsResult.Connect([&](bool isRewarded) { outcomes.push_back(isRewarded); });

    // "0" means that the ad was rewarded, "1" and an empty answer that it was not, and no answer
    // at all leaves the listener uncalled. Four ads therefore give three outcomes.
    for (const std::optional<std::string>& answer : std::vector<std::optional<std::string>>{"0", "1", "", {}}) {
        const size_t heard = outcomes.size();
        host->adsAnswer = answer;
        sdk().PlayAds("rewarded_revival_ad");
        // Nothing may arrive within the call itself; the frames that follow bring the answer.
        EXPECT_EQ(outcomes.size(), heard);
        RunFrames(2);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
}

TEST_F(HostTest, ALoginAnswerWithoutAPlayerIsOnlyLogged) {
    sdk().Login();
    // The player goes away between the request and its answer, so the answer finds no one to log
    // in and no further call follows "pullLogin".
    Me::Release();
    RunSeconds(1.5f);
    EXPECT_TRUE(log.Saw("[SdkManager].DidLoginCallback: success"));
    EXPECT_EQ(host->calls.back().method, "pullLogin");
}

TEST_F(HostTest, NoParametersDifferFromEmptyOnes) {
    const ReportParams empty = ReportParams::object();
    sdk().ReportEvent("A");
    // Without parameters the last argument is an empty text, while an empty object is written as
    // "{}". PlayAds below sends an empty text even for the empty object.
    EXPECT_THAT(LastCall(), ElementsAre("", "A", ""));
    sdk().ReportEventOzra("B", &empty);
    EXPECT_THAT(LastCall(), ElementsAre("ozra", "B", "{}"));
    sdk().PlayAds("C", &empty);
    EXPECT_THAT(LastCall(), ElementsAre("C", ""));
}

TEST_F(HostTest, OpeningsAreCountedByDay) {
    // Each run gives the time the game was closed and the report expected next. Two openings on
    // the first day count 1 and 2; 48 hours later the day is 2 and the count begins again at 1.
    const std::vector<std::pair<std::chrono::seconds, std::string>> runs{
        {1h, R"({"times":1,"days":0})"}, {1h, R"({"times":2,"days":0})"}, {48h, R"({"times":1,"days":2})"}};
    player().firstLoginDateTimeMilliSeconds += 600'000;  // clear of midnight, which the report blurs
    // Saved because the restart reads the player back from storage.
    me().Save();
    for (const auto& [closedFor, report] : runs) {
        Restart(closedFor);
        sdk().ReportOpenApp();
        EXPECT_THAT(LastCall(), ElementsAre("shushu", "Open_App", report));
    }
}

TEST_F(HostTest, ADeadPartnerIsReportedOnlyIfItHasACard) {
    journey().GenerateStageEvent(1, true);
    sdk().ReportPartnerDie(200001, 7);
    EXPECT_EQ(
        LastCall()[2],
        R"({"battlePartnerInfo_v3":{"roleId":101001,"relicIds":null},"killerId":7,"days":1,"formationName":null})");

    // Cleared so that the empty list below proves that nothing was sent for the id without a card.
    // That id is also above 2,147,483,647, the limit of a signed 32-bit number.
    host->calls.clear();
    sdk().ReportPartnerDie(3'000'000'001, 7);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(HostTest, AJourneysStartReportsTheTeam) {
    journey().GenerateStageEvent(1, true);
    sdk().ReportJourneyStart();
    EXPECT_EQ(LastCall()[2], R"({"stageId":1,"difficultyUnlocked":0,)"
                             R"("playerInfo_v3":{"weaponId":31,"armorId":33,"weaponSkillId":301},)"
                             R"("partnerInfos_v3":[{"groupId":1,"level":0},{"groupId":4,"level":0}]})");
}

TEST_F(HostTest, AJourneysEndReportsTheLineupAndTheGainsEndingWithTheCoins) {
    journey().GenerateStageEvent(1, true);
    GameObject::Create("Battle")->AddComponent<IdleBattle>()->StageFactor().difficulty = StageDifficulty::Elite;
    player().AddPlayTimesWithDifficulty(1, 2);
    // The charm goes to one partner's card, so the report shows relics for role 101001 and null
    // for the other.
    GiveItem(CHARM, me().GetCard(200001, CardInfo::TYPE_PARTNER, true));
    me().AddDropItem(DropItemData{BOW, 1});
    me().AddDropCoin(5);

    sdk().ReportJourneyOver(true);
    // The start and the end are compared separately, which leaves the details of the player in
    // between unchecked.
    EXPECT_THAT(LastCall()[2],
                testing::StartsWith(R"({"stageId":1,"difficulty":2,"days":1,"playTimes":1,)"
                                    R"("fruitNum_v1":20,"formationName":null,"isWin":true,"playerInfo_v3")"));
    EXPECT_THAT(LastCall()[2],
                testing::EndsWith(R"("battlePartnerInfos_v3":[{"roleId":400003,"relicIds":null},)"
                                  R"({"roleId":101001,"relicIds":[11]}],)"
                                  R"("gainItemInfos_v3":[{"itemId":32,"amount":1},{"itemId":3,"amount":19}]})"));
}

}  // namespace
}  // namespace hx
