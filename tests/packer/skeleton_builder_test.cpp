/*
 * Builds skeletons from short YAML roles that extend one shared rig and checks the positions,
 * pictures, clips and mistakes that result. BuildRole supplies the base documents and a fixed set
 * of art names, and ArmAt poses a fresh Skeleton to sample one clip. Expected positions follow
 * from RIG at 100 of its pixels to a unit, so changing it shifts several tests.
 */
#include "packer/importers/skeleton/skeleton_builder.h"

#include <set>

#include "engine/animation/skeleton/skeleton.h"
#include "packer/importers/skeleton/skeleton_source.h"
#include "packer/yaml/yaml_reader.h"
#include "support/engine_test.h"

namespace hx {
namespace {

constexpr float CLOSE = 1e-3f;
constexpr const char* RIG = R"(
abstract: true
art: common/
bones:
  hand: {parent: arm, at: [100, 0]}
  arm: [0, 50]
slots: {eyes: arm, weapon: hand}
clips:
  walk: {length: 1, loop: true, arm.x: [0, 100, 0, -100, 0], arm.y: {.5: 100}}
  _swing: {phases: [1, 1, 2], arm.x: {1: 100 in, 4: 400 linear}, events: {1: hit, 4: done}}
)";

std::shared_ptr<SkeletonData> BuildRole(const std::string& yaml) {
    // A base not called rig comes back as a document that extends ring, so a role extending ring
    // meets a base that extends itself.
    const auto readBase = [](const DataNode& name) {
        return ParseYaml(name.AsText() == "rig" ? RIG : "extends: ring", name.AsText());
    };
    const auto findPicture = [](const std::string& path) -> std::optional<SkeletonPicture> {
        const std::set<std::string> art{"common/eyes", "common/axe", "role/eyes"};
        return art.contains(path) ? std::optional(SkeletonPicture{path, nullptr, {0, 0, 1, 1}}) : std::nullopt;
    };
    return BuildSkeleton(SkeletonSource::Read(ParseYaml(yaml, "role"), readBase), findPicture);
}

Vec2 ArmAt(const std::shared_ptr<SkeletonData>& data, const char* clip, float time) {
    Skeleton skeleton(data);
    skeleton.Pose(*data->FindClip(clip), time);
    return skeleton.FindBone("arm")->worldPosition;
}

TEST(SkeletonBuilder, ARoleKeepsWhatItDoesNotChange) {
    const auto data = BuildRole(R"(
extends: rig
art: role/
scale: 2
bones: {hand: [50, 0]}
skins: {armed: {weapon: axe}}
)");
    Skeleton skeleton(data);
    // The role moves the hand but not the arm: (0, 50) + (50, 0) gives (50, 50), which the scale
    // of 2 makes 100 pixels, or 1 unit, each way.
    EXPECT_EQ(skeleton.FindBone("hand")->worldPosition, Vec2(1, 1));
    EXPECT_EQ(skeleton.PictureAt(0)->picture->location, "role/eyes");
    // The rig's weapon slot may stay empty until a skin fills it, but a slot that the role itself
    // adds without art is a mistake, as with the hat below.
    EXPECT_FALSE(skeleton.PictureAt(1));
    skeleton.SetSkin("armed");
    EXPECT_EQ(skeleton.PictureAt(1)->picture->location, "common/axe");
    EXPECT_TRUE(data->reach.Contains({3.9f, 4.9f})) << "the axe's corner in the middle of the walk";
}

TEST(SkeletonBuilder, ALongerClipStretchesInheritedKeysAndFlowsThroughItsLoop) {
    const auto data = BuildRole("extends: rig\nclips: {walk: {length: 2, arm.y: 10}}");
    // Stretched to 2 seconds, the five keys of arm.x fall on 0, 0.5, 1, 1.5 and 2, so the peak of
    // 100 is at 0.5. The single arm.y replaces the inherited curve and adds to the rest height:
    // (50 + 10) / 100 = 0.6.
    EXPECT_NEAR(ArmAt(data, "walk", 0.5f).x, 1, CLOSE);
    EXPECT_NEAR(ArmAt(data, "walk", 0.5f).y, 0.6f, CLOSE);
    // The keys on either side of the seam are -100 and 100, one second apart, so the arm crosses
    // it at 2 units a second and covers 0.02 in 0.01 seconds.
    EXPECT_NEAR(ArmAt(data, "walk", 0.01f).x, 0.02f, CLOSE) << "no pause at the seam";
    EXPECT_LT(ArmAt(data, "walk", 0.55f).x, 1) << "no overshoot";
}

TEST(SkeletonBuilder, AMoveIsCutIntoPhasesThatMeet) {
    const auto data = BuildRole("extends: rig\nclips: {attack: {like: _swing, phases: [0.5, 2, 1]}}");
    EXPECT_FALSE(data->FindClip("_swing_before"));
    // The first phase shrinks from 1 second to 0.5, so 0.25 is halfway to its key; easing in gives
    // 0.5 squared, a quarter of the way to 100.
    EXPECT_NEAR(ArmAt(data, "attack_before", 0.25f).x, 0.25f, CLOSE);
    EXPECT_NEAR(ArmAt(data, "attack_before", 0.5f).x, 1, CLOSE);
    EXPECT_NEAR(ArmAt(data, "attack_judge", 0).x, 1, CLOSE);
    EXPECT_NEAR(ArmAt(data, "attack_after", 1).x, 4, CLOSE);
    EXPECT_TRUE(data->FindClip("attack_before")->events.empty());
    EXPECT_TRUE(data->FindClip("attack_judge")->loops);
    // An event on the border of two phases goes to the later one, at its start.
    EXPECT_EQ(data->FindClip("attack_judge")->events.at(0).time, 0);
    EXPECT_EQ(data->FindClip("attack_after")->events.at(0).name, "done");
}

TEST(SkeletonBuilder, MistakesNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"bone: {}", "a skeleton has no field 'bone'"},
        {"bones: {tail: {parent: hip}}", "there is no bone 'hip'"},
        {"bones: {tail: {parent: tail}}", "the bone 'tail' depends on itself"},
        {"slots: {hat: arm}", "there is no art 'hat'"},
        {"parts: {wepon: axe}", "no slot or clip shows a part 'wepon'"},
        {"clips: {run: sprint}", "there is no clip 'sprint'"},
        {"clips: {run: run}", "the clip 'run' is like itself"},
        {"clips: {run: {arm.x: 1}}", "the clip 'run' needs a length"},
        {"clips: {walk: {leg.x: 1}}", "there is no bone 'leg'"},
        {"clips: {walk: {arm.z: 1}}", "a bone has no property 'z'"},
        {"clips: {walk: {arm.x: {2: 1}}}", "'2' is not a time"},
        {"clips: {walk: {arm.x: far}}", "'far' is not a number"},
    };
    for (const auto& [yaml, message] : cases) {
        const std::string role = std::string("extends: rig\n") + yaml;
        EXPECT_THAT([&] { BuildRole(role); }, ThrowsError(std::string("role:2: ") + message));
    }
    EXPECT_THAT([] { BuildRole("extends: ring"); }, ThrowsError("'ring' extends itself"));
}

}  // namespace
}  // namespace hx
