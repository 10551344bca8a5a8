/*
 * Checks how animation clips get their lengths, when a change of clip blends or restarts, and how
 * a position becomes a drawing order. Lengths are loaded per skin into the component, which then
 * answers by clip name. PlayAnimation compares the requested clip with the current name and marks
 * a change only when they differ. The depth tests stand apart and need no component.
 */
#include "battle/data/records/animation_component.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "battle/data/depth_order.h"
#include "battle/data/records/animation_state_object.h"
#include "engine/core/error.h"

namespace hx {
namespace {

TEST(AnimationComponentTest, ClipsEndAFrameEarlyExceptAWindUp) {
    AnimationStateObject lengths;
    lengths.animationLengthInfos["bow"].innerDictionary = {{"shot_before", 0.5f}, {"die", 1}, {"blink", 0.01f}};
    AnimationComponent animation;
    EXPECT_THROW(animation.LoadAnimationLength(lengths, "spear"), Error);
    animation.LoadAnimationLength(lengths, "bow");

    // The wind-up keeps its full 0.5. Other clips lose a sixtieth of a second, so die becomes
    // 59/60, and blink, shorter than that, stops at 0 and does not go negative.
    EXPECT_EQ(animation.GetAnimationLength("shot_before"), 0.5f);
    EXPECT_FLOAT_EQ(animation.GetAnimationLength("die"), 59 / 60.f);
    EXPECT_EQ(animation.GetAnimationLength("blink"), 0);
    // Death lasts half a second beyond its trimmed clip.
    EXPECT_FLOAT_EQ(animation.deathTimeLength(), 59 / 60.f + 0.5f);
    EXPECT_THROW(animation.GetAnimationLength("hurt"), Error);
    // A missing clip throws when asked for by name, but the state lengths give 0. They do so even
    // before anything is loaded.
    EXPECT_EQ(animation.hurtTimeLength(), 0);
    EXPECT_EQ(AnimationComponent().deathTimeLength(), 0);

    // Another skin of the same role counts its own.
    lengths.animationLengthInfos["spear"].innerDictionary = {{"die", 2}};
    AnimationComponent lancer;
    lancer.LoadAnimationLength(lengths, "spear");
    EXPECT_FLOAT_EQ(lancer.deathTimeLength(), 2 - 1 / 60.f + 0.5f);
    lengths.animationLengthInfos["club"].innerDictionary = {{"hurt", 0.5f}, {"disappear", 1}};
    AnimationComponent brute;
    brute.LoadAnimationLength(lengths, "club");
    EXPECT_FLOAT_EQ(brute.hurtTimeLength(), 0.5f - 1 / 60.f);
    EXPECT_FLOAT_EQ(brute.disappearTimeLength(), 1 - 1 / 60.f);
    // Without a die clip the extra half second is not added either.
    EXPECT_EQ(brute.deathTimeLength(), 0);
    EXPECT_FALSE(lancer.HasAnimation("blink"));
    EXPECT_TRUE(animation.HasAnimation("blink"));
}

// The source string is overwritten after the first name is made, so a name must not point into the
// caller's text. Equal names share one stored text, which the address comparisons check; an empty
// view and a default name share theirs too.
TEST(AnimationComponentTest, AClipNameIsHeldOnceWhateverTextItWasMadeFrom) {
    std::string text = "shot_before";
    const ClipName fromText(text);
    text = "shot_after";
    const ClipName other(text);
    EXPECT_EQ(fromText, "shot_before");
    EXPECT_EQ(other, "shot_after");
    EXPECT_EQ(ClipName("shot_before").View().data(), fromText.View().data());
    EXPECT_EQ(ClipName(), "");
    EXPECT_EQ(ClipName(std::string_view()).View().data(), ClipName().View().data());
}

// A positive crossTime means a blend. Going from shot_before to shot_judge has none, but skipping
// straight to shot_after blends, as does leaving the skill for idle.
TEST(AnimationComponentTest, OnlyTheNextPhaseOfASkillFollowsWithoutABlend) {
    const struct {
        const char* from;
        const char* to;
        bool blends;
    } CASES[] = {{"shot_before", "shot_judge", false},
                 {"shot_judge", "shot_after", false},
                 {"shot_before", "shot_after", true},
                 {"shot_after", "idle", true}};
    for (const auto& [from, to, blends] : CASES) {
        AnimationComponent animation{.currentName = from};
        animation.PlayAnimation(to, false, 1);
        EXPECT_EQ(animation.crossTime > 0, blends) << from << " to " << to;
    }
}

// Repeating a request for the running clip must not restart it: the time of 0.4 and the hurt flag
// stay, and only the speed becomes 2.
TEST(AnimationComponentTest, AskingForTheCurrentClipChangesOnlyItsSpeed) {
    AnimationComponent animation{.isPlayingHurt = true, .time = 0.4f, .currentName = "walk"};
    animation.PlayAnimation("walk", true, 2);

    EXPECT_EQ(animation.animationSpeed, 2);
    EXPECT_EQ(animation.time, 0.4f);
    EXPECT_TRUE(animation.isPlayingHurt);
    EXPECT_FALSE(animation.changeAnimationThisFrame);
}

TEST(AnimationComponentTest, AStateClipIsTheClipOfItsNameHoweverTheNameWasSet) {
    const struct {
        const char* current;
        UnitClip asked;
        bool changes;
    } CASES[] = {{"idle", UnitClip::Idle, false},
                 {"walk", UnitClip::Idle, true},
                 {"swing_after", UnitClip::Idle, true},
                 {"", UnitClip::Walk, true}};
    for (const auto& [current, asked, changes] : CASES) {
        // The name is set directly and not through PlayAnimation, so IsCurrent has to go by the
        // name itself.
        AnimationComponent animation{.currentName = current};
        EXPECT_EQ(animation.IsCurrent(asked), !changes) << current;
        animation.PlayAnimation(asked, false, 1);
        EXPECT_EQ(animation.changeAnimationThisFrame, changes) << current;
        EXPECT_EQ(animation.currentName, AnimationComponent::NameOf(asked));
        EXPECT_TRUE(animation.IsCurrent(asked));

        // By number, by name and by number again: each time a change only where the name changes.
        animation.changeAnimationThisFrame = false;
        // Leaves the clip and returns to it by name, so that the next request by number must see
        // it is already current.
        animation.PlayAnimation("swing_before", false, 1);
        animation.PlayAnimation(AnimationComponent::NameOf(asked), false, 1);
        EXPECT_FALSE(animation.IsCurrent(UnitClip::Rescue));
        // Cleared by hand, because the calls by name above have set it.
        animation.changeAnimationThisFrame = false;
        animation.PlayAnimation(asked, false, 1);
        EXPECT_FALSE(animation.changeAnimationThisFrame) << current;
        animation.PlayAnimation(UnitClip::Rescue, false, 1);
        // The clip's name need not match its enumerator: Rescue plays rescue_before.
        EXPECT_EQ(animation.currentName, "rescue_before");
    }
}

TEST(DepthOrderTest, RoundsTowardsTheBack) {
    // Adds up 3 + 2 + 5 = 10 units. At 100 steps a unit, that is 1000 below the base of 1,000,000.
    EXPECT_EQ(DepthOrder(3, 2, -5), 1'000'000 - 1000);
    // Gives 1000.4 steps, which round up to 1001 and so lower the order. In the next case -0.4
    // rounds up to 0.
    EXPECT_EQ(DepthOrder(10.004f, 0, 0), 1'000'000 - 1001);
    EXPECT_EQ(DepthOrder(-0.004f, 0, 0), 1'000'000);
}

TEST(DepthOrderTest, TakesTheCeilingOfEveryStep) {
    struct Case {
        float z;
        int order;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // For example, 0.015 is 1.5 steps and rounds up to 2, while -0.015 rounds up to -1 and so adds
    // 1. Huge and infinite values stop at a billion steps either way, and NaN counts as 0, because
    // converting them straight to an int is undefined.
    for (const auto& [z, order] : {Case{0.015f, 1'000'000 - 2}, Case{-0.015f, 1'000'000 + 1},
                                   Case{-2.5f, 1'000'000 + 250}, Case{-0.f, 1'000'000}, Case{1e30f, -999'000'000},
                                   Case{-infinity, 1'001'000'000}, Case{std::nanf(""), 1'000'000}}) {
        EXPECT_EQ(DepthOrder(z, 0, 0), order) << z;
    }
}

}  // namespace
}  // namespace hx
