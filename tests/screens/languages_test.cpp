/*
 * Opens the game's screens in all languages and in several window shapes, and reports labels that
 * cannot be read. `Readings` supplies the language and window of each run; the `LanguagesTest`
 * constructor applies them and gathers the texts of that language. `Visit` and its relatives bring
 * up a screen and call `ReadScreen`, which passes each label to `FaultOf`, then tries the other
 * texts it may get, and lastly checks the screen's layout. Two further tests need no screens: one
 * searches the language table for untranslated rows, the other compares how a Chinese character is
 * drawn.
 */
#include <array>
#include <regex>
#include <set>

#include "app/base/util/utils.h"
#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "app/util/utils_screen.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/hud/popups/battle_report_view.h"
#include "battle/hud/popups/popup_volume_setting_view.h"
#include "battle/hud/popups/settlement_view.h"
#include "battle/hud/popups/suspend_view.h"
#include "config/all_tables.h"
#include "engine/core/enum_name.h"
#include "engine/ecs/world.h"
#include "engine/platform/virtual_screen.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "screens/cards/equipment/equipment_view.h"
#include "screens/cards/equipment/popup_equipment_detail_view.h"
#include "screens/cards/groups/partner_view.h"
#include "screens/cards/partners/popup_evolution_view.h"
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
#include "screens/home/weather_desc_view.h"
#include "support/journey_test.h"
#include "support/label_faults.h"
#include "support/screen_faults.h"
#include "tutorial/tutorial_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// The wait before a screen is read, unless the caller gives another.
constexpr float SETTLE_SECONDS = 0.3f;
constexpr int RELIC = 10020;
constexpr int MERCHANT_GOODS = 101;
constexpr int WITCH_GOODS = 102;
constexpr int RECRUITS = 103;
// The same number as `RECRUITS`, but it goes to the rest view and not to a shop, so the two can
// change independently.
constexpr int BONFIRE = 103;
constexpr int QUESTIONS = 101;
constexpr float RESCUE_HEALTH = 8000;
constexpr int APPRENTICE = 104101;
constexpr int EMBER_OWL = 104201;
// Longer than the usual wait, because the name appears only when the show is nearly over.
constexpr float EVOLUTION_SECONDS = 2;
/// Partners of the first groups, enough to fill the lineup's strip past its view.
constexpr std::array RECRUITS_FOR_THE_STRIP{100004, 104101, 104209, 100004, 104101, 104209};
/// Relics that take more slots than the bag's strip shows at once.
constexpr std::array RELICS_FOR_THE_STRIP{10001, 10020, 10022, 10001, 10020, 10022, 10001, 10020};
/// How far a finger pulls a strip: a card and a half, so that it stops between two.
constexpr float STRIP_PULL = 350;
// The pull of 350 is made in ten moves of 35 with frames between them, as a finger would make it.
constexpr int PULL_STEPS = 10;

// Climbs to the root and joins the names on the way back, as in `Root/Panel/Label`. The path tells
// failures apart and also serves as the key of `_triedLabels`.
std::string PathOf(const Transform& widget) {
    return widget.Parent() ? Format("{0}/{1}", PathOf(*widget.Parent()), widget.Name()) : widget.Name();
}

/// Words that every language shows as they stand: the game's name, the "Max" that the power bar writes before its
/// size, and HP, which Japanese players read as a word of their own.
const std::set<std::string, std::less<>> KEPT_WORDS{"Hexmarch", "Max", "HP"};
/// The languages on the settings screen, each named in its own words.
const std::set<std::string, std::less<>> LANGUAGE_NAMES{"English",  "Deutsch",   "Español",    "Français", "Indonesia",
                                                        "Italiano", "Português", "Tiếng Việt", "Türkçe"};
/// Texts of the table that are spelled alike in English and in some other languages: the hero's name, and words such as
/// "Tempo", "Tank", "Poison" or "Normal" that those languages share.
const std::set<std::string, std::less<>> KEPT_TEXTS{"attribute_tempo",
                                                    "damage_Frost",
                                                    "damage_Poison",
                                                    "group_101",
                                                    "group_103",
                                                    "group_104",
                                                    "group_monster",
                                                    "relic_cactus",
                                                    "role_Berserker",
                                                    "role_Rusty",
                                                    "skill_name_blizzard",
                                                    "skill_name_meteor",
                                                    "skill_name_momentum",
                                                    "skill_name_rage",
                                                    "skill_name_ricochet",
                                                    "skill_name_uppercut",
                                                    "ui_damtype_frost",
                                                    "ui_damtype_poison",
                                                    "ui_difficulty_elite",
                                                    "ui_difficulty_normal",
                                                    "ui_hud_boss",
                                                    "ui_label_copies",
                                                    "ui_label_item_sub_type_medicament_single",
                                                    "ui_label_title_partner",
                                                    "weather_type_name_4"};

// Decides whether `FaultOf` may look for single Latin words. A language missing from the list
// counts as Latin, so a new one with another script has to be added here, or leftover English
// words inside its longer texts go unnoticed.
bool IsWrittenInLatinLetters(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese:
        case LanguageType::ChineseTraditional:
        case LanguageType::Arabic:
        case LanguageType::Japanese:
        case LanguageType::Korean:
        case LanguageType::Russian:
        case LanguageType::Thai: return false;
        default: return true;
    }
}

/// The English texts that the language says in words of its own.
std::set<std::string, std::less<>> EnglishOnlyTexts(LanguageType language) {
    std::set<std::string, std::less<>> texts;
    for (LanguageTemplate& row : LanguageTemplateManager::Instance().Rows()) {
        const std::string& english = row.Column(LanguageType::English);
        // Rows that are spelled alike in both languages prove nothing and are passed over. One row
        // that translates a text is enough to list it, even if another row with the same English
        // keeps it.
        if (!english.empty() && row.Column(language) != english) texts.insert(english);
    }
    return texts;
}

/// In Arabic a number is read before its percent sign, which therefore stands on its left, wherever the number is.
bool PutsPercentOnTheRight(const Text& label) {
    // Decoded to whole characters, because the glyphs refer to their character by its index in the
    // text, not by its byte.
    const std::u32string characters = DecodeUtf8(label.PlainText());
    const auto isArabicLetter = [](char32_t code) { return code >= U'\u0620' && code <= U'\u064A'; };
    // A label such as "50%" alone holds no Arabic letter and is not judged.
    if (std::ranges::none_of(characters, isArabicLetter)) return false;
    // Characters without a glyph keep 0. Just the places of digits and percent signs are compared
    // below.
    std::vector<float> left(characters.size(), 0);
    for (const PlacedGlyph& placed : label.Layout().glyphs) left.at(placed.glyph.character) = placed.cell.x;
    for (size_t i = 1; i < characters.size(); ++i) {
        // Looks at pairs in reading order: in "50%" the sign follows the 0. If it is also drawn
        // further right than that 0, the number was laid out the wrong way for Arabic.
        const bool follows = characters[i] == U'%' && characters[i - 1] >= U'0' && characters[i - 1] <= U'9';
        if (follows && left[i] > left[i - 1]) return true;
    }
    return false;
}

/// Empty for a label that can be read in the language.
std::string FaultOf(const Text& label, LanguageType language) {
    // The first half finds keys such as `ui_toast` by a letter, an underscore and another word
    // character; the second finds placeholders such as `{name}` or `{0}` that were not filled.
    static const std::regex KEY_OR_PLACEHOLDER(R"([A-Za-z]_\w|\{\w+\})");
    // Two letters at least, so that a lone letter, such as the x of a multiplier, is no word.
    static const std::regex LATIN_WORD(R"([A-Za-z]{2,})");
    const std::string shown = label.PlainText();
    // The checks for keys and for layout come first, since they hold for English and for the names
    // of languages too. Those two leave at the next return, before the search for English.
    if (std::regex_search(shown, KEY_OR_PLACEHOLDER)) return "shows a key or a placeholder";
    if (std::string fault = LayoutFaultOf(label); !fault.empty()) return fault;
    if (language == LanguageType::English || LANGUAGE_NAMES.contains(shown)) return "";

    // Kept between calls, because building a set walks the whole language table and this function
    // runs for every label read.
    static std::map<LanguageType, std::set<std::string, std::less<>>> englishOnly;
    if (!englishOnly.contains(language)) englishOnly[language] = EnglishOnlyTexts(language);
    // Compares the whole label. English inside a longer text is found by the next step, and there
    // only for languages that are not written in Latin letters.
    if (englishOnly[language].contains(shown)) return "shows English";
    if (!IsWrittenInLatinLetters(language)) {
        // A default-made iterator marks the end. The iterators point into `shown`, which therefore
        // has to be a variable that outlives the loop.
        for (auto word = std::sregex_iterator(shown.begin(), shown.end(), LATIN_WORD); word != std::sregex_iterator();
             ++word) {
            if (!KEPT_WORDS.contains(word->str())) return Format("shows the English word {0}", word->str());
        }
    }
    if (language == LanguageType::Arabic && PutsPercentOnTheRight(label)) return "puts a percent sign after its number";
    return "";
}

/// Texts that take turns in the same label, such as the descriptions of all relics.
using TextFamily = std::set<std::string>;

// Collects the texts of one column, given as a pointer to the member that holds the key. Rows with
// an empty key are skipped, and equal texts merge in the set. `GetText` answers in the language in
// use, so that has to be set beforehand.
template <class Manager, class Column>
TextFamily TextsOf(Column column) {
    TextFamily texts;
    for (const auto& row : Manager::Instance().Rows()) {
        if (!(row.*column).empty()) texts.insert(LanguageTools::GetText(row.*column));
    }
    return texts;
}

// For texts that no config column leads to: "damage_" gathers `damage_Frost`, `damage_Poison` and
// the other rows whose ID starts that way.
TextFamily TextsWithPrefix(std::string_view prefix) {
    TextFamily texts;
    for (const LanguageTemplate& row : LanguageTemplateManager::Instance().Rows()) {
        if (row.Id.starts_with(prefix)) texts.insert(LanguageTools::GetText(row.Id));
    }
    return texts;
}

// Takes the method that makes the name, so the plain and the formatted form share this loop. Roles
// that are not partners are left out.
TextFamily PartnerNames(std::string (RoleTemplateExt::*name)() const) {
    TextFamily names;
    for (const RoleTemplateExt& role : RoleTemplateManager::Instance().Rows()) {
        if (role.RoleType() == RoleType::Partner) names.insert((role.*name)());
    }
    return names;
}

// Each entry is a family of its own, so that a label for names is not tried with descriptions. A
// text that a label can swap for others has to be in the same family as they are, or
// `TryOtherTexts` will not try them there.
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
            TextsWithPrefix("loading_tips_"),
            TextsWithPrefix("ui_toast_"),
            TextsWithPrefix("dialogue_")};
}

void ExpectGlyphsForAllTexts(LanguageType language) {
    // The font of the language in use, so `language` has to be the current one; the caller
    // restarts the game with it before this check.
    const Font& font = *LanguageTools::Instance().CurrentFont();
    for (LanguageTemplate& text : LanguageTemplateManager::Instance().Rows()) {
        // A line break draws nothing and needs no glyph. An empty text passes, as it has no
        // character that could fail.
        const auto hasGlyph = [&](char32_t code) { return code == U'\n' || font.FaceFor(code) != nullptr; };
        EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(text.Column(language)), hasGlyph)) << text.Id;
    }
}

std::vector<LanguageType> AllLanguages() {
    std::vector<LanguageType> languages;
    // Starts at 1, which leaves out the value 0, and stops before `END`. It relies on the values
    // having no gaps; a language added before `END` is then tested without a change here.
    for (int value = 1; value < static_cast<int>(LanguageType::END); ++value)
        languages.push_back(static_cast<LanguageType>(value));
    return languages;
}

/// A language, and the window that shows it.
struct Reading {
    LanguageType language;
    // The usual window, taken when a reading is made from a language alone, as in `{language}`.
    Int2 window{540, 1080};
};

// GoogleTest finds this by its name and the argument's type and uses it in its messages, so it has
// to stay in the namespace of `Reading`.
void PrintTo(const Reading& reading, std::ostream* out) {
    *out << EnumName(reading.language) << " " << reading.window.x << "x" << reading.window.y;
}

/// Every language in the usual window, and the three scripts that differ most in windows of other shapes.
std::vector<Reading> Readings() {
    std::vector<Reading> readings;
    for (const LanguageType language : AllLanguages()) readings.push_back({language});
    // One wide and one narrow, tall window, for three languages each: six readings on top of one
    // per language.
    for (const Int2& window : {Int2(1280, 720), Int2(600, 1400)}) {
        for (const LanguageType language : {LanguageType::English, LanguageType::Japanese, LanguageType::Arabic})
            readings.push_back({language, window});
    }
    return readings;
}

/// Opens the game's screens in one language and window, reads every label on them, and looks at how they are laid
/// out.
class LanguagesTest : public JourneyTest, public testing::WithParamInterface<Reading> {
protected:
    // The order counts: the base class starts the game in the window asked for, the language is
    // saved next, and the families come last because their texts are taken in that language.
    LanguagesTest() : JourneyTest({.size = GetParam().window}) {
        me().SaveLanguage(language());
        _families = TextFamilies();
    }

    static LanguageType language() { return GetParam().language; }

    static UIManager& ui() { return UIManager::Instance(); }

    // Lets the screen settle, checks the labels as they are, and then tries other texts in them.
    // Failures do not stop it, so one run lists all faults of a screen. `TryOtherTexts` puts each
    // label's own text back, which matters because `ScreenFaults` looks at the whole screen
    // afterwards.
    void ReadScreen(float settleSeconds = SETTLE_SECONDS) {
        game.RunFrames();
        game.Wait(settleSeconds);
        for (const Ref<RectTransform>& widget : VisibleWidgets()) {
            const Ref<Text> label = widget->GetObject().GetComponent<Text>();
            if (!label) continue;
            EXPECT_EQ(FaultOf(*label, language()), "") << PathOf(*widget) << ": " << label->PlainText();
            TryOtherTexts(*label);
        }
        for (const std::string& fault : ScreenFaults()) ADD_FAILURE() << fault;
    }

    /// A wide screen's bag is a panel over the lineup. A tap on its button may first hide a relic's details, and then
    /// closes it.
    void CloseBag() {
        // Does nothing if the bag is closed already, and gives up after three taps so that a bag
        // that will not close cannot hang the test.
        for (int tap = 0; tap < 3 && !FindWidgets("BackpackView/Bag").empty(); ++tap) {
            game.Tap("btnBag");
            game.Wait(0.5f);
        }
        // Ends just this method when it fails; the calling test goes on.
        ASSERT_TRUE(FindWidgets("BackpackView/Bag").empty()) << "the bag stays open";
    }

    /// Pulls a strip by a card and a half and lets go, then reads the screen once it has come to rest; then throws it
    /// and reads it again.
    void ScrollStrip(std::string_view strip) {
        const Rect view = FindWidgets(strip).at(0)->ScreenRect();
        // Begins a quarter of the width from the right edge, at half the height, which leaves room
        // to pull to the left.
        const Vec2 from(view.Max().x - view.width / 4, view.Center().y);
        game.Press(from);
        for (int step = 1; step <= PULL_STEPS; ++step) {
            game.Move(from - Vec2(STRIP_PULL * step / PULL_STEPS, 0));
            game.RunFrames();
        }
        game.Wait(0.5f);  // a finger held still throws nothing
        game.Release();
        // A second is enough for the strip to settle on a card after the release. The throw below
        // runs on for longer and gets three.
        ReadScreen(1);
        game.Drag(from, from - Vec2(STRIP_PULL / 2, 0), 0.4f);
        ReadScreen(3);
    }

    // Creates the view, reads it and closes it again. `location` needs to be given only where one
    // class has several prefabs, as the shops do.
    template <class View>
    void Visit(ViewData data = {}, std::string_view location = View::LOCATION) {
        const Ref<View> view = ui().CreateAndShowPanelSync<View>(location, std::move(data), nullptr);
        game.WaitForView(TypeName(typeid(View)));
        ReadScreen();
        view->Close();
        // The reference turns false once the view is destroyed. Without this wait its labels could
        // still be visible when the next screen is read.
        game.WaitUntil("the view to close", [&] { return !view; });
    }

    /// The evolution's show, once the new form stands there with its name.
    void WatchEvolution(int64_t cardId) {
        // Started without waiting for its result. The callback does nothing, but stands ready for
        // the view to call.
        ui().CreateAndShowPanelAsync<PopupEvolutionView>(PopupEvolutionView::DataView{
            .fromConfigId = APPRENTICE, .evolutionToConfigId = EMBER_OWL, .id = cardId, .onEvolutionAction = [] {}});
        game.WaitForView("PopupEvolutionView");
        ReadScreen(EVOLUTION_SECONDS);
        // The show may have ended by itself during the reading, so the tap is made only if it is
        // still there. It lands at half the width and 70 percent of the height: 270, 756 on a
        // screen of 540 by 1080.
        if (!FindWidgets("PopupEvolutionView").empty()) game.Tap(Vec2(VirtualScreen::Size()) * Vec2(0.5f, 0.7f));
        game.WaitUntil("the evolution to end", [] { return FindWidgets("PopupEvolutionView").empty(); });
    }

    // The shops share one view class and differ in their prefab, so the location is put together
    // from `name`.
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
            // The order of the two conditions matters. The path is noted only when the family
            // contains the shown text; the other way round, the first family would use the path up
            // without trying anything. So a label is tried with one family per test, even if its
            // text is in two or it is read on several screens.
            if (!family.contains(shown) || !_triedLabels.insert(path).second) continue;
            for (const std::string& text : family) {
                label.SetText(text);
                layout::RebuildMarked();  // a label that fits its text takes the new size
                EXPECT_EQ(LayoutFaultOf(label), "") << path << " with: " << text;
            }
            label.SetText(shown);
            // Laid out again with its own text, so that the checks that follow see the screen as
            // the game shows it.
            layout::RebuildMarked();
        }
    }

    // Filled once in the constructor, in the language of the run.
    std::vector<TextFamily> _families;
    std::set<std::string> _triedLabels;
};

TEST_P(LanguagesTest, TheHomeScreensCanBeRead) {
    // Sets a difficulty above the first and saves it, so that after the restart and the login the
    // details of the difficulty come up and can be read.
    me().GetCurStage()->SetUnlockDifficulty(StageDifficulty::Hell);
    me().GetCurStage()->SetCurrentDifficulty(StageDifficulty::Hell);
    me().Save();
    game.Restart();
    game.WaitForView("GameLogin");
    ExpectGlyphsForAllTexts(language());
    ReadScreen();
    game.Tap("btnEnter");
    game.WaitForView("AlertDialogView");
    ReadScreen();
    // Turns down the offer to continue the journey; the difficulty's details lie behind it.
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
    // One view takes all lines in turn, each as a dialogue and as floating text at once. They are
    // read without a settling wait, which would add up over so many lines.
    for (const std::string& line : TextsWithPrefix("tutorial_dialogue_")) {
        tutorial->ShowDialog(line, {0, 0}, TutorialView::DialogAlign::Center);
        tutorial->ShowFloatText(line);
        ReadScreen(0);
    }
    tutorial->Close();

    // Stands last, as nothing here takes the loading screen away again.
    ui().ShowLoading();
    game.WaitForView("LoadingView");
    ReadScreen();
}

TEST_P(LanguagesTest, TheScreensBetweenFightsCanBeRead) {
    OpenLineup();
    me().AddItem(&ItemTemplateManager::Instance().Require(RELIC), 1);
    // In a wide window the relics are in the bag, which has to be open before one can be tapped.
    // It is closed again below, because it would cover the lineup for the screens that follow.
    if (Utils::IsLandscape()) game.Tap("btnBag");
    game.Tap("RelicContent/ListItemView[0]");
    ReadScreen();
    if (Utils::IsLandscape()) CloseBag();
    const CardPtr card = Card(MELEE);
    // The details take the card through the view model of its cell in the lineup, here one without
    // the optional first part.
    const auto cell = std::make_shared<ListHeroViewFormation::ViewModel>(nullptr, card);
    Visit<PopupHeroCardDetailsView>(PopupHeroCardDetailsView::ViewModel(nullptr, cell));
    Visit<PopupHeroCardEvolutionView>(PopupHeroCardEvolutionView::ViewModel(nullptr, card->id, card->configId));
    Visit<PopupSuperEvolutionView>(PopupSuperEvolutionView::Result{0, card->id, card->configId});
    WatchEvolution(card->id);
    // Shown through the toast itself, because no popup has to be opened for it.
    ui().ShowToast(LanguageTools::GetText("ui_toast_lineup_max_range"));
    game.WaitForView("TipToastView");
    ReadScreen();
    // A bubble over the middle of the lineup, as the strangers of the encounters speak them.
    ui().ShowOneDialogByKey("dialogue_1_1_1", FindWidgets("FormationView/cardPackView").at(0), true, true, true);
    game.WaitForView("DialogView");
    ReadScreen();
    Visit<PopupMyTeamView>();
    Visit<PopupRescuePartnerView>(PopupRescuePartnerView::ViewModel(nullptr, RESCUE_HEALTH));
    Visit<PopupReviveView>();
    Visit<WeatherDescView>();

    Visit<PopupDropView>(PopupDropView::ViewModel{nullptr, {{RELIC, 1, 1, ItemType::PackageRelics}}, true});
    Visit<PopupRewardView>(PopupRewardView::ViewModel{nullptr, {RELIC}, 10});

    // Three shops with the same view but their own prefab, goods and greeting, each of which may
    // break a line differently.
    VisitShop("EventMerchant", MERCHANT_GOODS, "merchant_greets");
    VisitShop("EventWitch", WITCH_GOODS, "witch_greets");
    VisitShop("EventRecruit", RECRUITS, "recruiter_greets");
    Visit<EventRestView>(GiftEventModel{nullptr, nullptr, BONFIRE, LanguageTools::GetText("camper_greets")});
    Visit<EventExploreView>(GiftEventModel{nullptr, nullptr, QUESTIONS, LanguageTools::GetText("explorer_greets")});

    // The way a player goes on from the lineup. It comes last because it leaves the lineup for the
    // encounter.
    game.Tap("FormationView/btnShop");
    game.WaitForView("EventMeetView");
    ReadScreen();
}

TEST_P(LanguagesTest, TheStripsOfTheLineupComeToRestWithWholeItems) {
    // Added before the lineup opens, so that the strips are built with all the cards and relics.
    for (const int role : RECRUITS_FOR_THE_STRIP)
        me().AddCardItem(&RoleTemplateManager::Instance().Require(role), 1, false);
    for (const int relic : RELICS_FOR_THE_STRIP) me().AddItem(&ItemTemplateManager::Instance().Require(relic), 1);
    // A late day's camp, whose strips hold more than they show.
    OpenLineup(6);
    ReadScreen(1);
    // Reads this strip at rest after a slow pull and after a throw. An item cut off at the strip's
    // edge would show up in the screen's faults.
    ScrollStrip("listHeroCardsView");
    if (Utils::IsLandscape()) {
        // A wide screen keeps the relics in the bag, which its button opens, instead of in a strip.
        game.Tap("btnBag");
        ReadScreen(1);
    } else {
        ScrollStrip("listRemainsView");
    }
}

TEST_P(LanguagesTest, TheScreensOfAFightAndTheDayMapCanBeRead) {
    StartFight();
    ReadScreen();
    Visit<SuspendView>(SuspendView::ViewModel(World::Default(), [](int) {}));
    Visit<PopupVolumeSettingView>();
    Visit<BattleReportView>(0);

    // In two steps, since the bar takes the first experience for that of earlier days.
    World::Default().Singleton<DropSystem::Singleton>().AddExp(1);
    game.RunFrames(3);
    // Adds as much as the next level needs, read after the first point was taken in, so the level
    // is sure to be reached.
    World::Default().Singleton<DropSystem::Singleton>().AddExp(DropSystem::playerExp->nextLevelExp);
    game.WaitForView("LevelupView");
    ReadScreen();
    // Picks a card, since the choice has to be made before the view goes away.
    game.Tap("Card1");
    game.WaitUntil("the choice to close", [] { return FindWidgets("LevelupView").empty(); });

    // Clears the fight first, so that it does not run on behind the settlement. Victory and defeat
    // are both read, as their texts differ.
    scene().CleanEcs();
    Visit<SettlementView>(SettlementData{.isWin = true, .coin = 120, .surviveDays = 15, .curDiff = 2, .curStage = 101});
    Visit<SettlementView>(
        SettlementData{.isWin = false, .coin = 120, .surviveDays = 12, .curDiff = 2, .curStage = 101});

    // Views left from the fight would otherwise still be visible when the day map is read.
    ui().CloseAll();
    SceneLoader::Instance().LoadNewScene("DayMap");
    game.WaitForView("EventStageView");
    ReadScreen();
}

using TranslationsTest = JourneyTest;

TEST_F(TranslationsTest, NoTextIsLeftInEnglish) {
    // Finds two letters in a row that stand before the first brace or after a closing one. "Level
    // {0}" is checked, while "{name}" alone or "{0}%" holds nothing to translate and is passed
    // over.
    static const std::regex WORD_OUTSIDE_BRACES(R"((^|\})[^{]*[A-Za-z]{2})");
    for (LanguageTemplate& row : LanguageTemplateManager::Instance().Rows()) {
        const std::string& english = row.Column(LanguageType::English);
        if (KEPT_TEXTS.contains(row.Id) || !std::regex_search(english, WORD_OUTSIDE_BRACES)) continue;
        for (const LanguageType language : AllLanguages()) {
            if (language != LanguageType::English) {
                // Compares the table's columns directly, so it also covers texts that no screen in
                // these tests shows.
                EXPECT_NE(row.Column(language), english) << row.Id << " in " << EnumName(language);
            }
        }
    }
}

using HanFormsTest = JourneyTest;

// Both kinds of Chinese and Japanese share one code point for this character but write it
// differently. The label's text stays the same and the font follows the language, so three
// different glyphs must come out.
TEST_F(HanFormsTest, ChineseInBothScriptsAndJapaneseEachDrawTheirOwnForms) {
    const Ref<Text> label = CreateRect("Label", UIManager::Instance().UIRoot())->GetObject().AddComponent<Text>();
    label->SetText("骨");
    std::set<uint32_t> forms;
    for (const LanguageType language :
         {LanguageType::Chinese, LanguageType::ChineseTraditional, LanguageType::Japanese}) {
        me().SaveLanguage(language);
        // The label was made by hand before the language changed, so it has to be given the new
        // font explicitly.
        label->SetFont(LanguageTools::Instance().CurrentFont());
        // A set keeps equal glyphs once; two languages that drew the same form would leave fewer
        // than three.
        forms.insert(label->Layout().glyphs.at(0).glyph.index);
    }
    EXPECT_EQ(forms.size(), 3u);
}

// Names each run after its language and adds the window if it is not the usual one, as in
// `Arabic_1280x720`. GoogleTest wants the names unique, and without the addition the readings in
// other windows would repeat those of the usual one.
INSTANTIATE_TEST_SUITE_P(All, LanguagesTest, testing::ValuesIn(Readings()), [](const auto& test) {
    const Reading& reading = test.param;
    std::string name(EnumName(reading.language));
    if (reading.window != Int2(540, 1080)) name += Format("_{0}x{1}", reading.window.x, reading.window.y);
    return name;
});

}  // namespace
}  // namespace hx
