/*
 * Writes a small content folder, runs the packer's text check on it and compares the mistakes that
 * the check reports.
 */
#include "engine/core/files.h"
#include "packer/pipeline/pack_step.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

using TextCheckTest = EngineTest;

TEST_F(TextCheckTest, AMissingTranslationAndAnUnknownKeyAreReportedWithTheirLine) {
    const std::filesystem::path content = platform.DataFolder() / "content";
    std::filesystem::create_directories(content / "text");
    std::filesystem::create_directories(content / "templates");
    const auto write = [&](const std::string& code, const std::string& texts) {
        WriteFileSafely(content / "text" / (code + ".yaml"), texts);
    };
    // These thirteen translate both play and quit, so that only French and German can be reported.
    for (const char* code : {"zh_CN", "zh_TW", "vi", "ar", "id", "ja", "ko", "pt", "tr", "es", "ru", "th", "it"}) {
        write(code, "play: a\nquit: b");
    }
    // An English text that is itself empty needs no translation: blank is missing everywhere else,
    // yet no mistake is expected for it.
    write("en_US", "play: Play\nquit: Quit\nblank: ''");
    write("fr", "play: Jouer");
    // An empty translation counts as a missing one, so quit is reported for German as well as for
    // French, in one mistake at the English line.
    write("de", "play: Spielen\nquit: ''");
    WriteFileSafely(content / "templates" / "Menu.yaml",
                    "UILocalize: play\nchildren:\n  - {UILocalize: pley}\n  - {UILocalize: {key: qit}}");

    PackContext context(content, platform.DataFolder() / "cache");
    const std::vector<PackStep> checks = PackStep::OfStage(PackStage::Check);
    std::ranges::find(checks, "texts", &PackStep::name)->run(context);

    EXPECT_THAT(context.Mistakes(),
                UnorderedElementsAre(testing::EndsWith("en_US.yaml:2: \"quit\" is not translated into French, German"),
                                     HasSubstr("Menu.yaml:3: there is no text \"pley\""),
                                     HasSubstr("Menu.yaml:4: there is no text \"qit\"")));
}

}  // namespace
}  // namespace hx
