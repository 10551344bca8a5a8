#include "packer/importers/art/svg_document.h"

#include "packer/importers/art/svg_rasterizer.h"
#include "support/engine_test.h"

namespace hx {
namespace {

std::vector<SvgDrawing> Read(const std::string& attributes, const std::string& body) {
    return ReadSvgDrawings("<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>", "a.svg");
}

// Pixel gives the address of a pixel's bytes, so the braces build the vector from the range
// between two neighbours: the four channels of one pixel.
std::vector<int> PixelOf(const Image32& image, int x, int y) { return {image.Pixel(x, y), image.Pixel(x + 1, y)}; }

TEST(SvgDocumentTest, ASheetGivesASpriteForEachSizedSymbol) {
    const std::vector<SvgDrawing> drawings = Read("data-ppu='50'", R"(
        <symbol id="helper"><rect width="99" height="99"/></symbol>
        <symbol id="dot" width="10" height="10" viewBox="-1 -1 2 2" data-pivot="0 1" data-resolution="2">
            <rect class="warm" x="-1" y="-1" width="2" height="2" opacity="0.5"/>
        </symbol>
        <symbol id="card" width="40" height="20" data-border="1 2 3 4"><use href="#dot" x="30"/></symbol>)");

    ASSERT_EQ(drawings.size(), 2);
    // A width of 10 at a resolution of 2 makes 20 texels, while the layout keeps 10.
    EXPECT_EQ(drawings[0].texelSize, Int2(20, 20));
    EXPECT_EQ(drawings[0].layout.size, Vec2(10, 10));
    // The pivot is given in the viewBox, which runs from -1 to 1 with y downwards: (0, 1) is the
    // middle of the lower edge, which the layout, counting from the bottom, holds as (0.5, 0).
    EXPECT_EQ(drawings[0].layout.pivot, Vec2(0.5f, 0));
    EXPECT_EQ(drawings[1].id, "card");
    EXPECT_EQ(drawings[1].layout.pixelsPerUnit, 50);
    EXPECT_EQ(drawings[1].layout.border.bottom, 4);

    const Image32 card = RasterizeSvg(drawings[1], ".warm { fill: #ff0000; }");
    // The dot covers x 30 to 40 and y 0 to 10 of the card. Red at half opacity is stored
    // premultiplied, so its red is 128, not 255.
    EXPECT_THAT(PixelOf(card, 35, 5), testing::ElementsAre(128, 0, 0, 128));
    EXPECT_THAT(PixelOf(card, 35, 15), testing::Each(0));
    EXPECT_THAT(PixelOf(card, 5, 5), testing::Each(0));
}

TEST(SvgDocumentTest, MistakesNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"<g>", "a.svg:2: "},
        {"<g/>", "a.svg:1: neither the root"},
        {"<use href='#gone'/>", "a.svg:2: nothing has the id gone"},
        {"<g fill='url(#gone)'/>", "a.svg:2: nothing has the id gone"},
        {"<g id='a'/>\n<g id='a'/>", "a.svg:3: the id a is used twice"},
        {"<symbol id='a' width='8'/>", "a.svg:2: height must be above 0"},
        {"<symbol id='a' width='8' height='8' data-pivot='4'/>", "a.svg:2: data-pivot must be 2"},
        {"<symbol id='a' width='8' height='8' data-border='5 0 5 0'/>", "a.svg:2: the border is larger"},
        {"<symbol id='a' width='8' height='9000'/>", "a.svg:2: the drawing needs more"},
    };
    for (const auto& mistake : mistakes) EXPECT_THAT([&] { Read("", mistake.first); }, ThrowsError(mistake.second));
}

}  // namespace
}  // namespace hx
