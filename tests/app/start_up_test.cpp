#include "app/audio/audio_player_manager.h"
#include "app/base/game_define.h"
#include "app/host/stand_in_host.h"
#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "app/start/launcher.h"
#include "config/constant_template.h"
#include "config/language_template.h"
#include "engine/assets/package.h"
#include "engine/assets/scene_asset.h"
#include "engine/core/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "packer/yaml/yaml_reader.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/game_login.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class StartUpTest : public GameTest {
protected:
    // The launcher is used without a check, so a loaded scene must contain one when this is asked.
    static bool IsStarted() { return SceneManager::Instance().FindComponent<Launcher>()->IsStarted(); }

    /// Presses the button at the first possible moment, and returns the names of the scenes that are then loaded.
    std::vector<std::string> Enter() {
        // Empty ones, because what these scenes do is no part of starting up.
        for (const char* scene : {GameDefine::SCENE_NAME_MAIN, GameDefine::SCENE_NAME_FOREST_ECS}) {
            Package::Default().Add(scene, SceneAsset::KIND, ParseYaml("{}", scene).Encode());
        }
        game.WaitUntil("the login panel", [] { return static_cast<bool>(UIManager::Instance().TryGet<GameLogin>()); });
        const Ref<GameLogin> login = UIManager::Instance().TryGet<GameLogin>();
        login->btnEnter->onClick.Raise();
        // Both conditions are needed: the loader can be idle before the load has begun, and the
        // panel's reference turns empty when the panel is gone.
        game.WaitUntil("the first scene", [&] { return !login && !SceneLoader::Instance().IsLoading(); });

        std::vector<std::string> names;
        // The order of the scenes is kept, and the tests rely on it: Boot comes before the scene
        // that was entered.
        for (const auto& scene : SceneManager::Instance().Scenes()) names.push_back(scene->Name());
        return names;
    }

    /// The parameters of every report of that name.
    std::vector<std::string> Reports(const std::string& eventName) const {
        std::vector<std::string> reports;
        for (const StandInHost::Call& call : game.GetHost().calls) {
            // Argument 1 of such a call is the name of the report and argument 2 its parameters as
            // JSON text. The reports come back in the order in which they were made.
            if (call.method == "reportEvent" && call.arguments[1] == eventName) reports.push_back(call.arguments[2]);
        }
        return reports;
    }
};

TEST_F(StartUpTest, ANewPlayerPaysForTheTutorialBattleAndAnyOtherGoesHome) {
    EXPECT_THAT(Enter(), ElementsAre("Boot", "101_Forest3d_ECS"));
    const int cost = StageManager::Instance().GetCurDayEnergy();
    // With a cost of 0 the next check would also hold for a player who paid nothing.
    EXPECT_GT(cost, 0);
    EXPECT_EQ(Me::Instance().Player->energy->Value(), ConstantTemplateManager::Template().PowerLimit - cost);
    EXPECT_TRUE(Me::Instance().Player->hasProgress);

    // The second choice of scene is thus made for a player who has progress but no battle data
    // left.
    Me::Instance().ClearAllBattleData();
    game.Restart();
    EXPECT_THAT(Enter(), ElementsAre("Boot", "Main"));
}

TEST_F(StartUpTest, TheHostHearsOfEachOpeningStartAndClose) {
    Enter();
    // The expected texts are built before the restart, because this reference belongs to the
    // player of the first run.
    const PlayerInfo& player = *Me::Instance().Player;
    const std::string login = Format(R"({{"id":"{0}"}})", player.id);
    // The text stops at totalGameTime, whose value depends on how long the run took, and is
    // therefore compared as a beginning. Doubled braces stand for single ones in the format.
    const std::string close =
        Format(R"({{"process":"Login","powerNum":{0},"coinNum":0,"totalGameTime":)", player.energy->Value());
    game.Restart();
    Enter();

    // The counter goes from 1 to 2 over the restart, so it is kept with the player, and both
    // starts fall on day 0.
    EXPECT_THAT(Reports("Open_App"), ElementsAre(R"({"times":1,"days":0})", R"({"times":2,"days":0})"));
    // The same text twice means that the player's id outlives the restart.
    EXPECT_THAT(Reports("login"), ElementsAre(login, login));
    EXPECT_THAT(Reports("Game_Start"), ElementsAre(R"({"times":1,"stageId":1,"difficultyUnlocked":0})",
                                                   R"({"times":2,"stageId":1,"difficultyUnlocked":0})"));
    // One report for two starts: the second run is still open when the reports are read.
    EXPECT_THAT(Reports("Close_App"), ElementsAre(StartsWith(close)));
}

TEST_F(StartUpTest, ALanguageWithoutAFontEntryAndTheSoundSwitchesSurviveARestart) {
    game.WaitUntil("start-up", IsStarted);
    // No call here saves the switch by itself, yet the restarted game must know it.
    Me::Instance().Player->isMusicOn = false;
    Me::Instance().SaveLanguage(LanguageType::Thai);
    game.Restart();
    game.WaitUntil("start-up", IsStarted);

    const LanguageTools& tools = LanguageTools::Instance();
    EXPECT_EQ(tools.LanguageType(), LanguageType::Thai);
    // A Thai letter needs a face that contains it, so this shows that the font in use really
    // serves the language.
    EXPECT_TRUE(tools.currentFontConfig->FontRunTime()->FaceFor(U'ก'));
    // This must be asked before the next line, whose lookup writes that very message.
    EXPECT_FALSE(log.Saw("Language Config not found"));
    // The addresses are compared: a language without an entry gets the English entry itself and
    // not a copy of it.
    EXPECT_EQ(&tools.fontConfig->GetLanguageConfig(static_cast<LanguageType>(40)), &tools.fontConfig->English);
    EXPECT_TRUE(log.Saw("Language Config not found: 40"));
    EXPECT_FALSE(AudioPlayerManager::Instance().IsMusicOn());
}

TEST_F(StartUpTest, EveryLanguageGreetsThePlayerInRealLettersAfterARestart) {
    // Runs from 1 up to the value before END, so the language with the number 0 is left out.
    for (int number = 1; number < static_cast<int>(LanguageType::END); ++number) {
        const auto language = static_cast<LanguageType>(number);
        SCOPED_TRACE(ToText(language));
        // The game must have reached its login before the language is saved. After the restart the
        // panel is awaited again, since its caption is what gets checked.
        game.WaitForView("GameLogin");
        Me::Instance().SaveLanguage(language);
        game.Restart();
        game.WaitForView("GameLogin");

        Text& caption = *UIManager::Instance().TryGet<GameLogin>()->btnEnter->GetComponentInChildren<Text>();
        EXPECT_EQ(caption.GetText(), LanguageTemplateManager::GetText("ui_login_enter", language));
        // Guards the check above, which would also pass if both sides fell back to the key of the
        // text.
        EXPECT_NE(caption.GetText(), "ui_login_enter");
        EXPECT_FALSE(caption.HasMissingGlyph());
    }
}

TEST_F(StartUpTest, ADamagedSaveStopsTheGameWithItsReasonAndStaysAsItWas) {
    game.WaitUntil("start-up", IsStarted);
    // The file is replaced after start-up, so that the next run is the first to read the damaged
    // content.
    WriteFileSafely(PlayerDataContext::DataPath(), "damaged");
    game.Restart();
    // Restart itself returns normally; the error comes out while the game runs its first frames.
    EXPECT_THAT([&] { game.Wait(2); }, ThrowsMessage<Error>(HasSubstr("Cannot load the save file")));

    EXPECT_EQ(log.TakeErrors("Cannot load the save file"), 1);
    EXPECT_THAT(game.GetPlatform().fatalErrors, ElementsAre(HasSubstr(PlayerDataContext::DataPath().string())));
    EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
    // Neither the failed load nor the stop may write over the file, so the player's data can still
    // be examined or restored.
    EXPECT_EQ(ReadFile(PlayerDataContext::DataPath()), "damaged");
}

}  // namespace
}  // namespace hx
