#include <functional>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "engine/platform/program_folder.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One file of the shipped package, damaged in one way: the bundle that holds `location`, or the manifest itself.
struct DamagedFile {
    std::string name;
    std::string location;
    std::function<void(std::string&)> damage;
};

void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

void CutInHalf(std::string& bytes) { bytes.resize(bytes.size() / 2); }
void FlipABit(std::string& bytes) { bytes[bytes.size() / 3] ^= 8; }

/// What start-up needs, what the first screen draws with, and what the first fight spawns.
const std::vector<DamagedFile> CASES{
    {"CutFontStyles", "Assets/Package/Font/Styles/Default.asset", CutInHalf},
    {"FlippedFontStyles", "Assets/Package/Font/Styles/Default.asset", FlipABit},
    {"CutFonts", "Assets/Package/Font/Main.asset", CutInHalf},
    {"CutFontConfiguration", "Assets/Package/Font/FontConfig.asset", CutInHalf},
    {"CutTables", "Assets/Package/Configs/rolesConfig.bytes", CutInHalf},
    {"FlippedTables", "Assets/Package/Configs/rolesConfig.bytes", FlipABit},
    {"CutHeroBody", "Assets/Package/Unit/Heroes/Rusty/Rusty.prefab", CutInHalf},
    {"FlippedHeroSkeleton", "Assets/Package/Unit/Heroes/Rusty.skeleton", FlipABit},
    {"CutManifest", "", CutInHalf},
    {"FlippedManifest", "", FlipABit},
};

/// The shipped package in a folder of its own, where every file but the damaged one links to the original.
class DamagedPackageTest : public GameTest, public testing::WithParamInterface<DamagedFile> {
protected:
    std::filesystem::path DamagedCopy() {
        const std::filesystem::path shipped = PackageBesideProgram();
        const std::filesystem::path copy = game.GetPlatform().dataFolder / "package";
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
        }
        const std::string damaged = DamagedFileName(shipped);
        std::string bytes = ReadFile(shipped / damaged);
        GetParam().damage(bytes);
        std::filesystem::remove(copy / damaged);
        WriteFileSafely(copy / damaged, bytes);
        return copy;
    }

    static std::string DamagedFileName(const std::filesystem::path& shipped) {
        if (GetParam().location.empty()) return std::string(MANIFEST_FILE);
        for (const Manifest::Bundle& bundle : Manifest::Decode(ReadFile(shipped / MANIFEST_FILE)).bundles) {
            for (const Manifest::Entry& entry : bundle.entries) {
                if (entry.location == GetParam().location) return bundle.file;
            }
        }
        throw Error("The package has no {0}", GetParam().location);
    }
};

TEST_P(DamagedPackageTest, StopsTheGameWithTheDamagedFilesName) {
    game.GetPlatform().packageFolder = DamagedCopy();
    if (GetParam().location.empty()) {
        EXPECT_THAT([&] { game.Restart(); }, ThrowsError("manifest"));
        return;
    }
    game.Restart();
    EXPECT_THAT([&] { Play("autoplay tutorial\nautoplay fight"); }, ThrowsError("The game's content is damaged"));
    EXPECT_GE(log.TakeErrors(""), 1);
    EXPECT_THAT(game.GetPlatform().fatalErrors, ElementsAre(HasSubstr(".bundle is damaged")));
    EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
}

INSTANTIATE_TEST_SUITE_P(Packages, DamagedPackageTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

}  // namespace
}  // namespace hx
