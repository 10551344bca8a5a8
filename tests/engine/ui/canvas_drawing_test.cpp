/*
 * Draws small scenes and reads pixels back to check masks, drawing order, transparency, press
 * feedback, materials and text. TriangleGraphic serves as a mask whose shape differs from its
 * rectangle, and it counts how often its mesh is built. A change to the scene shows in the pixels
 * after the next DrawFrame, so each check draws a frame first, either directly or through
 * InkedArea.
 */
#include <functional>
#include <tuple>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/widget_test.h"

namespace hx {
namespace {

/// The lower left half of its rectangle.
struct TriangleGraphic final : Graphic {
    void OnPopulateMesh(Mesh& mesh) override {
        const TextureRegion& white = Sprite::White().Region();
        const std::array<uint32_t, 3> corners{0, 1, 3};
        mesh.AddTriangles(*white.texture, MakeQuad(GetRectTransform().GetRect(), white, GetColor()), corners);
        // The count rises with each call, so a test can tell a rebuilt mesh from one that was
        // kept.
        ++builds;
    }

    int builds = 0;
};

REGISTER_COMPONENT(TriangleGraphic);

class CanvasDrawingTest : public WidgetTest {
protected:
    /// The box around the pixels that are not black, in screen pixels.
    Rect InkedArea() {
        DrawFrame();
        // The corners start the wrong way round so that the first bright pixel sets both. If
        // nothing is bright they stay that way, and the area comes out inverted.
        Vec2 min(SCREEN_HEIGHT);
        Vec2 max(0);
        // Every second pixel in each direction is read, and only below y 400, so an edge can be
        // off by a pixel and ink higher up goes unseen.
        for (Vec2 at(1, 1); at.y < 400; at.y += 2) {
            for (at.x = 1; at.x < SCREEN_WIDTH; at.x += 2) {
                // Red alone is tested, which is enough for white text but would miss blue or
                // green.
                if (PixelAt(at).r < 0.5f) continue;
                min = {std::min(min.x, at.x), std::min(min.y, at.y)};
                max = {std::max(max.x, at.x), std::max(max.y, at.y)};
            }
        }
        return Rect::FromCorners(min, max);
    }
};

TEST_F(CanvasDrawingTest, MasksCutOnlyTheirOwnChildren) {
    Show(R"(
rect: {anchor: bottom-left, size: 400}
children:
  - name: Shape
    TriangleGraphic: {}
    Mask: {showMaskGraphic: false}
    children:
      - rect: {anchor: bottom-left, size: [1000, 200]}
        RectMask: {}
        children: [{rect: 3000, Image: {color: red}}]
  - {rect: {anchor: top-right, size: 50}, Image: {color: "#00ff00"}})");
    DrawFrame();
    // The triangle covers the points where x + y is below 400, and the inner rectangle those where
    // y is below 200. {250, 100} is in both, {350, 100} sums to 450, and {50, 250} is in the
    // triangle but too high.
    EXPECT_THAT(PixelAt({250, 100}), LooksLike(1, 0, 0));
    EXPECT_THAT(PixelAt({350, 100}), LooksLike(0, 0, 0)) << "outside the triangle";
    EXPECT_THAT(PixelAt({50, 250}), LooksLike(0, 0, 0)) << "outside the rectangle";
    // The green square is a sibling of the mask, not a child, so it shows although it lies outside
    // the triangle.
    EXPECT_THAT(PixelAt({380, 380}), LooksLike(0, 1, 0));
}

TEST_F(CanvasDrawingTest, OrderAlphaFillAndPressFeedbackShowInThePixels) {
    Show(R"(
rect: {anchor: bottom-left, size: 400}
CanvasGroup: {alpha: 0.5}
children:
  - {rect: {anchor: top-left, size: 100}, Canvas: 1, Image: {color: "#0000ff"}}
  - {rect: {anchor: top-stretch, size: 100}, Image: {color: red, type: filled, fillAmount: 0.5}})");
    Show("{rect: 400, Image: {}, Button: {pressedScale: 0.5, pressedBrightness: 0.6}}");
    Press({540, 1080});
    DrawFrame();
    // Red at half alpha over black gives 0.5 red; blue at half alpha on top halves that to 0.25
    // and adds 0.5 blue. The blue square comes first in the list, so it is its canvas order of 1
    // that puts it on top.
    EXPECT_THAT(PixelAt({50, 350}), LooksLike(0.25f, 0, 0.5f));
    EXPECT_THAT(PixelAt({150, 350}), LooksLike(0.5f, 0, 0));
    // The strip is 400 wide and half filled, so it ends at x 200.
    EXPECT_THAT(PixelAt({250, 350}), LooksLike(0, 0, 0));
    EXPECT_THAT(PixelAt({540, 1080}), LooksLike(0.6f, 0.6f, 0.6f));
    // At half scale the button reaches from x 440 to 640. This point was covered before the press,
    // when it reached to 740.
    EXPECT_THAT(PixelAt({690, 1080}), LooksLike(0, 0, 0));
}

TEST_F(CanvasDrawingTest, AMeshIsRebuiltOnlyWhenItWouldDiffer) {
    Show("{rect: 400, children: [{name: Shape, TriangleGraphic: {}}]}");
    DrawFrame();
    // Moving the parent, or setting the size it already has, leaves the rectangle of the shape
    // unchanged, so the first mesh must still serve.
    Find("Test").SetAnchoredPosition({50, 50});
    Find("Test").SetSize({400, 400});
    DrawFrame();
    EXPECT_EQ(Find<TriangleGraphic>("Shape").builds, 1);
    // The shape fills its parent, so a narrower parent changes its rectangle and calls for a
    // second build.
    Find("Test").SetSize({300, 400});
    DrawFrame();
    EXPECT_EQ(Find<TriangleGraphic>("Shape").builds, 2);
}

TEST_F(CanvasDrawingTest, AGraphicFollowsEveryChangeOfItsMaterial) {
    Show("{rect: 400, Image: {}}");
    Graphic& image = Find<Graphic>("Test");
    const auto plain = std::make_shared<Material>();
    const auto other = std::make_shared<Material>();
    other->SetColor(ShaderProperty::MainColor, {0, 0, 1, 1});

    // The steps build on one another and must run in this order. Setting the colour twice on the
    // same material matters because the image holds the same pointer throughout, so comparing
    // pointers would miss the change.
    const std::vector<std::tuple<std::string, std::function<void()>, Vec3>> steps{
        {"a plain material", [&] { image.SetMaterial(plain); }, {1, 1, 1}},
        {"its colour set",
         [&] {
             plain->SetColor(ShaderProperty::MainColor, {1, 0, 0, 1});
         },
         {1, 0, 0}},
        {"its colour set again",
         [&] {
             plain->SetColor(ShaderProperty::MainColor, {0, 1, 0, 1});
         },
         {0, 1, 0}},
        {"another material", [&] { image.SetMaterial(other); }, {0, 0, 1}},
        {"no material", [&] { image.SetMaterial(nullptr); }, {1, 1, 1}},
    };
    for (const auto& [name, step, expected] : steps) {
        step();
        DrawFrame();
        EXPECT_THAT(PixelAt({540, 1080}), LooksLike(expected.x, expected.y, expected.z)) << name;
    }
}

TEST_F(CanvasDrawingTest, EveryScriptIsDrawnWithinItsBoxAndFillsIt) {
    Show("{rect: {anchor: bottom-left, pos: 100, size: [300, 200]}, Text: {size: 120, wrap: false, shrinkTo: 0.1}}");
    for (const char* words :
         {"Chiến đấu tiếp", "Продолжить", "继续冒险吧", "모험을 계속", "ผจญภัยต่อไป", "تابع المغامرة"}) {
        SCOPED_TRACE(words);
        Find<Text>("Test").SetText(words);
        const Rect ink = InkedArea();
        // The box spans x 100 to 400 and y 100 to 300. Without wrapping, the words must shrink
        // until they nearly reach both sides, and their ink must sit around the middle height of
        // 200.
        EXPECT_NEAR(ink.x, 105, 10);
        EXPECT_NEAR(ink.Max().x, 395, 10);
        EXPECT_NEAR(ink.Center().y, 200, 15);
    }
}

}  // namespace
}  // namespace hx
