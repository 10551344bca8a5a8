/*
 * Shows the gallery's pages with the real package at two surface heights, moves their lists with
 * several fingers, and checks that every text fits. The constructor sets surface and package
 * first, since ShowPage loads its template against them; CheckAndPhotograph comes last and judges
 * the page as the gestures left it.
 */
#include "app/base/assets/bundle_stream.h"
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/text.h"
#include "gallery/number_lists.h"
#include "support/label_faults.h"
#include "support/source_folder.h"
#include "support/widget_test.h"

namespace hx {
namespace {

/// Takes the height of the surface. It leaves its screenshots in the temporary folder, for a look.
class WidgetPagesTest : public WidgetTest, public testing::WithParamInterface<int> {
protected:
    WidgetPagesTest() {
        surfaceSize = {GetParam() / 2, GetParam()};
        Package::SetDefault(std::make_shared<Package>(platform.packageFolder, FileStreamDecryption()));
    }

    void ShowPage(std::string_view page) {
        Show(ReadFile(SourceFolder() / Format("tests/gallery/{0}_page.yaml", page)));
    }

    void CheckAndPhotograph(std::string_view page) {
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            // An empty string means that no fault was found; otherwise the failure shows the fault
            // and the text that has it.
            EXPECT_EQ(LayoutFaultOf(*text), "") << text->GetText();
        }
        EXPECT_LE(DrawFrame(), 12);
        frame.SavePng(Format("{0}hexmarch-{1}-{2}.png", testing::TempDir(), page, GetParam()));
    }
};

TEST_P(WidgetPagesTest, TwoListsScrollUnderTwoFingersAtOnce) {
    ShowPage("widgets");
    // Neither finger is lifted before the checks, so both drags are still under way when the two
    // lists are compared.
    Pull(CenterOf("List"), CenterOf("List") - Vec2(400, 0), 0);
    Pull(CenterOf("Grid"), CenterOf("Grid") + Vec2(0, 220), 1);
    EXPECT_EQ(Find<VirtualList>("List").VisibleItems().front()->itemIndex, 1);
    // Indices count from 0, so the list now begins with the number 2 and the grid with the number
    // 4.
    EXPECT_EQ(Find<VirtualList>("Grid").VisibleItems().front()->itemIndex, 3);

    // A third finger taps the dropdown while the other two still hold their lists.
    Press(CenterOf("Dropdown"), 2);
    Release(CenterOf("Dropdown"), 2);
    CheckAndPhotograph("widgets");
}

TEST_P(WidgetPagesTest, EveryScriptHasItsGlyphsAndFits) {
    ShowPage("scripts");
    CheckAndPhotograph("scripts");
}

INSTANTIATE_TEST_SUITE_P(Heights, WidgetPagesTest, testing::Values(SCREEN_HEIGHT / 2, SCREEN_HEIGHT));

}  // namespace
}  // namespace hx
