/*
 * Fills a panel with a difficulty's title and the affix texts it has on the current stage, and
 * controls how the panel goes away. NormalHide and QuickHide set `isQuickHide` before they call
 * Hide, because DoHide reads it to choose between the base class's hiding and switching the object
 * off at once. TryOpen only shows the panel; the texts come from Refresh.
 */
#include "screens/home/difficulty_detail_view.h"

#include <array>
#include <span>

#include "app/base/game_define.h"
#include "app/language/language_tools.h"
#include "config/journey/stage_affix_template.h"
#include "config/journey/stage_template.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

// Indexed by the numeric value of the difficulty, so the order has to follow the enum.
constexpr std::array NAME_KEYS{"ui_difficulty_simple", "ui_difficulty_normal", "ui_difficulty_elite",
                               "ui_difficulty_hard", "ui_difficulty_hell"};

// The span points into the stage's own lists and is valid only as long as the template is.
std::span<const int> AffixesOf(const StageTemplate& stage, StageDifficulty difficulty) {
    switch (difficulty) {
        case StageDifficulty::Normal: return stage.Normals;
        case StageDifficulty::Elite: return stage.Elites;
        case StageDifficulty::Hard: return stage.Hards;
        case StageDifficulty::Hell: return stage.Hells;
        default: return {};
    }
}

std::string DescribeAffixes(StageDifficulty difficulty) {
    // An unknown stage gives an empty description.
    const StageTemplate* stage = StageTemplateManager::Instance().Get(StageManager::Instance().CurrentStageID);
    if (!stage) return {};
    std::string lines;
    for (const int affixId : AffixesOf(*stage, difficulty)) {
        lines += LanguageTools::GetText(StageAffixTemplateManager::Instance().Require(affixId).Desc) + "\n";
    }
    return lines;
}

}  // namespace

REGISTER_COMPONENT(DifficultyDetailView);

std::string DifficultyDetailView::GetName(StageDifficulty difficulty) {
    // A negative value becomes a huge index in this cast, so the single comparison below covers
    // both ends of the range.
    const auto index = static_cast<size_t>(difficulty);
    return LanguageTools::GetText(index < NAME_KEYS.size() ? NAME_KEYS[index] : "");
}

void DifficultyDetailView::Describe(Fields& fields) {
    fields("scrollRect", scrollRect)("decTitle", decTitle)("dec", dec);
}

void DifficultyDetailView::Refresh(StageDifficulty difficulty) {
    // Simple has no details, so a panel left open from another difficulty is taken away without
    // delay.
    if (difficulty == StageDifficulty::Simple) return QuickHide();

    // Clears what an earlier QuickHide left behind.
    isQuickHide = false;
    // 1 is the top of the scroll range; without this the new text would start wherever the last
    // one had been scrolled to.
    scrollRect->SetVerticalNormalizedPosition(1);
    decTitle->SetText(Format("<color={0}>{1}</color>", At(GameDefine::DifficultyColor, static_cast<int>(difficulty)),
                             LanguageTools::GetText("ui_difficulty_decs_title", {GetName(difficulty)})));
    dec->SetText(DescribeAffixes(difficulty));
}

bool DifficultyDetailView::TryOpen(StageDifficulty difficulty) {
    if (difficulty == StageDifficulty::Simple) return false;
    Show();
    return true;
}

void DifficultyDetailView::NormalHide() {
    isQuickHide = false;
    Hide();
}

void DifficultyDetailView::QuickHide() {
    isQuickHide = true;
    Hide();
}

Task<> DifficultyDetailView::DoHide() {
    if (!isQuickHide) return UIElement::DoHide();
    // The object is off at once, so the empty task returned leaves nothing to wait for.
    GetObject().SetActive(false);
    return {};
}

}  // namespace hx
