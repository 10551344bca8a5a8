#include <regex>
#include <set>

#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "app/util/utils.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/hud/popups/battle_report_view.h"
#include "battle/hud/popups/settlement_view.h"
#include "battle/hud/popups/suspend_view.h"
#include "config/all_tables.h"
#include "engine/core/enum_name.h"
#include "engine/ecs/world.h"
#include "engine/ui/text.h"
#include "screens/cards/equipment/equipment_view.h"
#include "screens/cards/equipment/popup_equipment_detail_view.h"
#include "screens/cards/groups/partner_view.h"
#include "screens/cards/partners/popup_hero_card_details_view.h"
#include "screens/cards/partners/popup_hero_card_evolution_view.h"
#include "screens/cards/partners/popup_my_team_view.h"
#include "screens/cards/partners/popup_rescue_partner_view.h"
#include "screens/cards/partners/popup_super_evolution_view.h"
#include "screens/home/encounters/event_explore_view.h"
#include "screens/home/encounters/event_rest_view.h"
#include "screens/home/encounters/event_shop_view.h"
#include "screens/home/popups/popup_drop_view.h"
#include "screens/home/popups/popup_energy_supply_view.h"
#include "screens/home/popups/popup_revive_view.h"
#include "screens/home/popups/popup_reward_view.h"
#include "screens/home/popups/popup_survey_reward_view.h"
#include "screens/home/settings/popup_set_language_view.h"
#include "screens/home/settings/popup_settings_view.h"
#include "screens/home/settings/popup_volume_setting_view.h"
#include "screens/home/weather_desc_view.h"
#include "support/journey_test.h"
#include "tutorial/tutorial_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float SETTLE_SECONDS = 0.3f;
constexpr int RELIC = 10020;
constexpr int MERCHANT_GOODS = 101;
constexpr int WITCH_GOODS = 102;
constexpr int RECRUITS = 103;
constexpr int BONFIRE = 103;
constexpr int QUESTIONS = 101;
constexpr float RESCUE_HEALTH = 8000;

std::string PathOf(const Transform& widget) {
    return widget.Parent() ? Format("{0}/{1}", PathOf(*widget.Parent()), widget.Name()) : widget.Name();
}

/// Empty for a label that can be read.
std::string_view FaultOf(const Text& label) {
    static const std::regex KEY_OR_PLACEHOLDER(R"([A-Za-z]_\w|\{\w+\})");
    if (std::regex_search(label.PlainText(), KEY_OR_PLACEHOLDER)) return "shows a key or a placeholder";
    if (label.HasMissingGlyph()) return "lacks a glyph";
    return label.Overflows() ? "leaves its box" : "";
}

/// Texts that take turns in the same label, such as the descriptions of all relics.
using TextFamily = std::set<std::string>;

template <class Manager, class Column>
TextFamily TextsOf(Column column) {
    TextFamily texts;
    for (const auto& row : Manager::Instance().Rows()) {
        if (!(row.*column).empty()) texts.insert(LanguageTools::GetText(row.*column));
    }
    return texts;
}

TextFamily TextsWithPrefix(std::string_view prefix) {
    TextFamily texts;
    for (const LanguageTemplate& row : LanguageTemplateManager::Instance().Rows()) {
        if (row.Id.starts_with(prefix)) texts.insert(LanguageTools::GetText(row.Id));
    }
    return texts;
}

TextFamily PartnerNames(std::string (RoleTemplateExt::*name)() const) {
    TextFamily names;
    for (const RoleTemplateExt& role : RoleTemplateManager::Instance().Rows()) {
        if (role.RoleType() == RoleType::Partner) names.insert((role.*name)());
    }
    return names;
}

std::vector<TextFamily> TextFamilies() {
    return {TextsOf<SkillTemplateManager>(&SkillTemplate::NameLanguage),
            TextsOf<SkillTemplateManager>(&SkillTemplate::DesLanguage),
            TextsOf<ItemTemplateManager>(&ItemTemplate::TextId),
            TextsOf<ItemTemplateManager>(&ItemTemplate::DescId),
            TextsOf<RelicsTemplateManager>(&RelicsTemplate::Desc),
            TextsOf<GroupTemplateManager>(&GroupTemplate::Desc),
            TextsOf<BonfireEventTemplateManager>(&BonfireEventTemplate::Name),
            TextsOf<BonfireEventTemplateManager>(&BonfireEventTemplate::Desc),
            TextsOf<ExploreEventTemplateManager>(&ExploreEventTemplate::Title),
            TextsOf<ExploreEventTemplateManager>(&ExploreEventTemplate::Content),
            PartnerNames(&RoleTemplateExt::FullName),
            PartnerNames(&RoleTemplateExt::FullNameFormmated),
            TextsWithPrefix("damage_"),
            TextsWithPrefix("armor_"),
            TextsWithPrefix("weather_type_desc_"),
            TextsWithPrefix("loading_tips_")};
}

void ExpectGlyphsForAllTexts(LanguageType language) {
    const Font& font = *LanguageTools::Instance().CurrentFont();
    for (LanguageTemplate& text : LanguageTemplateManager::Instance().Rows()) {
        const auto hasGlyph = [&](char32_t code) { return code == U'\n' || font.FaceFor(code) != nullptr; };
        EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(text.Column(language)), hasGlyph)) << text.Id;
    }
}

/// Opens the game's screens in one language, and reads every label on them.
class LanguagesTest : public JourneyTest, public testing::WithParamInterface<LanguageType> {
protected:
    LanguagesTest() {
        me().SaveLanguage(GetParam());
        _families = TextFamilies();
    }

    static UIManager& ui() { return UIManager::Instance(); }

    void ReadScreen(float settleSeconds = SETTLE_SECONDS) {
        game.RunFrames();
        game.Wait(settleSeconds);
        for (const Ref<RectTransform>& widget : VisibleWidgets()) {
            const Ref<Text> label = widget->GetObject().GetComponent<Text>();
            if (!label) continue;
            EXPECT_EQ(FaultOf(*label), "") << PathOf(*widget) << ": " << label->PlainText();
            TryOtherTexts(*label);
        }
    }

    template <class View>
    void Visit(ViewData data = {}, std::string_view location = View::LOCATION) {
        const Ref<View> view = ui().CreateAndShowPanelSync<View>(location, std::move(data), nullptr);
        game.WaitForView(TypeName(typeid(View)));
        ReadScreen();
        view->Close();
        game.WaitUntil("the view to close", [&] { return !view; });
    }

    void VisitShop(const std::string& name, int group, std::string_view greeting) {
        Visit<EventShopView>(EventShopView::ViewModel{nullptr, group, 0, LanguageTools::GetText(greeting)},
                             Utils::ConcatBundlePath("UI/Event/Shop", name, "prefab"));
    }

private:
    /// A screen shows only one of the texts that a label may get, so the rest of its family is put in by hand.
    void TryOtherTexts(Text& label) {
        const std::string shown = label.GetText();
        const std::string path = PathOf(label.GetTransform());
        for (const TextFamily& family : _families) {
            if (!family.contains(shown) || !_triedLabels.insert(path).second) continue;
            for (const std::string& text : family) {
                label.SetText(text);
                EXPECT_FALSE(label.Overflows()) << path << " is too small for: " << text;
            }
            label.SetText(shown);
        }
    }

    std::vector<TextFamily> _families;
    std::set<std::string> _triedLabels;
};

TEST_P(LanguagesTest, TheHomeScreensCanBeRead) {
    me().GetCurStage()->SetUnlockDifficulty(StageDifficulty::Hell);
    me().GetCurStage()->SetCurrentDifficulty(StageDifficulty::Hell);
    me().Save();
    game.Restart();
    game.WaitForView("GameLogin");
    ExpectGlyphsForAllTexts(GetParam());
    ReadScreen();
    game.Tap("btnEnter");
    game.WaitForView("AlertDialogView");
    ReadScreen();
    game.Tap("cancelButton");
    game.WaitForView("DifficultyDetailView");
    ReadScreen();

    Visit<PopupSettingsView>();
    Visit<PopupSetLanguageView>(PopupSetLanguageView::ViewModel{});
    Visit<PopupEnergySupplyView>();
    Visit<PopupSurveyRewardView>();
    Visit<PartnerView>();
    Visit<EquipmentView>();
    Visit<PopupEquipmentDetailView>(me().Player->weapon->Value());

    const Ref<TutorialView> tutorial = ui().CreateAndShowPanelSync<TutorialView>();
    for (const std::string& line : TextsWithPrefix("tutorial_dialogue_")) {
        tutorial->ShowDialog(line, {0, 0}, TutorialView::DialogAlign::Center);
        tutorial->ShowFloatText(line);
        ReadScreen(0);
    }
    tutorial->Close();

    ui().ShowLoading();
    game.WaitForView("LoadingView");
    ReadScreen();
}

TEST_P(LanguagesTest, TheScreensBetweenFightsCanBeRead) {
    OpenLineup();
    me().AddItem(&ItemTemplateManager::Instance().Require(RELIC), 1);
    game.Tap("RelicContent/ListItemView[0]");
    ReadScreen();
    const CardPtr card = Card(MELEE);
    const auto cell = std::make_shared<ListHeroViewFormation::ViewModel>(nullptr, card);
    Visit<PopupHeroCardDetailsView>(PopupHeroCardDetailsView::ViewModel(nullptr, cell));
    Visit<PopupHeroCardEvolutionView>(PopupHeroCardEvolutionView::ViewModel(nullptr, card->id, card->configId));
    Visit<PopupSuperEvolutionView>(PopupSuperEvolutionView::Result{0, card->id, card->configId});
    Visit<PopupMyTeamView>();
    Visit<PopupRescuePartnerView>(PopupRescuePartnerView::ViewModel(nullptr, RESCUE_HEALTH));
    Visit<PopupReviveView>();
    Visit<WeatherDescView>();

    Visit<PopupDropView>(PopupDropView::ViewModel{nullptr, {{RELIC, 1, 1, ItemType::PackageRelics}}, true});
    Visit<PopupRewardView>(PopupRewardView::ViewModel{nullptr, {RELIC}, 10});

    VisitShop("EventMerchant", MERCHANT_GOODS, "merchant_greets");
    VisitShop("EventWitch", WITCH_GOODS, "witch_greets");
    VisitShop("EventRecruit", RECRUITS, "recruiter_greets");
    Visit<EventRestView>(GiftEventModel{nullptr, nullptr, BONFIRE, LanguageTools::GetText("camper_greets")});
    Visit<EventExploreView>(GiftEventModel{nullptr, nullptr, QUESTIONS, LanguageTools::GetText("explorer_greets")});

    game.Tap("FormationView/btnShop");
    game.WaitForView("EventMeetView");
    ReadScreen();
}

TEST_P(LanguagesTest, TheScreensOfAFightAndTheDayMapCanBeRead) {
    StartFight();
    ReadScreen();
    Visit<SuspendView>(SuspendView::ViewModel([](int) {}));
    Visit<PopupVolumeSettingView>();
    Visit<BattleReportView>(0);

    // In two steps, since the bar takes the first experience for that of earlier days.
    World::Default().Singleton<DropSystem::Singleton>().AddExp(1);
    game.RunFrames(3);
    World::Default().Singleton<DropSystem::Singleton>().AddExp(DropSystem::playerExp.nextLevelExp);
    game.WaitForView("LevelupView");
    ReadScreen();
    game.Tap("Card1");
    game.WaitUntil("the choice to close", [] { return FindWidgets("LevelupView").empty(); });

    scene().CleanEcs();
    Visit<SettlementView>(SettlementData{.isWin = true, .coin = 120, .surviveDays = 15, .curDiff = 2, .curStage = 101});
    Visit<SettlementView>(
        SettlementData{.isWin = false, .coin = 120, .surviveDays = 12, .curDiff = 2, .curStage = 101});

    ui().CloseAll();
    SceneLoader::Instance().LoadNewScene("DayMap");
    game.WaitForView("EventStageView");
    ReadScreen();
}

using HanFormsTest = JourneyTest;

TEST_F(HanFormsTest, ChineseInBothScriptsAndJapaneseEachDrawTheirOwnForms) {
    const Ref<Text> label = CreateRect("Label", UIManager::Instance().UIRoot())->GetObject().AddComponent<Text>();
    label->SetText("骨");
    std::set<uint32_t> forms;
    for (const LanguageType language :
         {LanguageType::Chinese, LanguageType::ChineseTraditional, LanguageType::Japanese}) {
        me().SaveLanguage(language);
        label->SetFont(LanguageTools::Instance().CurrentFont());
        forms.insert(label->Layout().glyphs.at(0).glyph.index);
    }
    EXPECT_EQ(forms.size(), 3u);
}

std::vector<LanguageType> AllLanguages() {
    std::vector<LanguageType> languages;
    for (int value = 1; value < static_cast<int>(LanguageType::END); ++value)
        languages.push_back(static_cast<LanguageType>(value));
    return languages;
}

INSTANTIATE_TEST_SUITE_P(All, LanguagesTest, testing::ValuesIn(AllLanguages()),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace hx
