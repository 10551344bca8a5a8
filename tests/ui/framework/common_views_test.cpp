/*
 * Checks the views and widgets that many screens share: alerts, toasts, the loading screen,
 * shutters, dialogue bubbles, counters, link tips, icons, avatars and charts. Each test shows one
 * through the UI manager or builds it from a few lines of YAML, then steps the game by frames or
 * seconds and reads text, places and meshes. Many checks fall in the middle of an animation, so
 * the waits are part of what is tested. One test destroys such objects while their work is still
 * under way.
 */
#include <set>

#include "app/base/assets/asset_manager.h"
#include "app/scenes/scene_loader.h"
#include "config/constant_template.h"
#include "config/journey/dialogue_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/assets/template_loader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "packer/yaml/yaml_reader.h"
#include "player/me.h"
#include "support/game_test.h"
#include "ui/framework/charts/ui_polygon.h"
#include "ui/framework/charts/ui_six_core_stats.h"
#include "ui/framework/dialogs/alert_dialog_view.h"
#include "ui/framework/dialogs/cut_scene_view.h"
#include "ui/framework/dialogs/dialog_view.h"
#include "ui/framework/dialogs/loading_view.h"
#include "ui/framework/dialogs/tip_toast_view.h"
#include "ui/framework/dialogs/ui_dialogue.h"
#include "ui/framework/text/ui_text_tips.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/property_resource_view.h"
#include "ui/framework/widgets/ui_icon_binder.h"
#include "ui/framework/widgets/ui_skeleton_avatar.h"

namespace hx {
namespace {

using testing::ElementsAre;

/// The shipped templates and tables, over the login panel.
class CommonViewsTest : public GameTest {
protected:
    // The tests begin once the login panel is up, because they place their widgets under the same
    // UI root.
    CommonViewsTest() { game.WaitForView("GameLogin"); }

    static UIManager& ui() { return UIManager::Instance(); }

    // Builds the described object under the root's Popup node and lets one frame pass, so that it
    // has been updated once before the caller looks at it.
    Ref<GameObject> Show(const std::string& yaml) {
        const auto object =
            GameObject::Place(LoadTemplate(ParseYaml(yaml, "test"), "Test"), ui().UIRoot().Find("Popup"));
        game.RunFrames();
        return object;
    }

    // Takes the first match, and one must exist. Use IsUp to ask whether there is any.
    static RectTransform& Widget(std::string_view name) { return *At(FindWidgets(name), 0); }
    static bool IsUp(std::string_view name) { return !FindWidgets(name).empty(); }
};

TEST_F(CommonViewsTest, AnAlertGivesOneAnswerForEachButton) {
    std::vector<int> answers;
    // Without the last flag, a tap outside must give no answer and leave the dialog open for the
    // button that follows.
    const auto ask = [&](bool canCloseByOutside) {
        ui().ShowAlertDialog({"Leave?", "The journey will be lost.", "Leave", "Stay", canCloseByOutside},
                             [&](const DialogNotification& answered) { answers.push_back(answered.DialogResult); });
        game.WaitForView("AlertDialogView");
    };
    // The second tap arrives while the dialog may still be closing, and must not add a second
    // answer. The wait then lets it go before the next question.
    const auto tapTwice = [&](Vec2 point) {
        game.Tap(point);
        game.Tap(point);
        game.Wait(1);
    };
    constexpr Vec2 OUTSIDE{20, 20};

    for (const char* button : {"confirmButton", "cancelButton", "AlertDialogView/Close"}) {
        ask(false);
        tapTwice(OUTSIDE);
        tapTwice(game.Reach(button));
    }
    ask(true);
    tapTwice(OUTSIDE);

    // Confirm gives -1, cancel -2 and the close button -3. The tap outside also gives -3, and only
    // in the last round, where it is allowed. Four questions therefore leave four answers.
    EXPECT_THAT(answers, ElementsAre(-1, -2, -3, -3));
    EXPECT_FALSE(IsUp("AlertDialogView"));
}

TEST_F(CommonViewsTest, AToastOvershootsAndLivesItsDurationAndItsFades) {
    ui().ShowToast("Not enough fruit", 2);
    game.RunFrames();
    float largest = 0;
    int frames = 0;
    // The reference turns false when the toast is destroyed, which ends the count. The limit of
    // 600 frames is ten seconds, in case it stays.
    for (const Ref<TipToastView> toast = ui().TryGet<TipToastView>(); toast && frames < 600; ++frames) {
        largest = std::max(largest, toast->GetTransform().LocalScale().x);
        game.RunFrames();
    }

    EXPECT_GT(largest, 1.05f);
    // Two seconds of display and 0.8 of fading make 2.8 seconds, or 168 frames at 60 a second. The
    // tolerance of 0.07 allows about four frames either way.
    EXPECT_NEAR(frames / 60.f, 2.8f, 0.07f);
}

TEST_F(CommonViewsTest, TheLoadingScreenFollowsTheSceneLoaderAndClosesByItself) {
    // The loader must be at rest first, or the progress of its own load would mix with the values
    // published below.
    game.WaitUntil("the login scene's load", [] { return !SceneLoader::Instance().IsLoading(); });
    ui().ShowLoading();
    game.WaitForView("LoadingView");
    // A number is not the kind of data this view takes, and it must say so by throwing.
    EXPECT_THROW(ui().TryGet<LoadingView>()->SetData(1), Error);
    SceneLoader::Instance().PublishProgress(0.299f, SceneState::Instantiating);
    // Rounded down: 0.299 shows as 29%, where rounding to the nearest would show 30%.
    EXPECT_EQ(TextOf(Widget("txtProgressBar")), "29%");
    // A text that begins with the key would mean that no translation was found for the tip.
    EXPECT_THAT(TextOf(Widget("txtTips")), testing::Not(testing::StartsWith("loading_tips")));

    SceneLoader::Instance().PublishProgress(1, SceneState::Loaded);
    game.RunFrames(10);
    // The bar rolls to the new value and does not jump: ten frames after the load is reported
    // complete, it has come as far as 62%.
    EXPECT_EQ(TextOf(Widget("txtProgressBar")), "62%");
    game.Wait(1);
    EXPECT_FALSE(IsUp("LoadingView"));
}

TEST_F(CommonViewsTest, TheShuttersMeetInTheMiddleAndOpenAgain) {
    const Task<> shutting = ui().ShowCutScene();
    game.Wait(0.75f);
    // Together with the check after the next wait, this places the end of the closing between 0.75
    // and 0.85 seconds.
    EXPECT_FALSE(shutting.IsDone());
    game.Wait(0.1f);
    EXPECT_TRUE(shutting.IsDone());
    // The first cover spans y from 1080 to 2160 and the second from 0 to 1080, so their edges meet
    // at 1080 without a gap.
    EXPECT_EQ(Widget("cover1").ScreenRect(), Rect({0, 1080, 1080, 1080}));
    EXPECT_EQ(Widget("cover2").ScreenRect(), Rect({0, 0, 1080, 1080}));

    ui().CloseCutScene();
    game.Wait(0.9f);
    EXPECT_FALSE(IsUp("CutSceneView"));
}

TEST_F(CommonViewsTest, CharactersChatOnTheirSidesThroughEveryGroupBeforeARepeat) {
    constexpr int HOME = 1;
    // Four speakers of no size stand in the middle of the page. The first is mirrored by its scale
    // of -1, which also turns the offset of its bubble to the other side.
    const Ref<GameObject> stage = Show(R"(
rect: {}
UIDialogue: {}
children: [{name: 1, rect: {size: 0}, scale: [-1, 1]}, {name: 2, rect: {size: 0}}, {name: 3, rect: {size: 0}}, {name: 4, rect: {size: 0}}]
)");
    UIDialogue& dialogue = *stage->GetComponent<UIDialogue>();
    dialogue.Init(HOME, UIElement::DialogDefaultOffset);
    dialogue.OnShow();

    // Keeps repeated lines apart by count. Each entry joins the place of the bubble and the text:
    // with the middle at 540, role 1 speaks at 420 and the others at 660.
    std::multiset<std::string> unspoken;
    for (const int id : DialogueTemplateManager::Instance().GetDialogByScene(HOME)) {
        const DialogueTemplateExt& line = DialogueTemplateManager::Instance().Require(id);
        unspoken.insert(Format("{0} {1}", line.Role == 1 ? 420 : 660, line.Dialog()));
    }
    for (int taps = 0; !unspoken.empty() && taps < 500; ++taps) {
        dialogue.PlayNext();
        game.Wait(0.6f);
        const Ref<DialogView> bubble = ui().TryGet<DialogView>();
        // Not each call has to bring a bubble, so an empty turn is passed over. The limit of 500
        // keeps the loop finite.
        if (!bubble) continue;
        const std::string spoken =
            Format("{0} {1}", bubble->GetTransform().Position().x, bubble->GetComponentInChildren<Text>()->GetText());
        // Takes out one matching entry. A line on the wrong side, or one repeated before the rest
        // were spoken, finds no entry left and fails.
        ASSERT_TRUE(unspoken.extract(spoken)) << spoken;
    }
    EXPECT_TRUE(unspoken.empty());

    dialogue.OnHide();
    // Long enough for a chat that goes on by itself to show another bubble, which a hidden
    // dialogue must not do.
    game.Wait(30);
    EXPECT_FALSE(ui().TryGet<DialogView>());

    dialogue.OnShow();
    dialogue.PlayNext();
    game.RunFrames(3);
    // The stage goes while a line is being spoken, and the wait gives whatever was still scheduled
    // the time to run without it.
    stage->Destroy();
    game.Wait(30);
}

TEST_F(CommonViewsTest, ABubbleThatFollowsItsBodyIsPlacedByItsFramesAndAnotherOnceAsItShows) {
    const Ref<GameObject> stage = Show("{rect: {}, children: [{name: Speaker, rect: {size: 0, pos: [100, 200]}}]}");
    const Ref<RectTransform> speaker = &Widget("Speaker");
    const Vec2 offset(-120, 345);
    // Worked out anew at each call, so it gives the place that belongs to the speaker's present
    // position.
    const auto mouth = [&] { return speaker->TransformPoint({offset.x, offset.y, 0}); };
    for (const bool follows : {false, true}) {
        const DialogView::DialogData data{
            .Body = speaker, .Message = "Over here", .Offset = offset, .RefreshPos = follows};
        const Ref<DialogView> bubble = ui().CreateAndShowPanelSync<DialogView>(data, stage->GetTransform());
        // One that follows waits for its frames, which come before its tweens have faded it in.
        EXPECT_EQ(bubble->GetTransform().Position() == mouth(), !follows) << follows;
        game.RunFrames();
        const Vec3 shown = mouth();
        EXPECT_EQ(bubble->GetTransform().Position(), shown) << follows;

        // Tells the two kinds apart: after the speaker moves by 50, the bubble that follows has
        // moved along, and the other is still where it was first shown.
        speaker->SetLocalPosition(speaker->LocalPosition() + Vec3(50, 0, 0));
        game.RunFrames();
        EXPECT_EQ(bubble->GetTransform().Position(), follows ? mouth() : shown) << follows;
        bubble->Close();
        game.Wait(1);
    }
}

TEST_F(CommonViewsTest, CountersRollToNewValuesAndShortenLargeOnes) {
    PlayerInfo& player = *Me::Instance().Player;
    const auto counter = [&](const std::string& type) -> PropertyResourceView& {
        auto& view = *Show("{include: UI/Common/Counter, PropertyResourceView: " + type + "}")
                          ->GetComponent<PropertyResourceView>();
        view.Init();
        return view;
    };
    // Set before the counter is made, so it must show the value at once, without a roll.
    player.energy->SetValue(12);
    EXPECT_EQ(counter("Energy").txtValue->GetText(), Format("12/{0}", ConstantTemplateManager::Template().PowerLimit));

    PropertyResourceView& coins = counter("Coin");
    // Up to 99,999 the number is shown in full. From 100,000 it is counted in thousands and from
    // 100,000,000 in millions, with the rest cut off, so 99,999,999 reads 99999k. Below zero it
    // shows 0.
    const std::vector<std::pair<int, std::string>> cases{
        {99'999, "99999"}, {100'000'000, "100m"}, {100'000, "100k"}, {99'999'999, "99999k"}, {-5, "0"}};
    for (const auto& [value, text] : cases) {
        player.coin->SetValue(value);
        game.Wait(0.1f);
        // After 0.1 seconds the number must still be rolling, and after 0.35 it must have arrived.
        EXPECT_NE(coins.ShowValue(), value);
        game.Wait(0.25f);
        EXPECT_EQ(coins.txtValue->GetText(), text);
    }
    coins.CleanUp();
    player.coin->SetValue(7);
    game.Wait(0.5f);
    // The last case left 0 on display. After the clean-up, the change to 7 must no longer reach
    // the counter.
    EXPECT_EQ(coins.ShowValue(), 0);
}

TEST_F(CommonViewsTest, CoinAnimationCountsOneLabelUpAndTheOtherDown) {
    const auto labels =
        Show("{rect: {}, children: [{Text: a}, {Text: b}, {Text: c}]}")->GetComponentsInChildren<Text>();
    UIUtils::PlayAddCoinAnim(ui(), labels[0], labels[1], labels[2], 572, 772, 200, 0.5f, 0.5f);
    game.Wait(0.75f);
    // At 0.75 seconds the second half-second is half over, so 572 has gained about 100 of its 200
    // and stands near 672. The tolerance covers a few frames.
    EXPECT_NEAR(*ParseInt(labels[0]->GetText()), 675, 20);
    game.Wait(0.5f);

    EXPECT_EQ(labels[0]->GetText() + labels[1]->GetText() + " " + labels[2]->GetText(), "772+200 0");
    // Whatever the animation does to the label's place, it must be undone at the end.
    EXPECT_EQ(labels[0]->GetTransform().LocalPosition(), VEC_ZERO);
}

TEST_F(CommonViewsTest, ALinkOpensItsTipAndATapGoesThroughIt) {
    // The first link sits far to the left, at -440 from the middle, so a tip centred on it could
    // leave the screen. The button lies lower down and counts its clicks.
    const Ref<GameObject> page = Show(R"(
rect: {}
Image: {}
children:
  - {name: First, include: UI/Common/LinkLabel, rect: {pos: [-440, 0]}, Text: '<link id="loading_tips_1">one</link>'}
  - {name: Second, include: UI/Common/LinkLabel, rect: {pos: [0, -300]}, Text: '<link id="loading_tips_2">two</link>'}
  - {name: Buy, include: UI/Kit/Button, rect: {pos: [0, -600]}, children: [{name: Icon, rect: {size: 90}, Image: {}}]}
)");
    int purchases = 0;
    page->GetComponentInChildren<Button>()->onClick.Connect(*page, [&] { ++purchases; });
    const auto tap = [&](std::string_view name) { game.Tap(Widget(name).ScreenRect().Center()); };

    tap("First");
    const std::string firstTip = TextOf(Widget("txtTipsContent"));
    EXPECT_GE(Widget("tipsRect").ScreenRect().x, 0);
    // The first tip is still open. The same tap has to open the second one in its place, with no
    // extra tap to close.
    tap("Second");
    EXPECT_NE(TextOf(Widget("txtTipsContent")), firstTip);
    tap("Buy");
    // One tap does both: it closes the tip and presses the button, exactly once.
    EXPECT_FALSE(IsUp("tipsRect"));
    EXPECT_EQ(purchases, 1);
}

TEST_F(CommonViewsTest, TheLastIconAndAvatarAskedForWin) {
    const auto binder =
        Show("{rect: {size: 99}, Image: {}, UIIconBinder: {isAsyncLoad: true, iconPack: {2: UI/Glyph/Paw}}}")
            ->GetComponent<UIIconBinder>();
    binder->SetLocation("Assets/Package/UI/Glyph/Star.png");
    // Asks for the second icon with no frame in between, so the first load may still be running.
    // When it ends, it must not replace the later choice.
    binder->SetSpriteIndex(2);
    const auto avatar = Show("include: UI/Common/Avatar")->GetComponent<UISkeletonAvatar>();
    avatar->SetConfigId(101101);
    avatar->SetConfigId(103101);
    game.RunFrames(3);
    EXPECT_EQ(binder->Target()->GetSprite()->Name(), "Paw");
    EXPECT_EQ(avatar->skeletonGraphic->Data()->Name(), "HareScout");

    avatar->OnPlayAnimation();
    EXPECT_EQ(avatar->skeletonGraphic->Tracks().Current(0)->clip->name, "win2");
    // The winning animation plays once, and the avatar then goes back to idling by itself.
    game.Wait(5);
    EXPECT_EQ(avatar->skeletonGraphic->Tracks().Current(0)->clip->name, "idle");
}

// Each case starts something that takes time and returns its object. The object is then destroyed
// early, and what was under way has to end without it.
TEST_F(CommonViewsTest, WaitsTweensAndLoadsEndQuietlyWhenTheirObjectGoesFirst) {
    const auto counter = [&] {
        auto& coins =
            *Show("{include: UI/Common/Counter, PropertyResourceView: Coin}")->GetComponent<PropertyResourceView>();
        coins.Init();
        // Changed after the counter is ready, so that a roll is in progress when the object is
        // returned.
        Me::Instance().Player->coin->SetValue(500);
        return Ref<GameObject>(coins.GetObject());
    };
    const auto binder = [&] {
        const auto object = Show("{rect: {size: 99}, Image: {}, UIIconBinder: {isAsyncLoad: true}}");
        object->GetComponent<UIIconBinder>()->SetLocation("Assets/Package/UI/Glyph/Star.png");
        return object;
    };
    const auto avatar = [&] {
        const auto object = Show("include: UI/Common/Avatar");
        object->GetComponent<UISkeletonAvatar>()->SetConfigId(101101);
        return object;
    };
    // The empty argument only names the type of view, which the template parameter is deduced
    // from. Waits first, since a view may not exist yet on the frame it is asked for.
    const auto view = [&]<class View>(std::type_identity<View>) {
        game.WaitUntil("the view", [] { return static_cast<bool>(ui().TryGet<View>()); });
        return Ref<GameObject>(ui().TryGet<View>()->GetObject());
    };
    const auto toast = [&] {
        ui().ShowToast("Not enough fruit", 1);
        return view(std::type_identity<TipToastView>{});
    };
    const auto shutters = [&] {
        ui().ShowCutScene();
        return view(std::type_identity<CutSceneView>{});
    };
    const auto loading = [&] {
        ui().ShowLoading();
        return view(std::type_identity<LoadingView>{});
    };
    const auto alert = [&] {
        ui().ShowAlertDialog({"Leave?", "The journey will be lost.", "Leave", "Stay", true});
        return view(std::type_identity<AlertDialogView>{});
    };
    const std::vector<std::pair<std::string, std::function<Ref<GameObject>()>>> cases{{"a rolling counter", counter},
                                                                                      {"an icon that loads", binder},
                                                                                      {"an avatar that loads", avatar},
                                                                                      {"a toast", toast},
                                                                                      {"the shutters", shutters},
                                                                                      {"the loading screen", loading},
                                                                                      {"an alert", alert}};

    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        const Ref<GameObject> object = start();
        object->DestroyImmediate();
        // Called in every case, and so also when the view to close has just been destroyed or was
        // not shown at all.
        ui().CloseCutScene();
        ui().HideLoading();
        // Outlasts the things started above, such as the toast with its one second and its fades,
        // so anything late still runs within this case.
        game.Wait(4);
        EXPECT_FALSE(object);
    }
    // Losing the earlier shutters in the middle of their work must not keep the manager from
    // showing new ones.
    ui().ShowCutScene();
    game.Wait(1);
    EXPECT_TRUE(IsUp("CutSceneView"));
}

TEST_F(CommonViewsTest, ChartsDrawEachRatingInItsPlace) {
    // Gives the vertex farthest from the chart's own origin, which shows where the highest rating
    // is drawn.
    const auto farthest = [](Graphic& chart) {
        const auto reach = [](const Vertex& vertex) { return Length(vertex.position); };
        return std::ranges::max(chart.CurrentMesh().Vertices(), {}, reach).position;
    };
    std::vector<float> ratings{1, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 5};
    UIPolygon& polygon = *Show("include: UI/Common/PolygonChart")->GetComponentInChildren<UIPolygon>();
    polygon.DrawPolygon(ratings);
    // The polygon shortens the caller's own list: the seventh rating, 5, is removed and six
    // remain. The first, a full 1, then reaches 120 straight up.
    EXPECT_EQ(ratings.size(), 6);
    EXPECT_NEAR(Distance(farthest(polygon), Vec3(0, 120, 0)), 0, 0.01f);
    game.RunFrames(2);
    EXPECT_EQ(polygon.GetComponentsInChildren<Image>().size(), 12);
    // A quality outside the range has to be refused, not drawn.
    polygon.Quality = 6;
    EXPECT_THROW(polygon.DrawPolygon(ratings), Error);

    UISixCoreStats& petals = *Show("include: UI/Common/PetalChart")->GetComponentInChildren<UISixCoreStats>();
    petals.DrawData(ratings);
    petals.ForceRedraw();
    // The first rating is the highest, and its petal points to the lower left. The tolerance is
    // needed because the farthest vertex need not lie on the petal's middle line.
    EXPECT_LE(Angle(farthest(petals), Vec3(-std::sqrt(3.f), -1, 0)), 20.1f);
    const Mesh& mesh = petals.CurrentMesh();
    // One vertex in the centre and three for each of six petals make 19.
    ASSERT_EQ(mesh.Vertices().size(), 19);
    EXPECT_EQ(mesh.Vertices()[0].position, Vec3(0));
    // Petals take three vertices each from 1 on, so 11 is the middle one of the fourth, 10 to 12.
    // Its distance from the centre is the root of 3 * 3600 + 3600, which is 120, the full length
    // for a rating of 1.
    EXPECT_NEAR(Distance(mesh.Vertices()[11].position, Vec3(-60 * std::sqrt(3.f), -60, 0)), 0, 0.01f);
    // A petal is two triangles that share the centre, here 1-0-2 and 2-0-3. The last petal does
    // the same with 16, 17 and 18, so neighbours share no outer vertex.
    EXPECT_THAT(mesh.Indices().first(6), testing::ElementsAre(1, 0, 2, 2, 0, 3));
    EXPECT_THAT(mesh.Indices().last(6), testing::ElementsAre(16, 0, 17, 17, 0, 18));
    // Five ratings cannot fill six petals, and the chart must refuse them.
    EXPECT_THROW(petals.DrawData(std::span(ratings).first(5)), Error);
}

}  // namespace
}  // namespace hx
