/*
 * Tests how the UI manager opens, stacks, queues, pools and closes views. Probe views of several
 * panel types share one prefab and write each lifecycle hook into a string, so a test can compare
 * the order of events. The fixture registers that prefab, initialises the asset manager and then
 * the UI manager; Open and Settle let enough time pass for the animations. Screens form a stack,
 * popups a queue, and a progress view holds screens back, so the order in which a test opens and
 * closes views decides what it sees.
 */
#include "ui/framework/ui_manager.h"

#include "app/base/assets/asset_manager.h"
#include "engine/assets/prefab.h"
#include "engine/ui/controls/button.h"
#include "support/widget_test.h"

namespace hx {
namespace {

using Status = UIElement::Status;
using PanelType = UIPanel::PanelType;

constexpr std::string_view VIEW = "Assets/Package/View.prefab";
// Matches the duration of the SHOW and hide timelines in the fixture's prefab; change them
// together, or Settle may end too early.
constexpr float FADE_SECONDS = 0.5f;

/// Notes its hooks.
template <PanelType TYPE>
class Probe : public UIPanel {
public:
    // Create and lookup calls without an explicit location use this constant. A view class that
    // lacks it is refused.
    static constexpr std::string_view LOCATION = VIEW;
    PanelType type() const override { return TYPE; }
    bool isPool() const override { return isPooled; }
    bool DontCloseOnCloseAll() const override { return TYPE == PanelType::Tutorial; }

    bool isPooled = false;
    // Shared, so that a test can copy the pointer before closing and still read the hooks after
    // the view is destroyed.
    std::shared_ptr<std::string> hooks = std::make_shared<std::string>();

private:
    void OnSetData() override { *hooks += "data "; }
    void OnInitDone() override { *hooks += "init "; }
    void OnShowDone() override { *hooks += "shown "; }
    void OnHideDone() override { *hooks += "hidden "; }
    void OnDestroyed() override { *hooks += "destroyed"; }
};

using ScreenProbe = Probe<PanelType::Full>;
using PopupProbe = Probe<PanelType::Popup>;
using CoverProbe = Probe<PanelType::Progress>;

class UIManagerTest : public WidgetTest {
protected:
    UIManagerTest() {
        AddDocument(std::string(VIEW), Prefab::KIND, R"(
rect: {}
Button: {}
children:
  - {name: Animator, UIAnimator: {}, children: [{name: SHOW, Timeline: {duration: 0.5}}, {name: hide, Timeline: {duration: 0.5}}]}
)");
        Build("AssetManager: {RealDeviceMode: Simulate}")->GetComponent<AssetManager>()->Init().Result();
        ui = Show(R"(
rect: {}
UIManager: {uiRoot: ., layerRoots: [A, B, C, D, E]}
children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}]
)")
                 ->GetComponent<UIManager>();
        ui->Init();  // or the manager of an earlier test would still count as shutting down
    }

    template <class T>
    Ref<T> Open(ViewData data = {}, Ref<Transform> parent = {}) {
        // The task ends once the view is made and initialised, not once it is shown. Open
        // therefore also returns views that are still waiting behind a popup or a progress view.
        const Task<Ref<T>> opening = ui->CreateAndShowPanelAsync<T>(std::move(data), std::move(parent));
        Settle();
        return opening.Result();
    }

    // Three fades, 1.5 seconds, leave room for one view to hide and the next to show.
    void Settle() { RunSeconds(FADE_SECONDS * 3); }

    Ref<UIManager> ui;
};

TEST_F(UIManagerTest, RunsTheHooksInOrderAndComparesDataByIdentity) {
    const auto record = std::make_shared<int>(1);
    const Ref<PopupProbe> view = Open<PopupProbe>(record);
    const auto hooks = view->hooks;
    // The same pointer counts as unchanged and calls no hook. The two equal floats are separate
    // objects, so each one brings a "data". The second Close adds nothing.
    view->SetData(record);
    view->SetData(1.f);
    view->SetData(1.f);
    view->Close();
    view->Close();
    Settle();

    EXPECT_EQ(*hooks, "data init shown data data hidden destroyed");
    EXPECT_FALSE(view);
    EXPECT_FALSE(ui->TryGet<PopupProbe>());
}

TEST_F(UIManagerTest, AViewClosedWhileShowingEndsWithoutItsHooks) {
    // The synchronous call returns while the show animation has yet to finish, so the close cuts
    // it short: neither "shown" nor "hidden" may appear.
    const Ref<PopupProbe> view = ui->CreateAndShowPanelSync<PopupProbe>();
    const auto hooks = view->hooks;
    view->Close();
    Settle();

    EXPECT_EQ(*hooks, "init destroyed");
}

TEST_F(UIManagerTest, ClosingAScreenBringsBackTheOneBeneathEvenWhileThatHides) {
    const Ref<ScreenProbe> first = Open<ScreenProbe>();
    const Ref<ScreenProbe> second = Open<ScreenProbe>();
    EXPECT_FALSE(first->Visibility());
    second->Close();
    Settle();
    EXPECT_TRUE(first->IsIdle());

    // The new screen has only begun to push the first one out when it is closed. The first is
    // still hiding at that moment and must turn back to idle instead of staying hidden.
    ui->CreateAndShowPanelSync<ScreenProbe>()->Close();
    EXPECT_EQ(first->status, Status::Hiding);
    Settle();
    EXPECT_TRUE(first->IsIdle());
}

TEST_F(UIManagerTest, AScreenClosedOutOfTurnLeavesTheStack) {
    // Braced initialisers run from left to right, so the index is the opening order and screens[2]
    // is on top. Closing the middle one is reported, and closing the top must then uncover
    // screens[0].
    const std::array screens{Open<ScreenProbe>(), Open<ScreenProbe>(), Open<ScreenProbe>()};
    screens[1]->Close();
    screens[2]->Close();
    Settle();

    EXPECT_TRUE(log.Saw("View.prefab: Not stack top."));
    EXPECT_TRUE(screens[0]->IsIdle());
}

TEST_F(UIManagerTest, AProgressViewHoldsScreensBackUntilItsCloseBegins) {
    const Ref<CoverProbe> cover = Open<CoverProbe>();
    const Ref<ScreenProbe> waiting = Open<ScreenProbe>();
    // The screen is made and initialised but not shown. Popups are not held back, as the next line
    // checks.
    EXPECT_TRUE(waiting->IsInited());
    EXPECT_TRUE(Open<PopupProbe>()->IsIdle());
    cover->Close();
    Settle();
    EXPECT_TRUE(waiting->IsIdle());

    // Nothing settles between this close and the next open.
    Open<CoverProbe>()->Close();
    EXPECT_TRUE(Open<ScreenProbe>()->IsIdle());
}

TEST_F(UIManagerTest, PopupsShowOneAtATimeEvenAfterOneIsClosedOutOfTurn) {
    // Only the first popup shows; the others wait in the queue. Removing the middle one logs a
    // single error and must not let the third show early, yet the third must follow when the first
    // closes.
    const std::array popups{Open<PopupProbe>(), Open<PopupProbe>(), Open<PopupProbe>()};
    popups[1]->Close();
    Settle();
    EXPECT_EQ(log.TakeErrors("View.prefab: Popup Queue error."), 1);
    EXPECT_TRUE(popups[2]->IsInited());

    popups[0]->Close();
    Settle();
    EXPECT_TRUE(popups[2]->IsIdle());
}

TEST_F(UIManagerTest, AClosingPopupSwallowsTapsEvenOfAFingerAlreadyDown) {
    int answers = 0;
    const Ref<ScreenProbe> screen = Open<ScreenProbe>();
    screen->GetComponent<Button>()->onClick.Connect(*screen, [] { ADD_FAILURE() << "the tap fell through"; });
    const Ref<PopupProbe> popup = Open<PopupProbe>();
    popup->GetComponent<Button>()->onClick.Connect(*popup, [&] {
        ++answers;
        popup->Close();
    });

    // Both fingers go down on the popup before it closes. Releasing finger 0 answers and starts
    // the close, so the release of finger 1 and the later tap must neither answer again nor reach
    // the screen beneath.
    Press({100, 100}, 0);
    Press({200, 200}, 1);
    Release({100, 100}, 0);
    Release({200, 200}, 1);
    Tap({100, 100});

    EXPECT_EQ(answers, 1);
}

TEST_F(UIManagerTest, CloseAllSparesWhatAsksForItAndLeavesQueueAndStackUsable) {
    // The tutorial is spared by DontCloseOnCloseAll, and the hint because it is parented to the
    // tutorial. The doomed views cover a screen, a popup inside it, queued popups and one placed
    // directly on the UI root.
    const auto tutorial = Open<Probe<PanelType::Tutorial>>();
    const Ref<PopupProbe> hint = Open<PopupProbe>({}, tutorial->GetTransform());
    const Ref<ScreenProbe> screen = Open<ScreenProbe>();
    const std::vector<Ref<UIElement>> doomed{screen, Open<PopupProbe>({}, screen->GetTransform()), Open<PopupProbe>(),
                                             Open<PopupProbe>(), Open<PopupProbe>({}, ui->UIRoot())};
    const Task<> closing = ui->CloseAll();
    ASSERT_TRUE(RunUntil([&] { return closing.IsDone(); }));
    RunFrames();

    for (const Ref<UIElement>& view : doomed) EXPECT_FALSE(view);
    EXPECT_TRUE(tutorial->IsIdle() && hint->IsIdle());
    EXPECT_TRUE(Open<PopupProbe>()->IsIdle());
}

TEST_F(UIManagerTest, APopupOpenedDuringCloseAllIsShownAfterIt) {
    Open<ScreenProbe>();
    Open<PopupProbe>();
    ui->CloseAll();
    // Requested while the closing is still under way. The first Settle covers the closes and the
    // second the popup's own turn.
    const Ref<PopupProbe> latecomer = ui->CreateAndShowPanelSync<PopupProbe>();
    Settle();
    Settle();

    EXPECT_EQ(latecomer->status, Status::Idle);
}

TEST_F(UIManagerTest, AViewWhoseParentGoesIsNeitherMadeNorFound) {
    const Ref<GameObject> parent = Show("rect: {}");
    Open<PopupProbe>({}, parent->GetTransform());
    // The parent is destroyed while this view is still being made, so the task must end with an
    // empty reference. The earlier popup goes with its parent and must no longer be found.
    const auto late = ui->CreateAndShowPanelAsync<PopupProbe>({}, parent->GetTransform());
    parent->DestroyImmediate();
    Settle();

    EXPECT_FALSE(late.Result());
    EXPECT_FALSE(ui->TryGet<PopupProbe>());
}

TEST_F(UIManagerTest, APooledViewComesBackWithoutASecondInitialisation) {
    const Ref<PopupProbe> view = Open<PopupProbe>();
    view->isPooled = true;
    view->Close();
    Settle();

    // The same object returns with new data: "data" and "shown" are added, but no second "init",
    // and no "destroyed" from the close before.
    EXPECT_EQ(Open<PopupProbe>(2), view);
    EXPECT_EQ(*view->hooks, "init shown hidden data shown ");
    view->Close();
    Settle();
    EXPECT_FALSE(view->Visibility());
}

TEST_F(UIManagerTest, ReportsViewsThatCannotBeMade) {
    class Broken final : public UIElement {
        void OnInitStart() override { throw Error("no model"); }
    };
    EXPECT_THAT([&] { ui->CreateAsync<Broken>(); }, ThrowsError("未注册location"));
    EXPECT_THAT([&] { ui->CreateAndShowPanelSync<Broken>("Nowhere", {}, {}); }, ThrowsError("Nowhere"));

    // A failing OnInitStart does not reach the caller: the view is returned but stays invisible,
    // and two errors are logged.
    EXPECT_FALSE(ui->CreateAndShowPanelSync<Broken>(VIEW, {}, {})->Visibility());
    EXPECT_EQ(log.TakeErrors("UIManager Create Fail!") + log.TakeErrors("no model"), 2);
    // The Broken view was made from the location PopupProbe also uses, so the lookup meets a view
    // of the wrong type and throws, where an absent view gives an empty reference.
    EXPECT_THAT([&] { ui->TryGet<PopupProbe>(); }, ThrowsError("is no"));
}

}  // namespace
}  // namespace hx
