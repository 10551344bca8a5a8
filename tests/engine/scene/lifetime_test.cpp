/*
 * Checks the order of component hooks and what survives when objects are disabled, deactivated,
 * destroyed or unloaded with their scene. Each probe appends its hooks to one shared string, which
 * the tests compare with an expected sequence or search for parts. The fixture clears that string
 * for each test, and TakeStory empties it as it reads, so a later check sees only what was told
 * since.
 */
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace hx {
namespace {

std::string story;

/// Tells the story of its hooks, and destroys its object in the one that it is told to.
class Probe final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("diesIn", _diesIn); }

    Task<> Linger() {
        // The name and the destroyed state are read only after the wait, by which time the probe
        // may already be destroyed.
        co_await Wait(0.1f);
        story += Format("{0} outlived={1} ", _name, IsDestroyed());
    }

    Routine Tick() {
        while (true) {
            // Counted before the first wait, so the call itself makes one tick and each frame
            // after it another.
            ++ticks;
            co_await NextFrame();
        }
    }

    int ticks = 0;

private:
    void Awake() override { _name = Name(), Tell("awake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void LateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnApplicationQuit() override { Tell("quit"); }

    void Tell(const std::string& hook) {
        // Destruction comes before the entry is written, so a hook that kills its object still has
        // to finish on a destroyed one. The word "throw" matches no hook and so destroys nothing;
        // it only makes update fail, after its entry.
        if (hook == _diesIn) GetObject().DestroyImmediate();
        story += Format("{0}.{1} ", _name, hook);
        if (_diesIn == "throw" && hook == "update") throw Error("broken hook");
    }

    std::string _name;
    std::string _diesIn;
};

REGISTER_COMPONENT(Probe);

class LifetimeTest : public EngineTest {
protected:
    LifetimeTest() { story.clear(); }
    static std::string TakeStory() { return std::exchange(story, {}); }
};

TEST_F(LifetimeTest, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
    const Ref<GameObject> a = Build("{name: A, Probe: {}, children: [{name: B, active: false, Probe: {}}]}");
    EXPECT_EQ(TakeStory(), "A.awake A.enable ");
    const Ref<GameObject> b = a->GetTransform().GetChild(0).GetObject();
    b->SetActive(true);
    b->Destroy();
    // B is marked for destruction but stays a child until the frame ends, and in that frame it
    // still gets its start, update and late hooks.
    EXPECT_EQ(a->GetTransform().ChildCount(), 1);
    RunFrames();
    EXPECT_EQ(TakeStory(), "B.awake B.enable A.start B.start A.update B.update A.late B.late B.disable B.destroy ");
    EXPECT_EQ(a->GetTransform().ChildCount(), 0);
    EXPECT_THAT([&] { b->SetActive(true); }, ThrowsError("destroyed GameObject"));

    engine.reset();
    EXPECT_EQ(TakeStory(), "A.quit A.disable A.destroy ");
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfInAnyHook) {
    for (const char* hook : {"awake", "enable", "start", "update", "late", "disable", "destroy"}) {
        const Ref<GameObject> object = Build(Format("{{name: A, Probe: {0}, children: [{{name: B, Probe: }}]}}", hook));
        RunFrames();
        // Nothing disables or destroys A by itself in the last two rounds, so it is destroyed from
        // here and its hook then asks for destruction a second time.
        if (object) object->Destroy();
        RunFrames();
        const std::string told = TakeStory();
        EXPECT_FALSE(object) << hook;
        // Equal first and last positions rule out a second destroy entry; the next check rules out
        // none at all.
        EXPECT_EQ(told.find("A.destroy"), told.rfind("A.destroy")) << told;
        EXPECT_THAT(told, testing::HasSubstr("A.destroy"));
    }
}

TEST_F(LifetimeTest, AFailingHookStopsNoOther) {
    Build("{name: A, Probe: throw, children: [{name: B, Probe: }]}");
    RunFrames();
    EXPECT_THAT(story, testing::HasSubstr("B.update A.late"));
    EXPECT_EQ(log.TakeErrors("broken hook (in Probe.Update)"), 1);
}

TEST_F(LifetimeTest, RoutinesEndOnDeactivationButNotOnDisabling) {
    const Ref<Probe> probe = Build("Probe:")->GetComponent<Probe>();
    const Routine routine = probe->Tick();
    probe->SetEnabled(false);
    RunFrames(2);
    // One tick from the call and two from the frames, although the probe was disabled.
    // Deactivation then ends the routine, and activating the object again does not bring it back.
    EXPECT_EQ(probe->ticks, 3);
    probe->GetObject().SetActive(false);
    probe->GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(probe->ticks, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifetimeTest, UnloadingASceneLeavesOnlyItsTasks) {
    SceneManager& scenes = SceneManager::Instance();
    const Connection activate = scenes.sceneLoaded.Connect([&](Scene& scene) { scenes.SetActiveScene(scene); });
    const Ref<Scene> scene = scenes.Load("Level", *Build("children: [{name: Ground}]"));
    const Ref<Probe> probe = Build("{name: A, Probe: }")->GetComponent<Probe>();
    probe->Linger();
    probe->Tick();
    // Due before Linger ends, so its word would stand in the story if it outlived the scene.
    probe->Invoke(0.05f, [] { story += "invoked "; });

    const Task<> unload = scenes.Unload(scene);
    RunFrames();
    // Drops the entries made up to here, leaving only what happens after the unloading.
    TakeStory();
    RunSeconds(0.2f);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(TakeStory(), "A outlived=True ");
    EXPECT_EQ(&scenes.ActiveScene(), &scenes.BootScene());
}

Task<> Finish(Waiting wait) { co_await wait; }

TEST_F(LifetimeTest, ScaledAndRealTimeAreDistinct) {
    Time::SetScale(0);
    EXPECT_TRUE(Finish(WaitRealtime(0)).IsDone());
    const Task<> scaled = Finish(Wait(0.5f));
    const Task<> real = Finish(WaitRealtime(0.5f));
    RunFrames(30);
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(scaled.IsDone());

    Time::SetScale(1);
    platform.frameSeconds = 5;
    RunFrames();
    // A frame of five seconds is cut short. The scale is back at 1, so the small delta does not
    // come from stopped time.
    EXPECT_LT(Time::Delta(), 0.2f);
}

}  // namespace
}  // namespace hx
