/*
 * Exercises the packer at two levels, all under the fixture's data folder. The first two tests
 * drive the pipeline in process through fresh contexts that share one cache folder, and read the
 * result back with the engine's own package reader. The last two run the built hexmarch-pack
 * program through the shell and judge it by exit code, captured report and files left behind.
 */
#include "packer/pipeline/packing.h"

#include <cstdlib>

#include "app/base/assets/bundle_mask.h"
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/source_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

class PackingTest : public EngineTest {
protected:
    PackContext NewRun() const { return {platform.dataFolder, platform.dataFolder / "cache"}; }

    fs::path output = platform.dataFolder / "package";
};

TEST_F(PackingTest, ASourceIsConvertedAgainOnlyWhenItChanges) {
    int conversions = 0;
    const auto convert = [&] { return std::vector<PackedAsset>{{"a", "Text", ToText(++conversions)}}; };
    // The counter shows whether the converter ran: the second "one" must still give "1", where a
    // new conversion would give "2"; "two" then makes the second conversion.
    for (const auto& [source, result] : {std::pair{"one", "1"}, {"one", "1"}, {"two", "2"}}) {
        EXPECT_EQ(NewRun().Cached({source}, convert).at(0).bytes, result);
    }
}

TEST_F(PackingTest, BundlesAreScrambledAndOldOnesGo) {
    for (const char* text : {"an old secret", "a new secret"}) {
        PackContext run = NewRun();
        run.Add({"note.txt", "Text", text}, "note");
        WritePackage(run, output);
    }
    // The manifest and one bundle; a bundle left over from the first run would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(output), {}), 2);

    Package package(output, [](const fs::path& file) {
        std::string bytes = ReadFile(file);
        EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("secret")));
        // XOR with the same mask undoes itself, so this restores the bytes, after the check above
        // has seen them as they lie on disk.
        for (char& byte : bytes) byte = static_cast<char>(byte ^ BUNDLE_MASK);
        return bytes;
    });
    EXPECT_EQ(package.Source("note.txt").bytes, "a new secret");
}

TEST_F(PackingTest, AMistakeStopsTheProgramWithItsPlaceAndLeavesThePackage) {
    WriteFileSafely(output / MANIFEST_FILE, "the last good one");
    WriteFileSafely(platform.dataFolder / "content/templates/Gate.yaml", "name: Gate\nBoxCollider: {hinge: 1}\n");
    // The program runs inside the data folder, so the relative output, the report and the content
    // path in the message all resolve there.
    const std::string command = Format("cd '{0}' && '{1}/hexmarch-pack' --output package >report 2>&1",
                                       platform.dataFolder.string(), platform.packageFolder.parent_path().string());

    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadFile(platform.dataFolder / "report"),
                testing::HasSubstr("content/templates/Gate.yaml:2: unknown field \"hinge\""));
    EXPECT_EQ(ReadFile(output / MANIFEST_FILE), "the last good one");
}

TEST_F(PackingTest, ContactSheetsShowTheShippedArtFiguresAndWidgets) {
    // The game's own widgets among the templates look up their fonts through its services.
    for (const char* subject : {"--art UI/Kit", "--skeletons Unit/Heroes", "--templates UI/Kit"}) {
        SCOPED_TRACE(subject);
        const fs::path sheet = platform.dataFolder / "sheet.png";
        // Without this, a sheet left by the previous subject would satisfy the existence check
        // below.
        fs::remove(sheet);
        const std::string command = Format(
            "'{0}/hexmarch-pack' --content '{1}/content' --cache '{1}/build/pack-cache' {2} --sheet '{3}' "
            ">'{4}/report' 2>&1",
            platform.packageFolder.parent_path().string(), SourceFolder().string(), subject, sheet.string(),
            platform.dataFolder.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(platform.dataFolder / "report");
        ASSERT_TRUE(fs::exists(sheet));
        EXPECT_THAT(ReadFile(platform.dataFolder / "report"), testing::Not(testing::HasSubstr("Error")));
    }
}

}  // namespace
}  // namespace hx
