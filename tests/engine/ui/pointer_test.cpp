/*
 * Drives the event system with scripted fingers over small templates and checks which object gets
 * which event, and in what order. PointerProbe writes the events down as words, RightHalfFilter
 * refuses hits on one half of the screen, and the fixture shows the templates and reads back the
 * words or the names hit. A test shows its template first, since probes and points are looked up
 * in what is on screen; the words then pile up in each probe until the test compares the whole
 * list.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/event_system.h"
#include "support/widget_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

/// Notes the events that it gets, except for repeats.
struct PointerProbe final : Behaviour,
                            IPointerDownHandler,
                            IPointerUpHandler,
                            IPointerClickHandler,
                            IPointerEnterHandler,
                            IPointerExitHandler,
                            IDragHandler,
                            IDropHandler {
    void OnPointerDown(const PointerEventData& /*event*/) override { Note("down"); }
    void OnPointerUp(const PointerEventData& /*event*/) override { Note("up"); }
    void OnPointerClick(const PointerEventData& /*event*/) override { Note("click"); }
    void OnPointerEnter(const PointerEventData& event) override { Note("enter" + Dragged(event)); }
    void OnPointerExit(const PointerEventData& /*event*/) override { Note("exit"); }
    void OnBeginDrag(const PointerEventData& event) override { Note(Format("begin {0}", event.delta.x)); }
    void OnDrag(const PointerEventData& /*event*/) override { Note("drag"); }
    void OnEndDrag(const PointerEventData& /*event*/) override { Note("end"); }
    void OnDrop(const PointerEventData& event) override { Note("drop" + Dragged(event)); }

    // The dragged object's name is read only while a drag is on, so an event without one gives ""
    // and never touches pointerDrag. With Left being dragged, "enter" becomes "enter Left".
    static std::string Dragged(const PointerEventData& event) {
        return event.dragging ? " " + event.pointerDrag->name : "";
    }
    void Note(const std::string& what) {
        // Only equal neighbours collapse: drag, drag, drag is noted once, while drag, exit, drag
        // keeps both drags. The tests therefore don't depend on how many moves a drag is made of.
        if (seen.empty() || seen.back() != what) seen.push_back(what);
    }

    std::vector<std::string> seen;
};

struct RightHalfFilter final : Behaviour, IRaycastFilter {
    // The exact middle is refused too, as the comparison is strict.
    bool IsRaycastLocationValid(Vec2 screenPoint) override { return screenPoint.x > SCREEN_WIDTH / 2.f; }
};

REGISTER_COMPONENT(PointerProbe);
REGISTER_COMPONENT(RightHalfFilter);

class PointerTest : public WidgetTest {
protected:
    void ShowTwoProbes() {
        // Left has no image of its own, so what it notes has reached it through its child Face.
        // The gap from x 200 to x 400 belongs to neither probe.
        Show(R"(
rect: {}
children:
  - {name: Left, rect: {anchor: bottom-left, size: 200}, PointerProbe: {}, children: [{name: Face, Image: {}}]}
  - {name: Right, rect: {anchor: bottom-left, pos: [400, 0], size: 200}, PointerProbe: {}, Image: {}})");
    }

    const std::vector<std::string>& Seen(std::string_view name) const { return Find<PointerProbe>(name).seen; }

    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::Instance().RaycastAll(point))
            names.push_back(hit.gameObject->name);
        return names;
    }
};

TEST_F(PointerTest, EachFingerKeepsItsOwnGesture) {
    ShowTwoProbes();
    Press({100, 100}, 0);
    Move({110, 100}, 0);
    Move({130, 100}, 0);
    Press({500, 100}, 1);
    Move({505, 100}, 1);
    Move({100, 900}, 0);
    Release({505, 100}, 1);
    Release({100, 900}, 0);
    // The move to 110 is too short to start a drag. The one to 130 starts it, and its delta is 130
    // - 100 = 30, counted from the press and not from the last move. Having dragged, the finger
    // gets no click.
    EXPECT_THAT(Seen("Left"), ElementsAre("enter", "down", "begin 30", "drag", "exit", "drag", "up", "end"));
    // Five units of travel still make a tap, so finger 1 clicks although finger 0 is dragging
    // meanwhile.
    EXPECT_THAT(Seen("Right"), ElementsAre("enter", "down", "up", "click", "exit"));
}

TEST_F(PointerTest, ADragOutlastsTheHidingOfItsSourceAndDropsOnWhatIsBeneath) {
    ShowTwoProbes();
    Pull({100, 100}, {300, 100});
    // The finger rests at x 300, in the gap, so Right has noted nothing when the source is hidden.
    Find("Left").GetObject().SetActive(false);
    Move({500, 100});
    Release({500, 100});
    EXPECT_THAT(Seen("Right"), ElementsAre("enter Left", "drop Left", "exit"));
    EXPECT_EQ(Seen("Left").back(), "end");
}

TEST_F(PointerTest, AGestureSurvivesTheDestructionOfItsObject) {
    ShowTwoProbes();
    Pull({100, 100}, {150, 100});
    Find("Left").GetObject().DestroyImmediate();
    Move({500, 100});
    Release({500, 100});
    // With its source destroyed the gesture no longer counts as a drag: the enter carries no name
    // and there is no drop.
    EXPECT_THAT(Seen("Right"), ElementsAre("enter", "exit"));
}

TEST_F(PointerTest, RaycastsGoTopmostFirstAndRespectMasksGroupsAndFilters) {
    Show(R"(
rect: {}
Image: {}
children:
  - {name: Lifted, Image: {}, Canvas: 1}
  - {name: Label, Text: Words}
  - {name: Faded, Image: {}, CanvasGroup: {alpha: 0}}
  - {name: Ghost, CanvasGroup: {blocksRaycasts: false}, children: [{name: InGhost, Image: {}}]}
  - {name: Window, rect: {anchor: bottom-left, size: 100}, RectMask: {}, children: [{name: Wide, rect: 5000, Image: {}}]}
  - {name: Filter, RightHalfFilter: {}, children: [{name: Veil, Image: {}}]})");
    // Lifted comes first through its own Canvas although it is the lowest sibling; the rest go
    // from last sibling to first, then the root. Faded is hit in spite of alpha 0, while Label,
    // InGhost and, on this half, Veil are not.
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Lifted", "Wide", "Faded", "Test"));
    // Wide is 5000 across, but its mask ends at x 100, so it is gone here, and the filter now lets
    // Veil through.
    EXPECT_THAT(HitsAt({900, 50}), ElementsAre("Lifted", "Veil", "Faded", "Test"));
}

TEST_F(PointerTest, AButtonClicksOnlyForAWholeTapWhileItIsInteractable) {
    Show(R"(
rect: {size: 600}
CanvasGroup: {}
ScrollRect: {}
children: [{name: Content, rect: {size: [600, 2000]}, children: [{name: Go, rect: 400, Button: {}}]}])");
    auto& button = Find<Button>("Go");
    int clicks = 0;
    button.onClick.Connect(button, [&clicks] { ++clicks; });
    const Vec2 middle = CenterOf("Go");
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    Pull(middle, middle + Vec2(0, 50));
    EXPECT_FALSE(button.IsPressed()) << "the scroll view has taken the gesture";
    // The finger lifts 50 above the middle of a button 400 high, so it is the lost press, not the
    // place, that prevents a click.
    Release(middle + Vec2(0, 50));
    Find<CanvasGroup>("Test").SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hx
