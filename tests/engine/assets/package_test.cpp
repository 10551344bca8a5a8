/*
 * Writes a small package to the data folder, one bundle of two texts and the manifest that lists
 * them, and loads from it at once, asynchronously and after a prefetch. Some tests then damage a
 * file on disk, which shows whether the package reads it again or still serves the bytes it holds.
 * Each test opens its own Package, so no decoded asset is carried over from another.
 */
#include "engine/assets/package.h"

#include "engine/assets/text_asset.h"
#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace hx {
namespace {

class PackageTest : public EngineTest {
protected:
    PackageTest() {
        // The second text holds a zero byte, so its length is given; without it the text would end
        // after "a".
        const std::string bundle = EncodeBundle({"first", std::string_view("a\0b", 3)});
        // The manifest carries the bundle's checksum, and its assets stand in the order of the
        // encoded texts.
        const Manifest manifest{{{"texts", Crc32(bundle), {{"Notes/one.txt", "Text"}, {"Notes/two.bytes", "Text"}}}}};
        WriteFileSafely(platform.dataFolder / "texts", bundle);
        WriteFileSafely(platform.dataFolder / MANIFEST_FILE, manifest.Encode());
    }

    std::shared_ptr<Package> Open() {
        return std::make_shared<Package>(platform.dataFolder, [](const auto& file) { return ReadFile(file); });
    }

    // Changes one bit but not the size, so only the checksum can tell. A second call on the same
    // file would undo the first.
    void FlipLastByte(std::string_view file) {
        std::string bytes = ReadFile(platform.dataFolder / file);
        bytes.back() ^= 1;
        WriteFileSafely(platform.dataFolder / file, bytes);
    }
};

// Takes its arguments by value because the coroutine goes on after the caller's statement has
// ended.
Task<> NoteWhenLoaded(AssetHandle handle, std::shared_ptr<std::string> order) {
    co_await handle.Loaded();
    *order += handle.Get() ? handle.Get()->Name() + " " : "none ";
}

TEST_F(PackageTest, AsynchronousLoadsFinishLaterAndInOrder) {
    const auto package = Open();
    // Two is decoded already, yet its asynchronous load below must still wait for the frame and
    // its turn.
    EXPECT_EQ(package->Load<TextAsset>("Notes/two.bytes")->Bytes(), std::string_view("a\0b", 3));
    const auto order = std::make_shared<std::string>();
    for (const char* location : {"Notes/one.txt", "Notes/missing.txt", "Notes/two.bytes"}) {
        NoteWhenLoaded(Package::LoadAsync(package, location), order);
    }
    EXPECT_EQ(*order, "");
    RunFrames();
    EXPECT_EQ(*order, "one none two ");
}

TEST_F(PackageTest, ABundleReadAheadGivesWhatAReadOnDemandGives) {
    const auto package = Open();
    package->Prefetch("Notes/one.txt");
    package->Prefetch("Notes/missing.txt");
    EXPECT_EQ(package->Load<TextAsset>("Notes/two.bytes")->Bytes(), std::string_view("a\0b", 3));
    package->Prefetch("Notes/one.txt");
    EXPECT_EQ(package->Load<TextAsset>("Notes/one.txt")->Bytes(), "first");
}

TEST_F(PackageTest, ABundleIsReadAgainOnlyForAnAssetForgottenAfterAllOfItsAssetsWereDecoded) {
    const auto package = Open();
    AssetPtr<TextAsset> one = package->Load<TextAsset>("Notes/one.txt");
    FlipLastByte("texts");  // from now on, a read of the file fails
    package->ReleaseIdleBundles();
    AssetPtr<TextAsset> two = package->Load<TextAsset>("Notes/two.bytes");
    EXPECT_EQ(two->Bytes(), std::string_view("a\0b", 3)) << "an asset that holds the bytes keeps them for the others";

    package->UnloadUnusedAssets();
    // The file is damaged by now, so getting the same object back also shows that it was not read
    // again.
    EXPECT_EQ(package->Load<TextAsset>("Notes/one.txt"), one) << "what is held stays decoded";
    two = nullptr;
    package->UnloadUnusedAssets();
    EXPECT_EQ(one->Bytes(), "first") << "an asset keeps the bytes that it reads";
    // Nothing held two any more and the bundle had been decoded in full, so this load has to go to
    // the damaged file.
    EXPECT_THAT([&] { package->LoadAny("Notes/two.bytes"); }, ThrowsError("texts is damaged"));
    EXPECT_EQ(log.TakeErrors("texts is damaged"), 1);
}

TEST_F(PackageTest, DamageNamesItsFileAndADamagedBundleStopsTheGame) {
    FlipLastByte("texts");
    for (const bool isReadAhead : {false, true}) {
        const auto package = Open();
        if (isReadAhead) package->Prefetch("Notes/one.txt");
        EXPECT_THAT([&] { package->LoadAny("Notes/one.txt"); }, ThrowsError("texts is damaged"));
    }
    EXPECT_EQ(log.TakeErrors("texts is damaged"), 2);
    // Both rounds log the damage, but the game is stopped with one fatal message.
    EXPECT_THAT(platform.fatalErrors, testing::ElementsAre(testing::HasSubstr("texts is damaged")));
    EXPECT_EQ(engine->ExitCode(), EXIT_FAILURE);
    FlipLastByte(MANIFEST_FILE);
    // The manifest is checked while the package opens, before any asset is asked for.
    EXPECT_THAT([&] { Open(); }, ThrowsError("manifest is damaged"));
}

}  // namespace
}  // namespace hx
