/*
 * Tests small widgets one by one: screen adapters, a self-sizing label, a dropdown, the battle
 * countdown, a press button and a panel that ignores the safe area. Each test builds its widget
 * from YAML, drives it by frames, taps or direct calls, and reads back sizes, texts or reports.
 * Layout results are read after frames have run where one widget follows another.
 */
#include "app/behaviours/anti_safe_area.h"
#include "app/behaviours/press_button.h"
#include "app/util/time_utils.h"
#include "battle/data/records/battle_phase.h"
#include "battle/hud/timer_count_down_view.h"
#include "engine/ecs/world.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/widget_test.h"
#include "ui/framework/widgets/screen_adapters.h"

namespace hx {
namespace {

using SmallWidgetsTest = WidgetTest;

TEST_F(SmallWidgetsTest, AdaptersScaleTheirPictureToCoverAnyScreen) {
    UIAdapater& design = *Show("{rect: {}, UIAdapater: {}}")->GetComponent<UIAdapater>();
    const UIFullAdapter& background = *Show("{rect: {}, UIFullAdapter: {}}")->GetComponent<UIFullAdapter>();

    // From 1080 x 2160 to 1080 x 2400 the scale grows with the height: 0.804 * 2400 / 2160 =
    // 0.893.
    EXPECT_NEAR(background.GetTransform().LocalScale().x, 0.804f, 0.001f);
    EXPECT_NEAR(background.ScaleFor({1080, 2400}).value(), 0.893f, 0.001f);
    EXPECT_NEAR(background.ScaleFor({1536, 2048}).value(), 0.971f, 0.001f);
    // This screen is wider in proportion, 0.5625 against 0.5 for 1080 x 2160, and the scale is
    // their ratio, 1.125. With scaleWhenMoreWidth off, the same screen yields no scale at all.
    EXPECT_NEAR(design.ScaleFor({1440, 2560}).value(), 1.125f, 0.001f);
    design.scaleWhenMoreWidth = false;
    EXPECT_FALSE(design.ScaleFor({1440, 2560}));
}

TEST_F(SmallWidgetsTest, ALabelWrapsAtItsGreatestWidthAndItsBackgroundFollows) {
    Show(R"(
rect: {}
children:
  - {name: Box, rect: {size: 10}, TextBackGroundAdjuster: {richTextRect: ../Label, rectTransform: ., sizeAdjust: [40, 20]}}
  - {name: Label, rect: {size: 10}, Text: Hi, RichTextAutoSizer: {richText: ., maxWidth: 300}}
)");
    RunFrames();
    // The short text must be measured before it is replaced, as the height of one line is the
    // yardstick for wrapping. The box then has to equal the label plus the 40 x 20 of sizeAdjust.
    const Vec2 oneLine = Find("Label").Size();
    Find<Text>("Label").SetText("A much longer text, which has to wrap");
    RunFrames(2);

    EXPECT_LT(oneLine.x, 100);
    EXPECT_LE(Find("Label").Size().x, 300);
    EXPECT_GT(Find("Label").Size().y, oneLine.y * 2);
    EXPECT_EQ(Find("Box").Size(), Find("Label").Size() + Vec2(40, 20));
}

TEST_F(SmallWidgetsTest, ADropdownOpensScrolledToItsChoice) {
    const Ref<GameObject> dropdown = Show(R"(
rect: {size: [400, 100]}
Dropdown: {options: [a, b, c, d, e, f, g, h], value: 6}
TextDropdownExt: {}
children:
  - {name: caption, Text: {}}
  - name: listTemplate
    rect: {anchor: bottom-stretch, pivot: [0.5, 1], size: [0, 300]}
    ScrollRect: {}
    children:
      - rect: {anchor: top-stretch}
        children: [{rect: {anchor: top-stretch, size: 100}, Toggle: {}, Text: {}}])");
    Tap(RectOf(*dropdown)->ScreenRect().Center());
    RunFrames(3);

    // Choice 6 of 8 options gives 1 - 6 / 8 = 0.25.
    EXPECT_NEAR(dropdown->GetComponentInChildren<ScrollRect>()->NormalizedPosition().y, 0.25f, 0.01f);
}

TEST_F(SmallWidgetsTest, TheFightsCountDownLeavesOutTheTimeSpentOnTheLineup) {
    World fight;
    TimeUtils::SetServerTimeInfo(0, 0);
    auto& timer = *Show(R"(
rect: {}
TimerCountDownView: {}
children: [{name: txtTimer, Text: {}}, {name: imgTimer, Image: {type: filled}}]
)")
                       ->GetComponent<TimerCountDownView>();
    // The phase is set before the time passes, and OnInterval is called by hand after each second,
    // so every tick is counted under the phase that was in force.
    const auto tick = [&](BattleStateType phase, int seconds) {
        fight.Held<BattlePhase>().stateType = phase;
        for (int second = 0; second < seconds; ++second) {
            RunSeconds(1);
            timer.OnInterval();
        }
    };
    // Of the 10.5 seconds, the 4 in Prepare do not count and the 3 in Battling do, which leaves
    // 7.5. The text drops the fraction and shows 7; the picture shows 7.5 / 10.5 = 0.71. Eight
    // more seconds of battle pass the end, and the text changes to the closing message.
    timer.RunUntil(fight, TimeUtils::CurDateTime() + std::chrono::milliseconds(10'500));

    tick(BattleStateType::Prepare, 4);
    tick(BattleStateType::Battling, 3);
    EXPECT_EQ(Find<Text>("txtTimer").GetText(), "00:00:07");
    EXPECT_NEAR(Find<Image>("imgTimer").FillAmount(), 0.71f, 0.01f);
    tick(BattleStateType::Battling, 8);
    EXPECT_EQ(Find<Text>("txtTimer").GetText(), "战斗结束");
}

TEST_F(SmallWidgetsTest, APressButtonReportsPressAndReleaseOnlyWhileInteractable) {
    auto& button = *Show("{name: Pad, rect: {size: 200}, Image: {}, PressButton: {}}")->GetComponent<PressButton>();
    std::vector<int> reports;
    button.OnPress.Connect(button, [&](int report) { reports.push_back(report); });

    // The button does not start out interactable, so this first tap must report nothing. Only the
    // second one adds a press and a release, in that order.
    Tap({540, 1080});
    button.SetInteractable(true);
    Tap({540, 1080});

    EXPECT_THAT(reports, testing::ElementsAre(PressButton::PRESSED, PressButton::RELEASED));
}

TEST_F(SmallWidgetsTest, APanelInsideTheSafeAreaCanCoverTheWholeScreen) {
    Show(R"(
rect: {}
children:
  - name: Safe
    rect: {anchor: stretch, margin: [0, 120, 0, 40]}
    children: [{name: Panel, rect: {anchor: stretch}, AntiSafeArea: {}}]
)");
    // Stretched inside the margins, the panel would be 2160 - 120 - 40 = 2000 high. Init receives
    // the safe area's transform, and the panel then covers the full screen.
    Find<AntiSafeArea>("Panel").Init(Find("Safe"));

    EXPECT_THAT(RectOnScreen("Panel"), IsRect(0, 0, 1080, 2160));
}

}  // namespace
}  // namespace hx
