/*
 * Plays days of a journey by tapping through the real views, and checks what a day hands on to the
 * next: energy, wounds, rewards, cards and the difficulty. The usual path is to start a fight,
 * force its outcome through SettlementSystem or write into the units' components, and wait for the
 * scene to settle the day and bring up the next view. What was dropped, used and learned in the
 * fight is kept in the ledger, and the player's record is read after the settlement. Boss
 * entrances and captives' hints are checked in the running fight.
 */
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/markers/hint_layout.h"
#include "battle/presentation/markers/keep_clear.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/relic_packages.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "config/journey/stage_affix_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_test.h"

namespace hx {
namespace {

class ECSSceneTest : public JourneyTest {
protected:
    static int Energy() { return me().Player->energy->Value(); }
    // A reference into the live unit, so writing to it changes the fight. The card must have a
    // unit, which one that sits the fight out has not.
    static AttributeComponent& AttributesOf(int64_t cardId) {
        return World::Default().Get<AttributeComponent>(UnitOf(cardId));
    }
    // The day's drops, used scissors and experience, which reach the player's record only when the
    // day is settled.
    static DropSystem::Singleton& Ledger() { return World::Default().Singleton<DropSystem::Singleton>(); }

    // Takes the first boss in the templates, so there must be one. Its attributes are borrowed
    // from the melee card, as only its type and its entrance matter here.
    static void AddBoss(Vec2 position) {
        const auto& roles = RoleTemplateManager::Instance().GetTemplates();
        const RoleTemplateExt* boss = *std::ranges::find(roles, RoleType::MonsterBoss, &RoleTemplate::Type);
        scene().AddCharacter({.templateId = boss->RoleId,
                              .attributeContainer = Card(MELEE)->RecalcAttribute(),
                              .armorType = boss->ArmorType,
                              .campType = UnitCampType::Red,
                              .position = position,
                              .uid = -1,
                              .skillDatas = boss->GetSkillDatas()});
    }

    // Taps the first widget of that name that can be touched and does nothing if there is none, so
    // a caller may try buttons that are not up at the moment.
    void TapIfInReach(std::string_view name) {
        for (const Ref<RectTransform>& widget : FindWidgets(name)) {
            if (const auto point = FindTouchPoint(*widget)) return game.Tap(*point);
        }
    }

    /// Dismisses rewards and picks skills, as they come, until the view is shown.
    void TapThroughTo(std::string_view view) {
        // With 0.3 seconds after each try, this gives up after about 120 seconds of play. The
        // assertion below ends only this helper, so the calling test goes on even when it fails.
        constexpr int MOST_TRIES = 400;
        for (int tries = 0; tries < MOST_TRIES && !FindShownView(view); ++tries) {
            for (const char* button : {"btnClick", "btnContinue", "btnClose"})
                TapIfInReach(Format("PopupRewardView/{0}", button));
            TapIfInReach("LevelupSelectSkillItem");
            game.Wait(0.3f);
        }
        ASSERT_TRUE(FindShownView(view)) << DescribeWidgets();
    }
};

TEST_F(ECSSceneTest, AFinishedDayWaitsAndFightPaysOnce) {
    OpenLineup();
    journey().GetCurrentDayEvent()->ShopEventType = ShopEventType::None;
    const int energy = Energy();
    // Leaves no energy at all, so the first tap must end in the offer of more, with the day and
    // the state unchanged.
    me().AddResourceValue(PropertyResourceType::Energy, -energy);
    const Vec2 fight = game.Reach("btnFight");
    game.Tap(fight);
    game.WaitForView("PopupEnergySupplyView");
    EXPECT_EQ(journey().CurrentDay, 1);
    EXPECT_EQ(ECSScene::StateType, BattleStateType::Prepare);
    FindShownView("PopupEnergySupplyView")->Close();
    game.Wait(1);

    me().AddResourceValue(PropertyResourceType::Energy, energy);
    const Ref<GameObject> model = scene().GetActorTrigger(MELEE)->GetObject();
    const Vec3 seat = model->GetTransform().Position();
    game.Tap(fight);
    // The second tap comes before the fight has begun and must not pay or move the day on again.
    game.Tap(fight);
    game.WaitUntil("the hero", [] { return static_cast<bool>(scene().HeroBody()); });

    EXPECT_EQ(journey().CurrentDay, 2);
    // The day has already moved on to 2, while the price is that of day 1, taken once.
    EXPECT_EQ(Energy(), energy - journey().GetCostEnergy(1));
    // The unit's body is the very model that stood in the lineup, not a new one in its place.
    EXPECT_EQ(World::Default().Attached<Transform>(UnitOf(MELEE)).Get(), &model->GetTransform());
    EXPECT_LT(Distance(model->GetTransform().Position(), seat), 0.2f);
}

TEST_F(ECSSceneTest, CardsBringTheirWoundsAndTheFallenSitOut) {
    const int maxHp = Card(MELEE)->RecalcAttribute().FinalMaxHP();
    // The stored maximum is 20 below the present one. The card gains that difference on top of its
    // 30, so it enters with 50.
    Card(MELEE)->maxHp = maxHp - 20;
    Card(MELEE)->currentHp = 30;
    Card(RANGED)->currentHp = 0;
    const int energy = Energy();
    StartFight();

    EXPECT_EQ(Energy(), energy);
    EXPECT_EQ(AttributesOf(MELEE).HP, 50);
    // A card without health gets no unit at all, which shows as the empty entity.
    EXPECT_EQ(UnitOf(RANGED), Entity());
    // The hero's seat and the three partners', the fallen one's among them, are not free for newcomers.
    EXPECT_EQ(scene().Seats().formationGridPoses.size(), BattleDefine::formationGridPoses.size() - 4);
}

TEST_F(ECSSceneTest, NewFriendsFillTheInnermostRingByKindAndThenKeepToTheHero) {
    StartFight();  // the centre, (1, 0), (1, 3) and (1, 4) are the lineup's
    EXPECT_EQ(scene().PopNextFormationGrid(true), Int2(1, 1));
    // Each call takes its place out of the free ones, so the second friend of the same kind gets
    // the next.
    EXPECT_EQ(scene().PopNextFormationGrid(true), Int2(1, 5));
    EXPECT_EQ(scene().PopNextFormationGrid(false), Int2(1, 2));
    // With no free place left, the centre is given out, which is the hero's own.
    scene().Seats().formationGridPoses.clear();
    EXPECT_EQ(scene().PopNextFormationGrid(true), Int2(0, 0));
}

TEST_F(ECSSceneTest, AWinIsStoredAndEachPackageIsShownBeforeTheNextDay) {
    me().AddResourceValue(PropertyResourceType::Scissor, 3);
    StartFight();
    // Kept to see when the first day's scene goes; the reference turns false with it.
    const Ref<ECSScene> firstDay = ECSScene::Instance();
    const auto items = ItemTemplateManager::Instance().GetTemplates();
    const ItemTemplateExt* package = *std::ranges::find(items, ItemType::PackageRelics, &ItemTemplate::Type);
    Ledger().AddDropItem(World::Default(), {.itemId = package->Id, .count = 2, .itemType = package->Type});
    Ledger().consumedScissor = 2;
    Ledger().AddExp(1);
    // Nearly dead, so that the card stored after the win can be told from an unhurt one.
    AttributesOf(MELEE).HP = 1;
    SettlementSystem::SetBattleProgress(SettlementSystem::BattleProgress::Win);

    game.WaitForView("PopupRewardView");
    // Nobody answers the popup during these seconds, and the scene must wait for it instead of
    // moving on.
    game.Wait(5);
    EXPECT_TRUE(firstDay);
    TapThroughTo("FormationView");

    EXPECT_FALSE(firstDay);
    EXPECT_TRUE(journey().GetCurrentDayEvent()->StageComplete);
    // Of the 3 scissors 2 were used, which leaves 1, and whatever the fight dropped is added.
    EXPECT_EQ(me().Player->scissor->Value(), 1 + me().Player->scissorTotalDropped->Value());
    EXPECT_LT(Card(MELEE)->currentHp, Card(MELEE)->maxHp);
    EXPECT_GE(me().GetPlayerHero()->exp, 1);
}

TEST_F(ECSSceneTest, ADefeatSettlesTheJourneyAndLeadsHome) {
    StartFight();
    SettlementSystem::SetBattleProgress(SettlementSystem::BattleProgress::Lose);
    game.WaitForView("SettlementView");
    game.RunFrames();

    EXPECT_EQ(ECSScene::StateType, BattleStateType::Clean);
    EXPECT_FALSE(me().Player->hasProgress);
    // The lost journey counts as played at difficulty 0, and the progress is gone, so it cannot be
    // taken up again.
    EXPECT_EQ(me().Player->GetPlayTimesWithDifficulty(StageInfo::STAGE_ID_FIRST, 0), 1);
    game.Tap("btnBack2Home");
    game.WaitForView("MallView");
    EXPECT_FALSE(ECSScene::Instance());
}

TEST_F(ECSSceneTest, DaysFollowOneAnotherAndANewJourneyFollowsAnAbandonedOne) {
    StartFight();
    // No outcome is forced here: the units win the days by fighting, while TapThroughTo picks the
    // skills and closes the rewards.
    for (int day = 2; day <= 3; ++day) {
        TapThroughTo("FormationView");
        game.Tap("btnFight");
        game.Wait(1);
        // The question before the fight does not have to come, so it is answered only if it is
        // shown.
        if (FindShownView("AlertDialogView")) game.Tap("confirmButton");
        game.WaitUntil("the hero", [] { return static_cast<bool>(scene().HeroBody()); });
        EXPECT_EQ(journey().CurrentDay, day);
    }
    TapThroughTo("FormationView");
    game.Tap("FormationView/btnPause");
    game.Tap("SuspendView/btnHome");
    game.Tap("confirmButton");
    game.Tap("MallView/btnEnter");
    game.WaitUntil("the hero", [] { return ECSScene::Instance() && scene().HeroBody(); });
    // Leaving for home gave the journey up on its third day, so entering again must begin at day
    // 1.
    EXPECT_EQ(journey().CurrentDay, 1);
}

TEST_F(ECSSceneTest, WinningTheLastDaySettlesAtTheDifficultyThatWasPlayed) {
    StartFight(journey().MaxDay);
    SettlementSystem::SetBattleProgress(SettlementSystem::BattleProgress::Win);
    TapThroughTo("SettlementView");

    const auto settlement = FindShownView("SettlementView")->Data().As<SettlementData>();
    EXPECT_TRUE(settlement->isWin);
    // The win also unlocks the next difficulty, and the view must report the one that was played,
    // 0, not the new one.
    EXPECT_EQ(settlement->curDiff, 0);
    EXPECT_EQ(me().GetCurStage()->UnlockDifficulty(), StageDifficulty::Normal);
}

TEST_F(ECSSceneTest, ABossStopsTheClockWhileTheCameraVisitsIt) {
    StartFight();

    const Transform& rig = scene().CameraRig()->GetTransform();
    AddBoss({10, 0});

    // The boss stands at x = 10, so beyond 9 the camera has all but reached it.
    game.WaitUntil(
        "the camera at the boss", [&] { return rig.Position().x > 9; }, 3);
    EXPECT_TRUE(TimeSystem::IsPause());
    game.WaitUntil(
        "the end of the entrance", [] { return !ECSScene::IsPlayingBossComing; }, 6);
    EXPECT_FALSE(TimeSystem::IsPause());
    // The camera has to be back at the hero by the time the clock runs again.
    EXPECT_NEAR(rig.Position().x, scene().HeroBody()->GetTransform().Position().x, 0.5f);
}

TEST_F(ECSSceneTest, ABossThatArrivesUnderThePauseMenuWaitsForItsEnd) {
    StartFight();
    game.Tap("BattleInfoView/btnPause");
    AddBoss({10, 0});
    // Long enough for an entrance to come to its end. Had it run under the menu, its end would
    // have let the clock go on behind the player's back.
    game.Wait(7);
    EXPECT_TRUE(TimeSystem::IsPause());

    game.Tap("btnContinue");
    // The entrance was put off and not lost: it plays after the menu closes, and only then does
    // the fight resume.
    game.WaitUntil("the camera at the boss", [] { return scene().CameraRig()->GetTransform().Position().x > 9; });
    game.WaitUntil("the fight", [] { return !TimeSystem::IsPause(); });
}

TEST_F(ECSSceneTest, CaptivesAreHintedAtWithAScissorAndBecomeCardsInTheOrderOfTheirRescue) {
    me().RemoveCard(Card(CASTER), true);  // so that all four captives find a seat beside the other two
    StartFight();
    game.Wait(0.5f);
    World& world = World::Default();
    const std::vector<Entity> captives = world.Entities<RescueComponent>();
    ASSERT_EQ(captives.size(), 4U);
    const auto heroPlace = [&] { return scene().HeroBody()->GetTransform().Position(); };
    world.Get<LocalTransform>(captives[0]).position = heroPlace() + VEC_RIGHT * 50.f;
    // The others further off, on the other side, so that the first is among the nearest, whose hints show.
    for (size_t index = 1; index < captives.size(); ++index)
        world.Get<LocalTransform>(captives[index]).position = heroPlace() - VEC_RIGHT * 100.f;
    const auto arrow = world.Attached<RectTransform>(world.Get<RescueComponent>(captives[0]).hintEntity);
    game.RunFrames(3);
    // The captive is far off and would deserve a hint, but there is no scissor yet to free it
    // with.
    EXPECT_FALSE(arrow->GetObject().IsActiveSelf());
    Ledger().AddDropItem(World::Default(), {.itemId = ConstantTemplateManager::Template().ITEM_SCISSOR, .count = 4});
    game.RunFrames(3);
    EXPECT_TRUE(arrow->GetObject().IsActiveSelf());
    // On the right of the open part of the screen, between the HUD's controls: the picture's middle stands in from
    // its edge, and the point out from there.
    const Rect open = KeepClear::OpenArea();
    const HintRules rules = HintLayout::Current();
    EXPECT_NEAR(arrow->ScreenRect().Center().x, open.Max().x - rules.inset + rules.reach, 5);
    EXPECT_TRUE(open.Contains(arrow->ScreenRect().Center()));

    std::vector<int> expectedRoles;
    for (const CardPtr& card : *me().GetCards()) expectedRoles.push_back(card->configId);
    // Rescued one at a time, each gone before the next is brought to the hero, which fixes the
    // order that is expected of the new cards.
    for (const Entity captive : captives) {
        expectedRoles.push_back(world.Get<TemplateComponent>(captive).id);
        world.Get<LocalTransform>(captive).position = heroPlace();
        // Only the last tenth of the rescue is left to wait for.
        world.Get<RescueComponent>(captive).rescueProgress = 0.9f;
        game.WaitUntil("the rescue", [&] { return !world.Exists(captive); });
    }
    // The arrow belonged to the first captive and goes with it.
    EXPECT_FALSE(arrow);
    SettlementSystem::SetBattleProgress(SettlementSystem::BattleProgress::Win);
    TapThroughTo("FormationView");
    game.Wait(1);

    std::vector<CardPtr> cards = Snapshot(*me().GetCards());
    // Sorting by id gives the order in which the cards were made, and so that of the rescues after
    // the old cards.
    std::ranges::sort(cards, {}, &CardInfo::id);
    std::vector<int> roles;
    for (const CardPtr& card : cards) roles.push_back(card->configId);
    EXPECT_EQ(roles, expectedRoles);
    // One more than the cards, for the hero.
    EXPECT_EQ(scene().GetTeammatesCount(), 1 + std::ssize(cards));
}

TEST_F(ECSSceneTest, NoHintPointsAtACaptiveThatWouldFindTheLineupFull) {
    StartFight();
    game.Wait(0.5f);
    World& world = World::Default();
    const std::vector<Entity> captives = world.Entities<RescueComponent>();
    ASSERT_FALSE(captives.empty());
    for (const Entity captive : captives)
        world.Get<LocalTransform>(captive).position = scene().HeroBody()->GetTransform().Position() + VEC_RIGHT * 50.f;
    const auto arrow = world.Attached<RectTransform>(world.Get<RescueComponent>(captives[0]).hintEntity);
    // With scissors at hand, only the full lineup can hold the arrow back.
    Ledger().AddDropItem(World::Default(), {.itemId = ConstantTemplateManager::Template().ITEM_SCISSOR, .count = 4});

    // The three partners of the lineup fill it; a seat more, and the captive is worth the walk again.
    ConstantTemplateManager::Template().MaxBattlePartners = 3;
    game.RunFrames(3);
    EXPECT_FALSE(arrow->GetObject().IsActiveSelf());
    ConstantTemplateManager::Template().MaxBattlePartners = 4;
    game.RunFrames(3);
    EXPECT_TRUE(arrow->GetObject().IsActiveSelf());
}

TEST_F(ECSSceneTest, AffixesAndTheDaysDegreesMultiply) {
    StageEventTemplateExt& day = journey().RequireCurrentDayEvent();
    // An elite day takes its degree from the elites' table, where the next line sets it to 2.
    day.BattleEventType = BattleEventType::Elite;
    day.DifficultyDegreeElites.at(1).Num = 2;
    me().Player->stageAffixIds->AddRange({11, 12, 5});
    StageEventFactor factor;
    factor.UpdateStageSuffix();
    factor.Update(day);

    const auto degree = [](int affix) {
        return StageAffixTemplateManager::Instance().Require(affix).DifficultyDegrees.at(1).Num;
    };
    // The degrees are multiplied, not added: with 1.2 and 1.5 the result would be 1.2 x 1.5 x 2 =
    // 3.6.
    EXPECT_NEAR(factor.MonsterBuf().at(AttributeType::AP), degree(11) * degree(12) * 2, 1e-5);
    // Speed and time are inverse to each other: alerts that last a quarter longer, 0.25, run at a
    // speed of 0.8.
    EXPECT_FLOAT_EQ(factor.AlertReduceSpeed * (1 + factor.AlertReduceTimeAdd), 1);
}

TEST(RelicPackagesTest, SplitsByTheLeadingLengths) {
    using Packages = std::vector<std::vector<int>>;
    // The leading 2 takes 1101 and 1102, and the 1 after them takes 1201.
    EXPECT_EQ(SplitRelicPackages(std::vector{2, 1101, 1102, 1, 1201}), (Packages{{1101, 1102}, {1201}}));
    // A length beyond the end of the list takes what is there, here one relic instead of three.
    EXPECT_EQ(SplitRelicPackages(std::vector{3, 7001}), (Packages{{7001}}));
}

}  // namespace
}  // namespace hx
