/*
 * Builds small scenes from YAML text, moves time on by hand or by frames, and compares the objects
 * with values worked out from the keys. Evaluate poses the targets at the time that was set, while
 * Play lets the frames carry the time forward and raise signals and events on the way. A frame
 * lasts a sixtieth of a second here, so frame counts stand for known times.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using TimelineTest = EngineTest;

TEST_F(TimelineTest, ACopyPosesItsOwnObjectsWithoutPlaying) {
    const Ref<GameObject> original = Build(R"(
rect: {size: 500}
Timeline:
  - {target: Card, ease: Linear, offset: {0: [0, -100], 1: 0}, alpha: {0: 0, 1: [1, InQuad]}, scale: {0.75: [2, 3]}}
  - {target: Gem, delay: 0.25, color: {0: "#000", 0.5: ["#fff", Linear]}, active: {0: false, 0.25: true}}
children:
  - {name: Card, rect: {pos: [10, 20], size: 100}, Image: {}, children: [{name: Gem, Image: {}}]}
)");
    // The copy is made before anything is evaluated, so its tracks have to find Card and Gem below
    // the copy. The last check sees that the original's Card kept its scale.
    const Ref<GameObject> copy = original->Clone();
    Timeline& timeline = *copy->GetComponent<Timeline>();
    const GameObject& card = copy->GetTransform().Find("Card")->GetObject();
    const GameObject& gem = card.GetTransform().GetChild(0).GetObject();

    timeline.Evaluate();
    EXPECT_FALSE(gem.IsActiveSelf());
    timeline.SetTime(0.5f);
    timeline.Evaluate();
    // Play was not called, so these frames must leave the time at 0.5.
    RunFrames(10);

    EXPECT_EQ(timeline.Duration(), 1);
    // At 0.5 the offset is halfway from -100 to 0, and 20 - 50 gives -30. InQuad makes the alpha
    // 0.5 * 0.5 = 0.25, and the lone scale key at 0.75 holds before its time too.
    EXPECT_EQ(RectOf(card)->AnchoredPosition(), Vec2(10, -30));
    EXPECT_EQ(card.GetTransform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(card.GetComponent<CanvasGroup>()->Alpha(), 0.25f);
    // The delay of 0.25 puts Gem's track at 0.25, halfway from black to white and just on the key
    // that turns it on.
    EXPECT_EQ(gem.GetComponent<Image>()->GetColor(), Color({0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(gem.IsActiveSelf());
    EXPECT_EQ(original->GetTransform().Find("Card")->LocalScale(), VEC_ONE);
}

TEST_F(TimelineTest, RaisesEachSignalOnceAndMovesOnlyBoundTracks) {
    const Ref<GameObject> view = Build(R"(
Timeline:
  tracks: [{name: Left, position: {0: 0, 0.1: [-5, 0]}}, {name: Right, position: {0: 0, 0.1: [5, 0]}}]
  signals: {0: first, 0.05: middle, 0.1: last}
  events: {0.05: {call: PlayClip, argument: grow}}
ClipPlayer: {clips: {grow: [{scale: {0: 1, 0.1: 4}}]}}
)");
    const Ref<GameObject> card = GameObject::Create("Card");
    Timeline& timeline = *view->GetComponent<Timeline>();
    std::string heard;
    timeline.signalled.Connect(timeline, [&](const std::string& name) { heard += name + " "; });
    timeline.stopped.Connect(timeline, [&] { heard += "stopped"; });

    // Left stays unbound, and must not move the view in place of a target.
    timeline.FindTrack("Right")->Bind(card);
    timeline.Play();
    RunSeconds(1);

    EXPECT_EQ(heard, "first middle last stopped");
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(view->GetTransform().LocalPosition(), VEC_ZERO);
    // The event at 0.05 starts the grow clip on the view's own ClipPlayer.
    EXPECT_EQ(view->GetTransform().LocalScale(), Vec3(4));
}

TEST_F(TimelineTest, ClipPlayerLoopsItsDefaultClipAndRefusesUnknownOnes) {
    const Ref<GameObject> wheel = Build(R"(
ClipPlayer:
  default: spin
  playOnAwake: true
  clips:
    pop: [{scale: {0: 0, 0.25: 1}}]
    spin: {loop: true, tracks: [{ease: Linear, rotation: {0: 0, 1: 360}}]}
)");
    RunFrames(75);

    // 75 frames are 1.25 seconds: one whole turn, then a quarter of 360 degrees.
    EXPECT_NEAR(wheel->GetTransform().LocalEulerAngles().z, 90, 0.1f);
    EXPECT_THAT([&] { wheel->GetComponent<ClipPlayer>()->PlayClip("roll"); }, ThrowsError("no clip \"roll\""));
    EXPECT_THAT([] { Build("Timeline: [{scale: {soon: 1}}]"); }, ThrowsError("no time in seconds"));
}

}  // namespace
}  // namespace hx
