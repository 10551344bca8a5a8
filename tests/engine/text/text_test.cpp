/*
 * Checks text from markup to placed glyphs: parsing tags into styled characters, shaping, breaking
 * into lines, shrinking, finding links and storing glyph pictures. The parser tests need no scene,
 * while the others run on the widget fixture. Most of the layout tests go through ShowText, which
 * puts a label of a given size on the canvas, and several read the result back through Lines,
 * which rebuilds the visible lines from the glyph positions.
 */
#include "engine/ui/text.h"

#include "engine/core/text_utils.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "support/widget_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

TEST(RichTextTest, OnlyWellFormedTagsDisappear) {
    // A tag that cannot be understood stays as text, but a closing tag disappears even when
    // nothing was opened: <color=nonsense>a</color></color> keeps its first tag and loses both
    // closing ones. A broken byte becomes U+FFFD and a sprite holds its place as U+FFFC.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=red>a</color><u>b</u>", "ab"},
        {"1 < 2 <color=#0f0>></color>", "1 < 2 >"},
        {"<color=nonsense>a</color></color>", "<color=nonsense>a"},
        {"<<u>><>", "<><>"},
        {"<link id=\"", "<link id=\""},
        {"a\r\nb\rc", "a\nb\nc"},
        {"\xff<sprite name=\"7\">", "\uFFFD\uFFFC"},
    };
    for (const auto& [markup, shown] : cases) {
        const RichText text = ParseRichText(markup);
        EXPECT_EQ(EncodeUtf8(text.characters), shown);
        // Styles are looked up by character index, so there must be one for each character that is
        // left, not for each one in the markup.
        EXPECT_EQ(text.styles.size(), text.characters.size());
    }
}

TEST(RichTextTest, ColoursNestAndLinksAreNumbered) {
    const RichText text = ParseRichText(R"(<color=red>a<link id="x"><color=#00f>b</color>c</link></color><link="y">d)");
    const Color red{1, 0, 0, 1};
    const auto has = [](std::optional<Color> color, int link) {
        return testing::FieldsAre(color, link, CharacterStyle::NONE, false);
    };
    // Closing the inner colour brings back the outer one, so c is red again while still in link 0.
    // A link index of -1 means no link, and d has a link but no colour.
    EXPECT_THAT(text.styles, ElementsAre(has(red, -1), has(Color{0, 0, 1, 1}, 0), has(red, 0), has({}, 1)));
    EXPECT_THAT(text.links, ElementsAre("x", "y"));
}

class TextTest : public WidgetTest {
protected:
    // The default fields hold the font size fixed, so that the width alone decides where lines
    // break. The words go in through SetText, which spares quotes and newlines a second escaping
    // for YAML.
    Text& ShowText(const std::string& words, Vec2 size, const std::string& fields = "{shrinkTo: 1}") {
        Text& text = *Show("{rect: 1, Text: " + fields + "}")->GetComponent<Text>();
        text.GetRectTransform().SetSize(size);
        text.SetText(words);
        return text;
    }

    /// The first character of each cluster, from left to right.
    static std::vector<std::string> Lines(const Text& text) {
        const std::u32string characters = DecodeUtf8(text.PlainText());
        std::vector<std::string> lines;
        // Starting without a value makes the first glyph open a line, so back() has something to
        // return. After that a line opens whenever y changes, which means that a line without
        // glyphs does not appear in the result.
        std::optional<float> y;
        for (const PlacedGlyph& placed : text.Layout().glyphs) {
            if (std::exchange(y, placed.cell.y) != placed.cell.y) lines.emplace_back();
            lines.back() += EncodeUtf8(characters.substr(placed.glyph.character, 1));
        }
        return lines;
    }
};

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    EXPECT_THAT(Lines(ShowText("one two three\nfour", {200, 900})), ElementsAre("one two", "three", "four"));
    // The full stop 。 may not start a line, so it stays with 吧 and both go to the second line.
    EXPECT_THAT(Lines(ShowText("我们走吧。好", {165, 900})), ElementsAre("我们走", "吧。好"));
    EXPECT_THAT(Lines(ShowText("ファイター 子アナグマ", {310, 900})), ElementsAre("ファイター", "子アナグマ"));
    EXPECT_THAT(Lines(ShowText("모험을 계속하기", {210, 900})), ElementsAre("모험을", "계속하기"));
    EXPECT_THAT(Lines(ShowText("ภาษาไทยภาษาไทย", {215, 900})), ElementsAre("ภาษาไทย", "ภาษาไทย"));
}

TEST_F(TextTest, ALastLineTooShortToStandAloneTakesSomeCompany) {
    // The phrases are 気持ちって, ある and よね. よね would be too short alone, so ある comes down to join it.
    for (const float width : {320, 340}) {
        EXPECT_THAT(Lines(ShowText("気持ちってあるよね", {width, 900})), ElementsAre("気持ちって", "あるよね"));
    }
    const std::vector<std::string> lines =
        Lines(ShowText("one two three four five six seven eight nine ten", {900, 900}));
    ASSERT_EQ(lines.size(), 2);
    // The words are ASCII, so size() counts characters here: more than 20 of them must have moved
    // to the last line.
    EXPECT_GT(lines.back().size(), 20);
    // A single line has no line above it to take words from and stays as it is.
    EXPECT_THAT(Lines(ShowText("one two", {900, 900})), ElementsAre("one two"));
}

TEST_F(TextTest, ALineThatReadsFromTheRightStartsOnTheRightUnlessCentred) {
    const auto edges = [&](const std::string& words, const std::string& align) {
        const TextLayout& layout = ShowText(words, {600, 300}, "{shrinkTo: 1, align: " + align + "}").Layout();
        // Glyphs are placed from left to right whatever the reading direction, so front() gives
        // the left edge of the line and back() the right one.
        return std::pair(std::round(layout.glyphs.front().cell.x), std::round(layout.glyphs.back().cell.Max().x));
    };
    // Both left and right put an Arabic line against the right edge, at 600 in a box 600 wide.
    EXPECT_EQ(edges("يوم جديد", "left").second, 600);
    EXPECT_EQ(edges("يوم جديد", "right").second, 600);
    const auto [left, right] = edges("يوم جديد", "center");
    EXPECT_NEAR(left, 600 - right, 1);
    EXPECT_EQ(edges("New day", "left").first, 0);
}

TEST_F(TextTest, ArabicJoinsAndRunsRightToLeftAroundItsNumbers) {
    // The result is in visual order, which spells the Arabic words backwards while 12 keeps its
    // digits in order. When the line breaks, the words read first, those on the right, stay on the
    // first line.
    EXPECT_THAT(Lines(ShowText("يوم 12 جديد", {900, 900})), ElementsAre("ديدج 12 موي"));
    EXPECT_THAT(Lines(ShowText("يوم 12 جديد", {150, 900})), ElementsAre("12 موي", "ديدج"));

    const auto& glyphs = ShowText("ههه", {900, 900}).Layout().glyphs;
    ASSERT_EQ(glyphs.size(), 3);
    // The same letter three times takes its final, middle and initial form, seen from the left.
    // Without joining, the neighbours would share one glyph index.
    EXPECT_NE(glyphs[0].glyph.index, glyphs[1].glyph.index);
    EXPECT_NE(glyphs[1].glyph.index, glyphs[2].glyph.index);
}

TEST_F(TextTest, AWordShrinksRatherThanBreaksUntilItCanShrinkNoMore) {
    Text& text = ShowText("Einstellungen", {200, 200}, "{}");
    EXPECT_EQ(text.Layout().lineCount, 1);
    // Shrinking should stop just below the box width of 200, so anything from 197.9 to 200.1
    // passes; a much smaller result would mean that room was wasted.
    EXPECT_NEAR(text.Layout().size.x, 199, 1.1);
    EXPECT_FALSE(text.Overflows());

    // The size stops falling at 20, and a width of zero or less must end there too rather than
    // give a zero or negative size.
    for (const float width : {100.f, 0.f, -5.f}) {
        text.GetRectTransform().SetSize({width, 200});
        EXPECT_EQ(text.Layout().fontSize, 20);
        EXPECT_TRUE(text.Overflows());
    }
}

TEST_F(TextTest, ReportsCharactersAndPicturesThatItLacks) {
    // The picture must exist before the text that names it is shown. The tab and the zero-width
    // space in that text have nothing to draw, yet must not count as missing.
    AddSprite("Icons/2", Image32({4, 4}, COLOR_WHITE), {});
    EXPECT_FALSE(ShowText("Ắ ж 日本語 한 ก ع\t\u200b<sprite name=\"2\">", {900, 90}).HasMissingGlyph());
    EXPECT_TRUE(ShowText("\U00013000", {900, 90}).HasMissingGlyph());
    EXPECT_TRUE(ShowText("<sprite name=\"3\">", {900, 90}).HasMissingGlyph());
}

TEST_F(TextTest, AParagraphOfOneRunShapesAsTheItemizerShapesIt) {
    // Numbers, words, kerning pairs, ligatures and white space, and a paragraph in ASCII before one that is not.
    const std::vector<std::string> texts = {"-123",        "+45",    "x2 1,234 99%",  "S-1234",           "Miss!",
                                            "AV To WA Ty", "ffi fl", " (12) [3] #1 ", "Lv.5\nJapan 日本", "a  b\tc"};
    // Everything that decides how a glyph is drawn and spaced is gathered for an exact comparison,
    // so even a small difference in an advance fails the test.
    const auto glyphs = [](const ShapedText& shaped) {
        std::vector<std::tuple<const FontFace*, uint32_t, uint32_t, float, float, float>> all;
        for (const ShapedParagraph& paragraph : shaped.paragraphs) {
            for (const ShapedGlyph& glyph : paragraph.glyphs) {
                all.emplace_back(glyph.face, glyph.index, glyph.character, glyph.advance, glyph.offset.x,
                                 glyph.offset.y);
            }
        }
        return all;
    };
    // A language can pick other forms of the same letters.
    for (const std::string language : {"", "ko", "zh-Hans", "tr", "nl"}) {
        Font font;
        font.faces = Font::Default()->faces;
        font.language = language;
        for (const std::string& text : texts) {
            const ShapedText quick = ShapeText(ParseRichText(text), font);
            // Two empty results would be equal as well, so the comparison below proves something
            // only if there are glyphs.
            EXPECT_FALSE(quick.paragraphs.front().glyphs.empty()) << text;
            EXPECT_EQ(glyphs(quick), glyphs(ShapeTextInRuns(ParseRichText(text), font))) << language << ": " << text;
        }
    }
}

TEST_F(TextTest, LinksAreFoundUnderAPoint) {
    const Text& text =
        ShowText("<link id=\"a\">left</link> and so on\n<link id=\"b\">below</link>", {600, 200}, "{align: top-left}");
    // The box is centred on a screen of 1080 by 2160 and so spans x 240 to 840 and y 980 to 1180.
    // The first point lies 20 in and 20 down, on the first line; the second lies 70 down, on the
    // next; the third is 180 in, past the end of the link.
    EXPECT_EQ(text.FindLinkAt({260, 1160}), 0);
    EXPECT_EQ(text.FindLinkAt({260, 1110}), 1);
    EXPECT_EQ(text.FindLinkAt({420, 1160}), std::nullopt);
}

TEST_F(TextTest, AFullGlyphPageGivesWayToANewOne) {
    const FontFace& face = Font::Default()->PrimaryFace();
    const AtlasGlyph first = GlyphAtlas::Instance().Get(face, 36, 256, 0.1f);
    // Large glyphs are requested until glyph 36 has lost its place. Asking for it again must then
    // give the same bounds on a different texture.
    for (uint32_t glyph = 37; glyph < 300; ++glyph) GlyphAtlas::Instance().Get(face, glyph, 256, 0.1f);
    const AtlasGlyph again = GlyphAtlas::Instance().Get(face, 36, 256, 0.1f);
    EXPECT_NE(again.region.texture, first.region.texture);
    EXPECT_EQ(again.bounds, first.bounds);
}

}  // namespace
}  // namespace hx
