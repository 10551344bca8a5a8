#include "engine/text/line_breaks.h"

#include <gtest/gtest.h>

#include "engine/core/text_utils.h"

namespace hx {
namespace {

/// The text with a bar wherever a line may end inside it.
std::string MarkBreaks(const std::string& words) {
    const std::u32string text = DecodeUtf8(words);
    const std::vector<bool> breakAfter = FindLineBreaks(text);
    std::u32string marked;
    for (size_t i = 0; i < text.size(); ++i) {
        marked += text[i];
        if (breakAfter[i] && i + 1 < text.size()) marked += U'|';
    }
    return EncodeUtf8(marked);
}

TEST(LineBreaksTest, NoLineStartsWithWhatBelongsToTheCharacterBefore) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"しようっと。", "し|よ|うっ|と。"},
        {"ラーメンをちょうだい、ね", "ラー|メ|ン|を|ちょ|う|だ|い、|ね"},
        {"「はい」と言った", "「は|い」|と|言っ|た"},
        {"我们走吧。（好）", "我|们|走|吧。|（好）"},
        {"모험을 계속하기!", "모험을 |계속하기!"},
        {"يوم 12 جديد، 50٪.", "يوم |12 |جديد، |50٪."},
        {"La pierre dit : « Donne deux. »", "La |pierre |dit : |« Donne |deux. »"},
        {"Gagne 50 % de plus !", "Gagne |50 % |de |plus !"},
        {"Hi, there! (ok) 1,000.", "Hi, |there! |(ok) |1,000."},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(MarkBreaks(text), marked) << text;
}

TEST(LineBreaksTest, ThaiIsCutBetweenWords) { EXPECT_EQ(MarkBreaks("ภาษาไทยภาษาไทย ๆ"), "ภาษา|ไทย|ภาษา|ไทย ๆ"); }

}  // namespace
}  // namespace hx
