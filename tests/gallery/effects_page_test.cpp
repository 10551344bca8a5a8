/*
 * Draws a page of effects at two surface heights and checks the number of batches and a few
 * colours. The constructor turns the page's drawings into sprites and loads the material
 * templates, and this must come before Build, which makes the page that uses them.
 */
#include "engine/core/files.h"
#include "engine/core/text_utils.h"
#include "packer/importers/art/svg_document.h"
#include "packer/importers/art/svg_rasterizer.h"
#include "support/drawing_test.h"
#include "support/source_folder.h"

namespace hx {
namespace {

/// Takes the height of the surface. It leaves its screenshot in the temporary folder, for a look.
class EffectsPageTest : public DrawingTest, public testing::WithParamInterface<int> {
protected:
    EffectsPageTest() {
        const std::string palette = Source("content/art/palette.css");
        for (const SvgDrawing& drawing :
             ReadSvgDrawings(Source("tests/gallery/effects_page.svg"), "effects_page.svg")) {
            AddSprite(drawing.id, RasterizeSvg(drawing, palette), drawing.layout);
        }
        for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/templates/Materials")) {
            // The kind is passed as an argument, so its line is taken out of the text.
            AddDocument("Assets/Package/Materials/" + file.path().stem().string(), "Material",
                        ReplaceAll(ReadFile(file), "kind: Material", ""));
        }
    }

    static std::string Source(std::string_view path) { return ReadFile(SourceFolder() / path); }
};

TEST_P(EffectsPageTest, DrawsSharplyWithOneBatchBesidesItsVeils) {
    surfaceSize = {GetParam() / 2, GetParam()};
    Build(Source("tests/gallery/effects_page.yaml"));
    RunSeconds(0.9f);

    EXPECT_EQ(DrawFrame(), 3);
    // TempDir ends with a separator, so none is written here.
    frame.SavePng(Format("{0}hexmarch-effects-{1}.png", testing::TempDir(), GetParam()));

    // Across the plain critter's outline, which is six pixels wide: ground, ink, fur.
    EXPECT_THAT(PixelAt({82, 1970}), LooksLike(0.5f, 0.66f, 0.35f));
    EXPECT_THAT(PixelAt({90, 1970}), LooksLike(0.21f, 0.13f, 0.1f));
    EXPECT_THAT(PixelAt({96, 1970}), LooksLike(1, 0.58f, 0.19f));
}

INSTANTIATE_TEST_SUITE_P(Heights, EffectsPageTest, testing::Values(SCREEN_HEIGHT / 2, SCREEN_HEIGHT));

}  // namespace
}  // namespace hx
