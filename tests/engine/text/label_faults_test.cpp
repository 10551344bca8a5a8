/*
 * Shows labels built from short YAML scenes and compares the fault reported for each with the
 * expected one, where an empty string stands for a label without faults.
 */
#include "support/label_faults.h"

#include "engine/ui/text.h"
#include "support/widget_test.h"

namespace hx {
namespace {

using LabelFaultsTest = WidgetTest;

TEST_F(LabelFaultsTest, EachFaultOfALabelIsNamed) {
    // With shrinkTo at 1 the type stays at size 40, so a box that is too narrow shows up as a
    // fault.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{rect: [400, 60], Text: {text: Fine, size: 40}}", ""},
        {"{rect: [400, 60], Text: {text: \"\U00013000\", size: 40}}", "lacks a glyph"},
        {"{rect: [100, 60], Text: {text: Einstellungen, size: 40, shrinkTo: 1}}", "leaves its box"},
        {"{rect: [85, 200], Text: {text: ーーーー, size: 40, shrinkTo: 1}}", "starts a line with ー"},
        {"{rect: {anchor: top-left, pos: [-100, 0], size: [200, 60]}, Text: {text: Edge, size: 40}}", "is cut off"},
        {"{rect: [200, 30], RectMask: {}, children: [{rect: [200, 60], Text: {text: Tall, size: 40}}]}", "is cut off"},
    };
    for (const auto& [yaml, fault] : cases) {
        const Ref<GameObject> shown = Show(yaml);
        // The search goes into the children because the masked label sits one level below the
        // shown object.
        EXPECT_EQ(LayoutFaultOf(*shown->GetComponentInChildren<Text>()), fault) << yaml;
        shown->DestroyImmediate();
    }
}

}  // namespace
}  // namespace hx
