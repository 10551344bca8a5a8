/*
 * Drives toggles, a slider, a dropdown and an input field with taps, drags and keys, and checks
 * both their values and what they show. Input is sent through the platform as a player would give
 * it, and frames must run before its effect can be read.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/widget_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using ControlsTest = WidgetTest;

TEST_F(ControlsTest, TogglesAreSilentWhileBeingSetUpAndExclusiveInAGroup) {
    // Handlers are connected and A is switched on before the first frame runs, so this still
    // counts as setting up and no change is reported.
    Build(R"(
rect: {}
ToggleGroup: {}
children:
  - {name: A, rect: {anchor: left, size: 100}, Toggle: {whenOn: Tick}, children: [{name: Tick}]}
  - {name: B, rect: {anchor: right, size: 100}, Toggle: {}})",
          canvas->GetTransform());
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        Find<Toggle>(name).onValueChanged.Connect(
            *canvas, [&changes, name](bool isOn) { changes.push_back(name + (isOn ? "+" : "-")); });
    }
    Find<Toggle>("A").SetIsOn(true);
    RunFrames();
    EXPECT_TRUE(Find("Tick").GetObject().IsActiveSelf());

    Tap(CenterOf("B"));
    Tap(CenterOf("B"));
    // The first tap on B switches A off before B goes on. The second changes nothing, since the
    // group keeps its chosen toggle on.
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    EXPECT_FALSE(Find("Tick").GetObject().IsActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"(
rect: {anchor: bottom-left, size: [400, 100]}
Slider: {fill: Fill, handle: Knob, min: 10, max: 20, wholeNumbers: true}
children: [{name: Fill, Image: {}}, {name: Knob, rect: 60, Image: {}}])");
    Pull({50, 50}, {290, 50});
    // 290 of 400 is 0.725 of the way, or 17.25 between 10 and 20, which becomes 17 as a whole
    // number. The fill and the knob follow the rounded value: 0.7 and x 280.
    EXPECT_EQ(Find<Slider>("Test").Value(), 17);
    EXPECT_FLOAT_EQ(Find<Image>("Fill").FillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(CenterOf("Knob").x, 280);
    // The finger is still down after the pull, so the slider follows it beyond its own area and
    // stops at its maximum.
    Move({900, 900});
    EXPECT_EQ(Find<Slider>("Test").Value(), 20);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAboveEverythingAndClosesOnAnyTap) {
    Show(R"(
rect: {anchor: bottom, size: [400, 100]}
Dropdown: {options: [One, Two, Three]}
children:
  - {name: caption, Text: {}}
  - name: listTemplate
    rect: {anchor: bottom-stretch, pivot: [0.5, 1], size: [0, 900]}
    ScrollRect: {}
    children:
      - rect: {anchor: top-stretch}
        children: [{rect: {anchor: top-stretch, size: 100}, Toggle: {}, Text: {}}])");
    auto& dropdown = Find<Dropdown>("Test");
    const auto isOpen = [&dropdown] { return static_cast<bool>(dropdown.GetTransform().Find(Dropdown::LIST_NAME)); };
    Tap({540, 50});
    // The template hangs below the dropdown, which sits at the bottom of the screen, so the list
    // opens upwards from y 100 instead. Its height is that of three rows of 100, not the 900 of
    // the template.
    EXPECT_THAT(RectOnScreen(Dropdown::LIST_NAME), IsRect(340, 100, 400, 300));
    Tap({50, 2000});
    EXPECT_FALSE(isOpen());

    Tap({540, 50});
    // This image covers the whole screen and is added after the list has opened; the tap must
    // still reach the list. The lowest row, y 100 to 200, holds the third option, index 2.
    Show("{rect: {}, Image: {}}");
    Tap({540, 150});
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(Find<Text>("caption").GetText(), "Three");
    EXPECT_FALSE(isOpen());
}

TEST_F(ControlsTest, AnInputFieldTakesOnlyItsKindOfTextAndOnlyWhileFocused) {
    Show("{rect: [400, 100], InputField: {content: decimal, characterLimit: 5}, children: [{name: label, Text: {}}]}");
    auto& field = Find<InputField>("Test");
    std::vector<std::string> ended;
    field.onEndEdit.Connect(field, [&ended](const std::string& text) { ended.push_back(text); });
    const auto type = [this](const std::string& text) {
        platform.Send({.type = InputEvent::Type::Text, .text = text});
        RunFrames();
    };
    // The field has no focus yet, so this 9 must leave no trace.
    type("9");
    Tap(CenterOf("Test"));
    type("-1é-.2.345");
    // The é, the second minus and the second point are refused, and the limit of 5 characters is
    // reached at 3, so 4 and 5 are dropped.
    EXPECT_EQ(field.GetText(), "-1.23");

    // The caret moves to before the 3, so Backspace removes the 2 and leaves -1.3.
    for (const Key key : {Key::Left, Key::Backspace}) {
        platform.Send({.type = InputEvent::Type::KeyDown, .key = key});
        RunFrames();
    }
    Tap({10, 10});
    type("7");
    // Tapping elsewhere ends the edit once, with the final text, and the 7 typed afterwards goes
    // nowhere.
    EXPECT_THAT(ended, ElementsAre("-1.3"));
    EXPECT_EQ(Find<Text>("label").GetText(), "-1.3");
}

}  // namespace
}  // namespace hx
