/*
 * Drives the formation editor through its buttons, keys, drags and wheel, and checks both its data
 * in memory and the files it saves. The fixture opens the editor's scene and points the editor at
 * a folder under the test platform's data folder. The tests then work through the editor's
 * singleton, whose current selection decides which layout the commands and the monsters helper act
 * on.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "packer/yaml/yaml_reader.h"
#include "support/game_test.h"
#include "tools/editor/formation_edit_main.h"
#include "tools/editor/formation_edit_map.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

class FormationEditor : public GameTest {
protected:
    FormationEditor() : GameTest({.developer = true, .firstScene = "FormationEditor"}) {
        game.Reach("NewSet");
        editor().sources.folder = folder;
    }

    static FormationEditMain& editor() { return FormationEditMain::Instance(); }
    // Reads through the current selection, so a layout must be chosen, and the same call gives
    // another list once CopyLayout has changed the selection.
    static auto& monsters() { return editor().selectedItemInfo->monsterPoses; }
    // The second ground coordinate is the world's z: {2, 4} stands for the world point (2, 0, 4).
    static Vec2 OnScreen(Vec2 ground) { return Camera::Main()->WorldToScreenPoint({ground.x, 0, ground.y}); }

    void Name(const std::string& button, const std::string& name) {
        Play("tap " + button + "\ntap inputField\ntype " + name + "\ntap OK");
    }

    // Initialised from a member of the base class, and therefore ready when the constructor's body
    // uses it.
    const fs::path folder = game.GetPlatform().DataFolder() / "formations";
};

TEST_F(FormationEditor, PlacesMovesCopiesAndDeletesMonstersAndSavesWhatABuildCanPack) {
    Name("NewSet", "ambush");
    // Selects the last set, which is the one just added.
    editor().OnStageCellClick(static_cast<int>(editor().stageDatas.size()) - 1);
    // A colon and a quote mean something in YAML, so this name shows whether saving escapes what
    // it writes.
    Name("NewLayout", "a:\"b");
    Play("key G\ntap MonsterList/Row[0]\nkey G");
    game.Drag(OnScreen({-3, 0}), OnScreen({2, 4}));
    Play("key C\ntap 700 1080\nkey V");
    ASSERT_EQ(monsters().size(), 2);
    EXPECT_NEAR(Distance(monsters()[0]->pos, {2, 4}), 0, 0.01f);
    Play("expect-text Summary 总数量:2");

    // Holds on to the first layout, because the copy becomes the selected one and is what the
    // later drags change.
    const auto original = editor().selectedItemInfo;
    Name("CopyLayout", "2");
    const float secondY = monsters()[1]->pos.y;
    // The first drag frames both monsters in a box. The second takes hold of the one at (2, 4) and
    // moves it up by 2, and the other must rise by 2 with it.
    game.Drag(OnScreen({-2, -3}), OnScreen({6, 7}));
    game.Drag(OnScreen({2, 4}), OnScreen({2, 6}));
    game.RunFrames();
    EXPECT_NEAR(monsters()[1]->pos.y, secondY + 2, 0.01f) << "the whole selection moves";
    EXPECT_NEAR(original->monsterPoses[0]->pos.y, 4, 0.01f) << "a copy is independent";

    // The first X goes into the text field, and Return ends the typing. Only the X after that
    // reaches the editor as a command and deletes.
    Play("tap myZoneW\nkey X\nkey Return");
    EXPECT_EQ(monsters().size(), 2) << "a key that is typed is no command";
    Play("key X");
    EXPECT_EQ(monsters().size(), 1);
    Play("expect-text saveWarning Unsaved\nkey F\nwait-gone saveWarning");

    const DataNode saved = ParseYaml(ReadFile(folder / "ambush.yaml"), "ambush");
    const auto& layouts = saved.Require("itemInfos").Items();
    EXPECT_EQ(layouts.at(0).Require("itemInfoName").AsText(), "a:\"b");
    // The first layout still has its monster at (2, 4), although the one in the copy was dragged
    // on to (2, 6).
    EXPECT_EQ(layouts.at(0).Require("monsterPoses").Items().at(0).Require("pos").AsVec2(), Vec2(2, 4));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "untouched sets are not rewritten";
}

TEST_F(FormationEditor, NamesAreFilesAndAFailedSaveKeepsTheWarning) {
    for (const char* name : {"", " ", "../up", "a/b", "tutorial"}) EXPECT_FALSE(editor().AddData(name)) << name;

    ASSERT_TRUE(editor().AddData("old"));
    // The new set is the last one, and renaming it must leave no file under the old name.
    ASSERT_TRUE(editor().RenameData(*editor().stageDatas.back(), "new"));
    EXPECT_FALSE(fs::exists(folder / "old.yaml"));

    editor().sources.folder = folder / "new.yaml";  // a file, where no folder can be made
    editor().AddData("lost");
    EXPECT_EQ(log.TakeErrors("saving the formations"), 1);
    // The mark for unsaved work has to outlive the failed save, or the loss would go unnoticed.
    EXPECT_TRUE(editor().isSaveRequire);
}

TEST_F(FormationEditor, CommandsWithNothingChosenDoNothingAndTheZoomStopsShortOfZero) {
    const size_t sets = editor().stageDatas.size();
    Play("tap RenameSet\ntap RenameLayout\ntap DeleteLayout\ntap DeleteSet\nkey X\nkey V\nwait 0.2");
    EXPECT_TRUE(FindWidgets("inputField").empty()) << "no rename panel without a set";
    Play("tap NewLayout\ntap OK\ntap CopyLayout\ntap OK");
    EXPECT_EQ(editor().stageDatas.size(), sets);
    EXPECT_FALSE(editor().selectedItemInfo);

    // The wheel zooms only over the map, not over a list.
    Play("tap stageTableView/Row[0]\nmove 0 540 700");
    // A large turn inwards could carry the size past zero in one step. One notch back and another
    // large turn try the limit again from close by.
    for (const int notches : {40, -1, 40}) {
        Play("wheel " + std::to_string(notches) + "\nwait 0.1");
        EXPECT_GT(Camera::Main()->orthographicSize, 0.5f) << notches;
    }
    const float closest = Camera::Main()->orthographicSize;
    Play("key E 3\nkey Q 0.5");
    EXPECT_GT(Camera::Main()->orthographicSize, closest) << "the view can still widen";
}

}  // namespace
}  // namespace hx
