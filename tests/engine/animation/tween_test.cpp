/*
 * Runs tweens, sequences and the TweenAnimation component for a counted number of frames and
 * checks where they leave their target, which callbacks they raise and when a coroutine waiting
 * for them goes on. Most expected values follow from 60 frames a second and a linear ease. The
 * fixture gives the tests that need one a fresh object and its transform.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace hx {
namespace {

// Ends as soon as the tween does, whether it completed or was killed, so a test can see the end
// through IsDone.
Task<> Await(Tween tween) { co_await tween; }

class TweenTest : public EngineTest {
protected:
    Ref<GameObject> object = GameObject::Create("Object");
    Ref<Transform> transform = object->GetTransform();
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int STEPS = 2000;
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto ease = static_cast<Ease>(entry.value);
        // Step jumps by design, so the limit on neighbouring samples cannot hold for it.
        if (ease == Ease::Step) continue;
        for (int step = 0; step < STEPS; ++step) {
            // Samples lie 0.0005 apart, so 0.04 lets a curve be as steep as 80 and still catches a
            // break between two of its pieces.
            ASSERT_NEAR(Eased(ease, static_cast<float>(step) / STEPS), Eased(ease, (step + 1.f) / STEPS), 0.04f)
                << entry.name << " at step " << step;
        }
    }
}

TEST_F(TweenTest, StartsFromTheValueAtItsFirstFrameAndLandsExactly) {
    int completions = 0;
    const Tween move = tween::LocalMoveX(transform, 0.7f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    const Task<> done = Await(move.OnComplete([&] { ++completions; }));
    // Moved after the tween was made but before its first frame: the way must start at 10.7, not
    // at 0.
    transform->SetLocalPosition({10.7f, 3, 0});

    RunFrames(30);
    // 30 frames are 0.5 seconds. Less the delay, 0.25 of 0.5 is done, so x is halfway from 10.7 to
    // 0.7.
    EXPECT_NEAR(transform->LocalPosition().x, 5.7f, 1e-3f);
    EXPECT_FALSE(done.IsDone());
    RunFrames(15);
    EXPECT_EQ(transform->LocalPosition(), Vec3(0.7f, 3, 0));
    EXPECT_TRUE(done.IsDone());
    RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrItsTargetGoes) {
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    const Ref<GameObject> doomed = GameObject::Create("Doomed");
    const Task<> killed = Await(tween::Scale(transform, 2, 1).OnComplete(fail));
    const Task<> orphaned = Await(tween::Scale(doomed->GetTransform(), 2, 1).OnComplete(fail));
    RunFrames(10);

    tween::Kill(*transform);
    const Vec3 scale = transform->LocalScale();
    doomed->Destroy();
    // Long enough for both tweens to have completed, had they still been running.
    RunSeconds(1);

    EXPECT_TRUE(killed.IsDone() && orphaned.IsDone());
    EXPECT_EQ(transform->LocalScale(), scale);
}

TEST_F(TweenTest, SpeedBasedUnscaledTweenRunsWhileTimeStands) {
    Time::SetScale(0);
    float real = 0;
    // With SetSpeedBased the last 0.5 is units per second: the way from 0.5 to 1 takes one second,
    // and after half a second the value is 0.75. As a duration it would already have reached 1.
    tween::To(*object, 0.5f, 1, 0.5f, [&](float value) { real = value; })
        .SetSpeedBased()
        .SetUnscaled()
        .SetEase(Ease::Linear);
    tween::Scale(transform, 2, 0.1f);
    RunFrames(30);

    EXPECT_NEAR(real, 0.75f, 1e-4f);
    EXPECT_EQ(transform->LocalScale(), VEC_ONE);
}

TEST_F(TweenTest, LoopingSequenceKeepsItsOrderEvenAcrossALongFrame) {
    std::string steps;
    Sequence(*object)
        .AppendCallback([&] { steps += "a"; })
        .AppendInterval(0.02f)
        .Append(tween::LocalMoveX(transform, 4, 0.01f).OnComplete([&] { steps += "b"; }))
        .Join(tween::Scale(transform, 2, 0.02f))
        .AppendCallback([&] { steps += Format("{0}{1} ", transform->LocalPosition().x, transform->LocalScale().x); })
        .SetLoops(Tween::FOREVER);
    // One loop lasts 0.04: the interval up to 0.02, the move up to 0.03, the joined scale up to
    // 0.04. A single frame of 0.09 holds two loops and 0.01 of the third, which has raised its
    // "a", rewound x to 0 and still waits in the interval.
    platform.frameSeconds = 0.09f;
    RunFrames();

    EXPECT_EQ(steps, "ab42 ab42 a");
    EXPECT_EQ(transform->LocalPosition().x, 0);
}

TEST_F(TweenTest, ComponentTurnsRoundWhereItStandsAndPlaysAgain) {
    const auto popup = Build("TweenAnimation: {property: scale, from: 0, to: 2, duration: 1, ease: Linear}");
    TweenAnimation& pop = *popup->GetComponent<TweenAnimation>();
    const auto scale = [&] { return popup->GetTransform().LocalScale().x; };

    pop.PlayForward();
    EXPECT_EQ(scale(), 0);
    RunFrames(30);
    // Turns at scale 1, so a quarter of a second later it is 0.5. Starting from the far end would
    // give 1.5.
    pop.PlayBackwards();
    RunFrames(15);
    EXPECT_NEAR(scale(), 0.5f, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(scale(), 0);
    pop.PlayForward();
    RunSeconds(2);
    EXPECT_EQ(scale(), 2);
    pop.Restart();
    RunFrames(15);
    EXPECT_NEAR(scale(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, PausingAtALoopsEndLeavesTheTargetToTheCaller) {
    const auto blinker = Build("TweenAnimation: {to: 3, duration: 0.11, loops: -1, loopType: yoyo, autoPlay: true}");
    TweenAnimation& blink = *blinker->GetComponent<TweenAnimation>();
    std::vector<float> ends;
    blink.onStepComplete.Connect(blink, [&] {
        ends.push_back(blinker->GetTransform().LocalScale().x);
        if (ends.size() < 2) return;
        blink.Pause();
        // 0.11 seconds is no whole number of frames, so the loop ends within a frame. What is left
        // of that frame must not overwrite the scale set here after the pause.
        blinker->GetTransform().SetLocalScale(VEC_ZERO);
    });
    RunSeconds(1);

    EXPECT_THAT(ends, testing::ElementsAre(3, 1));
    EXPECT_EQ(blinker->GetTransform().LocalScale(), VEC_ZERO);
}

}  // namespace
}  // namespace hx
