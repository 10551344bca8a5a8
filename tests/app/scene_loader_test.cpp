/*
 * Runs the scene loader, the template loader and the bundle stream inside an engine whose frames
 * advance when a test asks for them. The fixture registers two small scenes and listens to the
 * loader's progress messages, storing each value and its frame in two lists. A scene test requests
 * a load, lets Finish run frames until the loader is idle, and then judges the lists, the log and
 * the active scene. The other two tests work without that path: one follows asynchronous template
 * loads past the end of their loader, the other reads back a bundle it has just written.
 */
#include "app/scenes/scene_loader.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/assets/bundle_stream.h"
#include "app/scenes/scene_base.h"
#include "app/util/timer_manager.h"
#include "engine/assets/prefab.h"
#include "engine/assets/scene_asset.h"
#include "engine/core/files.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace hx {
namespace {

// Leaves a trace in the log when disposed, so a test can tell whose Dispose ran after the objects
// themselves are gone.
class NotingController final : public SceneBase {
public:
    void Dispose() override { Log::Info("Disposed {0}", Name()); }
};

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() {
        AssetManager::Instance().Init();
        for (const char* name : {"First", "Second"}) AddDocument(name, SceneAsset::KIND, "children: [{name: Tree}]");
        loader().OnLoadProgress.Connect(loader(), [this](const auto& message) {
            progress.push_back(message.Progress);
            frames.push_back(Time::Frame());
        });
    }

    static SceneLoader& loader() { return SceneLoader::Instance(); }
    static const std::string& ActiveScene() { return SceneManager::Instance().ActiveScene().Name(); }

    // A failing ASSERT_TRUE leaves this helper but not the test that called it, so the checks
    // after Finish still run.
    void Finish() {
        ASSERT_TRUE(RunUntil([] { return !loader().IsLoading(); }));
    }

    std::vector<float> progress;
    std::vector<int64_t> frames;
};

TEST_F(SceneLoaderTest, AChangeDisposesTheOldSceneAndFillsItsShareOfTheBar) {
    loader().LoadNewScene("First", LoadSceneMode::Additive, false);
    Finish();
    // A finished load ends at 0.3 and not at 1, because it fills just its own share of the bar.
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatEq(), {0.27f, 0.3f}));
    const Ref<GameObject> controller = GameObject::Create("Early");
    controller->AddComponent<NotingController>();
    GameObject::Create("Late")->AddComponent<NotingController>();
    const Ref<TimerManager> madeOnDemand = TimerManager::Instance();

    // The frames are kept while the values are dropped, so the last check of this test covers both
    // loads.
    progress.clear();
    loader().LoadNewScene("Second");
    // Asked for while the load of Second is still running, this request has no effect: Second is
    // the active scene at the end.
    loader().LoadNewScene("First");
    Finish();
    EXPECT_EQ(ActiveScene(), "Second");
    EXPECT_TRUE(log.Saw("Disposed Early") && !log.Saw("Disposed Late"));
    // Both references turn empty when their objects go with the old scene. The next line then gets
    // a working timer manager again, so its users must not hold on to an old one.
    EXPECT_FALSE(controller || madeOnDemand);
    EXPECT_EQ(TimerManager::Instance().Name(), "TimerManager");
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_FLOAT_EQ(progress.front(), 0.03f);
    EXPECT_FLOAT_EQ(progress.back(), 0.3f);
    // Equal neighbours in the list of frames would mean that two values were sent in the same
    // frame.
    EXPECT_EQ(std::ranges::adjacent_find(frames), frames.end()) << "two values of the bar in one frame";
}

TEST_F(SceneLoaderTest, AMissingSceneIsLoggedAndStopsTheGameButBlocksNoLoad) {
    loader().LoadNewScene("Nowhere");
    Finish();
    EXPECT_EQ(log.TakeErrors("Cannot load the scene Nowhere"), 1);
    EXPECT_EQ(log.TakeErrors("The game cannot go on: the scene Nowhere cannot be loaded"), 1);
    EXPECT_THAT(platform.fatalErrors, testing::ElementsAre(testing::HasSubstr("Nowhere")));
    EXPECT_EQ(engine->ExitCode(), EXIT_FAILURE);

    // A load after the failed one shows that the failure did not leave the loader busy.
    loader().LoadNewScene("First");
    Finish();
    EXPECT_EQ(ActiveScene(), "First");
}

TEST_F(SceneLoaderTest, ATemplatesLoadOutlivesItsLoaderButNotItsParent) {
    AddDocument("Leaf", Prefab::KIND, "{}");
    const Ref<GameObject> parent = GameObject::Create("Parent");
    auto assets = AssetManager::Instance().GetNewDefaultLoader();
    const auto free = assets->LoadTemplateAsync("Leaf");
    const auto orphan = assets->LoadTemplateAsync("Leaf", parent->GetTransform());
    const auto missing = assets->LoadTemplateAsync("Twig");
    EXPECT_TRUE(assets->LoadTemplateSync("Leaf"));
    // Leaf is registered as a prefab, so asking for it as a scene gives an empty result and no
    // exception.
    EXPECT_FALSE(assets->LoadAssetSync<SceneAsset>("Leaf"));

    // The three loads are still pending here. Without a parent the load completes although its
    // loader is gone; with a destroyed parent it yields nothing; and the error for the unknown
    // name waits in its task until Result is called.
    assets.reset();
    parent->Destroy();
    RunFrames(3);
    EXPECT_TRUE(free.Result());
    EXPECT_FALSE(orphan.Result());
    EXPECT_THAT([&] { missing.Result(); }, ThrowsError("Asset Load Fail! location:Twig"));
}

TEST_F(SceneLoaderTest, ABundleOfAnyLengthIsUnscrambled) {
    // Two full buffers and a rest of five bytes, so that both repeated reads and a last partial
    // read are covered.
    const std::string plain(2 * FileStreamDecryption::READ_BUFFER_SIZE + 5, 'x');
    // XOR with the same key undoes itself: 'x' ^ KEY is what lies in the file, and applying KEY
    // again gives 'x'.
    WriteFileSafely(platform.dataFolder / "bundle", std::string(plain.size(), 'x' ^ BundleStream::KEY));
    EXPECT_EQ(FileStreamDecryption()(platform.dataFolder / "bundle"), plain);
}

}  // namespace
}  // namespace hx
