/*
 * Checks where a line may end in texts of several scripts. Each test is a table that pairs a text
 * with the same text carrying bars at the permitted breaks, and MarkBreaks brings the computed
 * flags into that form. No font or width takes part, so the tables tell where a line may end, not
 * where it will.
 */
#include "engine/text/line_breaks.h"

#include <gtest/gtest.h>

#include "engine/core/text_utils.h"

namespace hx {
namespace {

/// The text with a bar wherever a line may end inside it.
std::string MarkBreaks(const std::string& words) {
    const std::u32string text = DecodeUtf8(words);
    // Flag i speaks of the place after character i: with a flag on 我, the text 我们 becomes 我|们.
    // Decoding first keeps a bar from landing inside a UTF-8 sequence.
    const std::vector<bool> breakAfter = FindLineBreaks(text);
    std::u32string marked;
    for (size_t i = 0; i < text.size(); ++i) {
        marked += text[i];
        // A flag on the last character is passed over, since the end of the text is no break
        // inside it.
        if (breakAfter[i] && i + 1 < text.size()) marked += U'|';
    }
    return EncodeUtf8(marked);
}

TEST(LineBreaksTest, NoLineStartsWithWhatBelongsToTheCharacterBefore) {
    // A space does not always allow a break: those in « Donne, 50 % and plus ! hold. An opening
    // bracket goes with what follows it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"しようっと。", "しようっと。"},
        {"ラーメンをちょうだい、ね", "ラーメンを|ちょうだい、|ね"},
        {"「はい」と言った", "「はい」と|言った"},
        {"ーーーー", "ーーーー"},
        {"我们走吧。（好）", "我|们|走|吧。|（好）"},
        {"모험을 계속하기!", "모험을 |계속하기!"},
        {"يوم 12 جديد، 50٪.", "يوم |12 |جديد، |50٪."},
        {"La pierre dit : « Donne deux. »", "La |pierre |dit : |« Donne |deux. »"},
        {"Gagne 50 % de plus !", "Gagne |50 % |de |plus !"},
        {"Hi, there! (ok) 1,000.", "Hi, |there! |(ok) |1,000."},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(MarkBreaks(text), marked) << text;
}

TEST(LineBreaksTest, JapaneseBreaksBetweenPhrasesAndKeepsWordsWhole) {
    // Particles stay on their word, as in 仲間に, and a counter on its number, as in 2個. A newline
    // allows a break after itself, not before.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"聞き手が仲間になる。", "聞き手が|仲間に|なる。"},
        {"気持ちってあるよね", "気持ちって|ある|よね"},
        {"ハサミを2個入手。", "ハサミを|2個|入手。"},
        {"フルーツはその旅限り。コインは残るので、ホームで強化に使おう。",
         "フルーツは|その|旅限り。|コインは|残るので、|ホームで|強化に|使おう。"},
        {"丈夫な仲間は外側に、アーチャーとヒーラーは勇者の近くに置こう。",
         "丈夫な|仲間は|外側に、|アーチャーと|ヒーラーは|勇者の|近くに|置こう。"},
        {"バッグにレリックが残っています。仲間に持たせずに戦いますか？",
         "バッグに|レリックが|残っています。|仲間に|持たせずに|戦いますか？"},
        {"ハサミだ！捕まった仲間のそばに立って助けよう。", "ハサミだ！|捕まった|仲間の|そばに|立って|助けよう。"},
        {"打撃と魔法は虫の殻を砕く。キノコはよく燃える。", "打撃と|魔法は|虫の|殻を|砕く。|キノコは|よく|燃える。"},
        {"ごはんをくれる人なら誰にでもついて行きそうだ。", "ごはんを|くれる|人なら|誰にでも|ついて|行きそうだ。"},
        {"火をおこせたら鍛冶屋がお礼をくれるそうだ。", "火を|おこせたら|鍛冶屋が|お礼を|くれるそうだ。"},
        {"HP20%未満の敵へのダメージ+30%。", "HP20%|未満の|敵への|ダメージ+30%。"},
        {"鼻が利けば大もうけ。帰ってこないかもしれないが。", "鼻が|利けば|大もうけ。|帰ってこない|かもしれないが。"},
        {"被弾するまで毎秒ダメージ+5%（最大10回）。", "被弾するまで|毎秒|ダメージ+5%|（最大|10回）。"},
        {"素早い斬撃が周りの敵にも当たる。", "素早い|斬撃が|周りの|敵にも|当たる。"},
        {"石には「一を捧げ、二を得よ」とある。", "石には|「一を|捧げ、|二を|得よ」と|ある。"},
        {"被ダメージ\n子アナグマ", "被ダメージ\n|子アナグマ"},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(MarkBreaks(text), marked) << text;
}

TEST(LineBreaksTest, ThaiIsCutBetweenWords) {
    // Thai puts no spaces between words, so the cuts must come from knowing the words. The mark ๆ
    // stays with the word before it despite the space.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ภาษาไทยภาษาไทย ๆ", "ภาษา|ไทย|ภาษา|ไทย ๆ"},
        {"ให้นักธนูและฮีลเลอร์อยู่ใกล้ฮีโร่", "ให้|นัก|ธนู|และ|ฮีลเลอร์|อยู่|ใกล้|ฮีโร่"},
        {"ปราบมอนสเตอร์เพื่อหากรรไกรเพิ่ม", "ปราบ|มอนสเตอร์|เพื่อ|หา|กรรไกร|เพิ่ม"},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(MarkBreaks(text), marked) << text;
}

}  // namespace
}  // namespace hx
