/*
 * Starts the game on copies of the shipped package with one part damaged, and checks that it stops
 * with a message about that part. A DamagedFile says what to damage, how, at which level and which
 * message to expect. DamagedFiles turns it into the changed files, DamagedCopy lays them out in a
 * folder, and the test points the game there and restarts it. The cases of missing tables run
 * through a second test as well, which makes sure that the player's save is neither blamed nor
 * changed.
 */
#include <functional>
#include <map>

#include "app/base/assets/bundle_mask.h"
#include "engine/assets/bundle.h"
#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/platform/program_folder.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace hx {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Where the damage lies: in the file of the bundle that holds `location`, in that asset alone (the bundle made again
/// with checksums that match, as a faulty build would), or in the manifest's entry for it, which names another place.
enum class Where { BundleFile, Asset, Entry };

/// One part of the shipped package, damaged in one way; the manifest itself when there is no location. `told` is what
/// the message that stops the game says.
struct DamagedFile {
    // Also becomes the last part of the test's name, so it must be unique within its list and hold
    // only characters that GoogleTest accepts there.
    std::string name;
    std::string location;
    // Changes its argument in place: the bytes of a bundle, an asset or the manifest, or, for
    // Where::Entry, the location text.
    std::function<void(std::string&)> damage;
    Where where = Where::BundleFile;
    // Not used for a damaged manifest, where the test looks for the word "manifest" instead.
    std::string told = ".bundle is damaged";
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the bytes of
// the struct.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

void CutInHalf(std::string& bytes) { bytes.resize(bytes.size() / 2); }
// Of 300 bytes, number 100 gets one bit changed. The length stays the same, so a check of the size
// would not notice.
void FlipABit(std::string& bytes) { bytes[bytes.size() / 3] ^= 8; }
// Shorter content is left as it is, since resizing to 100 would pad it with zeros.
void CutTo100Bytes(std::string& bytes) { bytes.resize(std::min<size_t>(bytes.size(), 100)); }
// The bundle still holds the asset, but a search for the old location no longer finds it.
void Rename(std::string& location) { location += ".old"; }

// XOR with the same mask undoes itself, so this both unmasks and masks a bundle.
void Scramble(std::string& bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ BUNDLE_MASK);
}

// Must stand before the lists below, which use it while they are being initialised; within one
// source file that happens in order of definition.
const std::string TABLES = "Assets/Package/Configs/";

/// What start-up needs, what the first screen draws with, and what the first fight spawns.
const std::vector<DamagedFile> CASES{
    {"CutFontStyles", "Assets/Package/Font/Styles/Default.asset", CutInHalf},
    {"FlippedFontStyles", "Assets/Package/Font/Styles/Default.asset", FlipABit},
    {"CutFonts", "Assets/Package/Font/Main.asset", CutInHalf},
    {"CutFontConfiguration", "Assets/Package/Font/FontConfig.asset", CutInHalf},
    {"CutTables", TABLES + "rolesConfig.bytes", CutInHalf},
    {"FlippedTables", TABLES + "rolesConfig.bytes", FlipABit},
    {"CutHeroBody", "Assets/Package/Unit/Heroes/Rusty/Rusty.prefab", CutInHalf},
    {"FlippedHeroSkeleton", "Assets/Package/Unit/Heroes/Rusty.skeleton", FlipABit},
    {"CutManifest", "", CutInHalf},
    {"FlippedManifest", "", FlipABit},
    {"LatinFaceOf100Bytes", "Assets/Package/Font/Faces/Latin.face", CutTo100Bytes, Where::Asset,
     "Latin.face in the package"},
    {"HalfTheLatinFace", "Assets/Package/Font/Faces/Latin.face", CutInHalf, Where::Asset, "Latin.face in the package"},
    {"HalfAHeroSkeleton", "Assets/Package/Unit/Heroes/Rusty.skeleton", CutInHalf, Where::Asset,
     "Rusty.skeleton in the package"},
    {"HalfTheConstants", TABLES + "constantConfig.bytes", CutInHalf, Where::Asset, "cannot be read"},
    {"HalfTheRoles", TABLES + "rolesConfig.bytes", CutInHalf, Where::Asset, "cannot be read"},
    {"NoCutScene", "Assets/Package/UI/Common/CutScene.prefab", Rename, Where::Entry,
     "lacks Assets/Package/UI/Common/CutScene.prefab"},
    {"NoHeroSkeleton", "Assets/Package/Unit/Heroes/Rusty.skeleton", Rename, Where::Entry,
     "there is no Skeleton \"Unit/Heroes/Rusty\""},
};

// Kept apart from CASES because two tests run these. The bundles stay whole and just the manifest
// changes, so what fails is the lookup of the table and not a checksum.
const std::vector<DamagedFile> MISSING_TABLES{
    {"NoConstants", TABLES + "constantConfig.bytes", Rename, Where::Entry, "lacks the table " + TABLES},
    {"NoBattleItems", TABLES + "battleItemsConfig.bytes", Rename, Where::Entry, "lacks the table " + TABLES},
    {"NoLanguages", TABLES + "languagesConfig.bytes", Rename, Where::Entry, "lacks the table " + TABLES},
    {"NoStageEvents", TABLES + "stageEventsConfig.bytes", Rename, Where::Entry, "lacks the table " + TABLES},
    {"NoTableList", TABLES + "_configList.txt", Rename, Where::Entry, "lacks the list of tables"},
};

/// The shipped package in a folder of its own, where every file but the damaged ones links to the original.
class DamagedPackageTest : public GameTest, public testing::WithParamInterface<DamagedFile> {
protected:
    std::filesystem::path DamagedCopy() {
        const std::filesystem::path shipped = PackageBesideProgram();
        // Lies in the test's own data folder, so the copies of different cases do not mix.
        const std::filesystem::path copy = game.GetPlatform().dataFolder / "package";
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
        }
        for (auto& [file, bytes] : DamagedFiles(shipped)) {
            // The link goes first, so that writing cannot reach through it to the shipped file
            // that the other tests share.
            std::filesystem::remove(copy / file);
            WriteFileSafely(copy / file, bytes);
        }
        return copy;
    }

    /// The damaged files by name, with their bytes.
    static std::map<std::string, std::string> DamagedFiles(const std::filesystem::path& shipped) {
        // The current parameter. Its damage works on strings read afresh here, never on the
        // shipped files.
        const DamagedFile& damaged = GetParam();
        std::string manifestBytes = ReadFile(shipped / MANIFEST_FILE);
        if (damaged.location.empty()) {
            damaged.damage(manifestBytes);
            return {{std::string(MANIFEST_FILE), manifestBytes}};
        }
        // Kept changeable: two of the branches below edit it through `bundle` and encode it again.
        Manifest manifest = Manifest::Decode(manifestBytes);
        for (Manifest::Bundle& bundle : manifest.bundles) {
            for (size_t index = 0; index < bundle.entries.size(); ++index) {
                // An entry's index is also the position of its asset among the pieces of the
                // decoded bundle, which the Asset branch relies on.
                if (bundle.entries[index].location != damaged.location) continue;
                std::string bytes = ReadFile(shipped / bundle.file);
                switch (damaged.where) {
                    // The manifest keeps the old checksum, so the bundle no longer agrees with it.
                    case Where::BundleFile: damaged.damage(bytes); return {{bundle.file, bytes}};
                    case Where::Entry:
                        damaged.damage(bundle.entries[index].location);
                        return {{std::string(MANIFEST_FILE), manifest.Encode()}};
                    case Where::Asset: {
                        // The file is stored masked and has to be unmasked before it can be
                        // decoded.
                        Scramble(bytes);
                        const std::vector<std::string_view> pieces = DecodeBundle(bytes);
                        // The pieces are views into `bytes`; the damage may resize an asset, so
                        // each gets a string of its own.
                        std::vector<std::string> assets(pieces.begin(), pieces.end());
                        damaged.damage(assets[index]);
                        std::string remade = EncodeBundle({assets.begin(), assets.end()});
                        // Taken before the masking, as the checksum covers the plain bytes. With
                        // the old value the game would report a damaged bundle and never get to
                        // reading the asset.
                        bundle.crc = Crc32(remade);
                        Scramble(remade);
                        return {{bundle.file, remade}, {std::string(MANIFEST_FILE), manifest.Encode()}};
                    }
                }
            }
        }
        // An asset that was moved or renamed makes its case fail here, instead of letting it run
        // on an undamaged package.
        throw Error("The package has no {0}", damaged.location);
    }
};

TEST_P(DamagedPackageTest, StopsTheGameWithTheDamagedFilesName) {
    game.GetPlatform().packageFolder = DamagedCopy();
    if (GetParam().location.empty()) {
        // The manifest is read during the restart itself, whereas other damage may show only once
        // the game runs.
        EXPECT_THAT([&] { game.Restart(); }, ThrowsError("manifest"));
        return;
    }
    game.Restart();
    // The driver may meet the damage first, as it reads the screen.
    EXPECT_THAT([&] { Play("autoplay tutorial\nautoplay fight"); }, ThrowsError(GetParam().told));
    EXPECT_GE(log.TakeErrors(""), 1);
    // One matcher in ElementsAre also means that exactly one fatal message was shown.
    EXPECT_THAT(game.GetPlatform().fatalErrors,
                ElementsAre(AllOf(HasSubstr("The game's content is damaged"), HasSubstr(GetParam().told))));
    EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
}

// A class of its own gives these cases a second test body with the same parameters and the same
// copying.
class MissingTableTest : public DamagedPackageTest {};

/// A table that the package lacks is the package's fault, whatever the save holds, and the save is kept.
TEST_P(MissingTableTest, IsNeverBlamedOnTheSave) {
    // Plays on the intact package first, so that there is a save that could be blamed.
    Play("autoplay camp 2");
    const std::filesystem::path save = game.GetPlatform().dataFolder / "player_ctx_mxkp_0.dat";
    // Remembered before the damaged start, to compare byte for byte at the end.
    const std::string saved = ReadFile(save);

    game.GetPlatform().packageFolder = DamagedCopy();
    game.Restart();
    EXPECT_THAT([&] { Play("wait 5"); }, ThrowsError("The game cannot start. The game's content is damaged"));
    EXPECT_GE(log.TakeErrors(""), 1);
    // The single fatal message must name the missing content and must not mention a save file.
    EXPECT_THAT(game.GetPlatform().fatalErrors,
                ElementsAre(AllOf(HasSubstr(GetParam().told), Not(HasSubstr("save file")))));
    EXPECT_EQ(ReadFile(save), saved);
}

std::string NameOf(const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Packages, DamagedPackageTest, testing::ValuesIn(CASES), NameOf);
// DamagedPackageTest is instantiated twice, which needs two different prefixes. The same prefix
// can serve again below because the test class differs.
INSTANTIATE_TEST_SUITE_P(MissingTables, DamagedPackageTest, testing::ValuesIn(MISSING_TABLES), NameOf);
INSTANTIATE_TEST_SUITE_P(MissingTables, MissingTableTest, testing::ValuesIn(MISSING_TABLES), NameOf);

}  // namespace
}  // namespace hx
