/*
 * Drives skeleton figures through clips, skins and direct bone writes, and compares what comes out
 * with hand-worked numbers or with a second figure posed another way. One small puppet, encoded
 * and decoded like a real asset, feeds the tests, some of which add bones, slots or clips to it
 * first. Early tests step tracks, animators and paces and read back the arm's place or the events
 * heard. Later ones put figures on the same decoded data, where equal samples may share a pose,
 * beside figures on a second decoding of the same bytes, and ask for exactly equal bones and draw
 * lists. An equal placement number is the sign that two figures share.
 */
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/figure_notice.h"
#include "engine/animation/skeleton/shared_poses.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/assets/package.h"
#include "engine/render/draw_list.h"
#include "engine/render/image32.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The index of the arm in the bone list of the puppet. Tests add bones behind the existing four,
// so this index and the literal 3 for the hand stay right.
constexpr int ARM = 2;
constexpr float CLOSE = 1e-3f;

/// Slides the arm along x at a steady speed.
SkeletonClip Slide(std::string name, float length, bool loops, float start, float speed) {
    // One curve on the arm's first channel, x, with one key that holds a time, a value and a
    // slope. The arm stands at start + speed * time: 0.5 for idle at half a second, and 8
    // throughout for far, whose speed is 0.
    return {std::move(name), length, loops, {{ARM * CHANNELS_PER_BONE, 0, 1}}, {{0, start, speed}}};
}

// A root, a target at x 10, an arm that aims at the target and a hand one unit along the arm. The
// one slot hangs on the hand, so the picture moves with whatever the arm does. Parents and aims
// are indexes into the bone list, so inserting a bone in the middle would shift them.
SkeletonData Puppet() {
    SkeletonData data;
    data.bones = {{"root"}, {"target", 0, {10, 0}}, {.name = "arm", .parent = 0, .aimAt = 1}, {"hand", ARM, {1, 0}}};
    data.slots = {{"held", 3, 0}};
    // A skin gives a picture for each part, and NO_INDEX means that the part shows nothing. So the
    // default skin leaves the hand empty and armed puts the stick there.
    data.skins = {{"default", {NO_INDEX}}, {"armed", {0}}};
    data.pictures = {{"Assets/Package/stick.png", nullptr, {0, 0, 2, 1}}};
    data.clips = {Slide("idle", 1, true, 0, 1), Slide("far", 1, true, 8, 0), Slide("open", 2, false, 0, 1)};
    data.clips[0].events = {{0, "start"}, {0.5f, "middle"}};
    // The first two events lie so close together that a single quick step passes both, and the
    // last falls exactly on the clip's length of 2.
    data.clips[2].events = {{0.01f, "first"}, {0.02f, "second"}, {2, "end"}};
    data.reach = {-2, -2, 12, 4};
    return data;
}

// Holds one spawned figure and a log of what its signals told. The members point at the figure
// spawned last, and tests append to the log from their own handlers.
class SkeletonTest : public EngineTest {
protected:
    // Registers the picture and the skeleton before a test body runs, since the scene text in
    // Spawn names the puppet and the puppet names the picture.
    SkeletonTest() {
        const Sprite stick({}, Image32(Int2(4), COLOR_WHITE));
        Package::Default().Add("Assets/Package/stick.png", Sprite::KIND, stick.Encode());
        Package::Default().Add("Assets/Package/Puppet.skeleton", SkeletonData::KIND, Puppet().Encode());
    }

    // Further lines of scene text go in through the argument, such as an Animator or a position.
    // The animator member is of use only to tests that add one there.
    void Spawn(const std::string& more = "") {
        object = Build("SkeletonAnimation: {skeleton: Puppet, skin: armed}\n" + more);
        figure = object->GetComponent<SkeletonAnimation>();
        animator = object->GetComponent<Animator>();
    }

    // Going through GetSkeleton matters: it brings the pose up to date with the tracks before the
    // bones are read. The root rests at the origin, so the world x equals the value that the clip
    // gives the arm.
    float ArmX() const { return figure->GetSkeleton().Bones()[ARM].worldPosition.x; }

    Ref<GameObject> object;
    Ref<SkeletonAnimation> figure;
    Ref<Animator> animator;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, QueuedClipsTakeOverWithTheTimeLeftOver) {
    Spawn();
    SkeletonTracks& tracks = figure->Tracks();
    tracks.started.Connect(*object, [&](int, const SkeletonClip& clip) { heard.push_back("+" + clip.name); });
    tracks.completed.Connect(*object, [&](int, const SkeletonClip& clip) { heard.push_back("-" + clip.name); });

    // Play returns the clip's length, here 2, and runs before Queue because it is an argument of
    // it. The delay of 2.5 counts from the start of open, which leaves a gap of half a second
    // after its end.
    tracks.Queue(0, "far", false, tracks.Play(0, "open", false) + 0.5f);
    tracks.Queue(0, "idle", true);
    tracks.Advance(2.25f);
    EXPECT_NEAR(ArmX(), 2, CLOSE) << "the last pose holds through the delay";
    tracks.Advance(2.5f);
    EXPECT_NEAR(ArmX(), 0.25f, CLOSE);
    EXPECT_THAT(heard, ElementsAre("+open", "-open", "+far", "-far", "+idle", "-idle"));

    // Without clips the arm falls back to its rest position, at x 0.
    tracks.Clear();
    EXPECT_EQ(ArmX(), 0);
    EXPECT_THAT([&] { tracks.Play(0, "fly", true); }, ThrowsError("no clip 'fly'"));
}

// The steps end at 0, 0.5, 0.5, 1 and 2.25. The zero step in the middle must not tell of the event
// at 0.5 again, and the last step crosses 1.5 and 2, which gives one more middle and one more
// start.
TEST_F(SkeletonTest, EachEventComesOncePerLoopHoweverTheTimeIsCut) {
    Spawn();
    figure->Tracks().eventReached.Connect(*object, [&](const std::string& name) { heard.push_back(name); });
    figure->Tracks().Play(0, "idle", true);
    for (const float step : {0.f, 0.5f, 0.f, 0.5f, 1.25f}) figure->Tracks().Advance(step);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "start", "middle", "start"));
}

TEST_F(SkeletonTest, AStepTellsOfEachMomentThatItReachesAndOfNoOther) {
    Spawn();
    SkeletonTracks& tracks = figure->Tracks();
    tracks.started.Connect(*object, [&](int, const SkeletonClip& clip) { heard.push_back("+" + clip.name); });
    tracks.completed.Connect(*object, [&](int, const SkeletonClip& clip) { heard.push_back("-" + clip.name); });
    tracks.eventReached.Connect(*object, [&](const std::string& name) { heard.push_back(name); });
    // The inner lambda copies the seconds, because it runs in the loop below, long after this call
    // and its parameter are gone.
    const auto advance = [&tracks](float seconds) { return [&tracks, seconds] { tracks.Advance(seconds); }; };
    // The rows are one continuous run, so reordering or removing one changes what the later ones
    // hear. After four quarter steps idle stands at 1; the 0.3 steps lead to 2.2, and 1.25 more to
    // 3.45, past 2.5 and 3 but short of the middle at 3.5.
    const struct {
        const char* step;
        std::function<void()> take;
        std::vector<std::string> told;
    } STEPS[] = {
        {"idle played", [&] { tracks.Play(0, "idle", true); }, {"+idle"}},
        {"the first step, from its start", advance(0.25f), {"start"}},
        {"up to its middle", advance(0.25f), {"middle"}},
        {"short of its end", advance(0.25f), {}},
        {"up to its end", advance(0.25f), {"-idle", "start"}},
        {"into the second loop", advance(0.3f), {}},
        {"past its middle", advance(0.3f), {"middle"}},
        {"short of its end again", advance(0.3f), {}},
        {"over its end", advance(0.3f), {"-idle", "start"}},
        {"held still", advance(0), {}},
        {"over a middle and an end", advance(1.25f), {"middle", "-idle", "start"}},
        {"open played", [&] { tracks.Play(0, "open", false); }, {"+open"}},
        {"past its first event", advance(0.015f), {"first"}},
        {"past its second", advance(1), {"second"}},
        {"past its end", advance(1.5f), {"end", "-open"}},
        {"held at its end", advance(1), {}},
        {"idle queued", [&] { tracks.Queue(0, "idle", true); }, {}},
        {"taking over", advance(0.25f), {"+idle", "start"}},
        {"up to the middle after taking over", advance(0.25f), {"middle"}},
    };
    // The log is emptied before each step, so that a row lists just what its own step told. An
    // event that comes late or twice therefore fails in the row where it happens. Idle, queued
    // after open had ended, starts with the step that follows and does not catch up on the time
    // that open was held.
    for (const auto& [step, take, told] : STEPS) {
        heard.clear();
        take();
        EXPECT_THAT(heard, testing::ElementsAreArray(told)) << step;
    }
}

// GetSkeleton clears the mark and a change to the tracks sets it. Even an Advance of 0 counts as a
// change, so a reader may pose once too often but does not miss a move.
TEST_F(SkeletonTest, TheNoticeTellsWhetherTheTracksMovedSinceTheyLastPosedTheFigure) {
    Spawn();
    // The reference is taken once and read after every step, so the figure has to keep updating
    // this same notice rather than hand out a new one.
    const FigureNotice& notice = *figure->Notice();
    const struct {
        const char* step;
        std::function<void()> take;
        bool isStale;
    } STEPS[] = {
        {"posed", [&] { figure->GetSkeleton(); }, false},
        {"stepped", [&] { figure->Tracks().Advance(0.1f); }, true},
        {"stepped again unposed", [&] { figure->Tracks().Advance(0.1f); }, true},
        {"posed again", [&] { figure->GetSkeleton(); }, false},
        {"posed once more", [&] { figure->GetSkeleton(); }, false},
        {"held still", [&] { figure->Tracks().Advance(0); }, true},
        {"posed after holding", [&] { figure->GetSkeleton(); }, false},
        {"given a clip", [&] { figure->Tracks().Play(0, "idle", true); }, true},
        {"cleared unposed", [&] { figure->Tracks().Clear(); }, true},
        {"posed cleared", [&] { figure->GetSkeleton(); }, false},
    };
    // Rows build on one another here too: the first poses the figure to start from a known state,
    // and two steps in a row check that the mark stays set until the next pose.
    for (const auto& [step, take, isStale] : STEPS) {
        take();
        EXPECT_EQ(notice.isPoseStale, isStale) << step;
    }
}

TEST_F(SkeletonTest, AnimatorBlendsFromAnOffsetAndIgnoresUnknownStates) {
    Spawn("Animator: {defaultState: far, speed: 0}");
    // Blends over one second into idle, which starts 1.25 into its time. The unknown state played
    // next must leave both the blend and the current state as they are.
    animator->CrossFade("idle", 1, 1.25f);
    animator->Play("fly");
    RunSeconds(1);
    EXPECT_EQ(ArmX(), 8) << "at speed 0 not even the blend moves";

    // Stepping the tracks directly goes past the animator and its speed of 0. A quarter of the
    // one-second blend gives idle a weight of 0.25, and its time of 1.5 wraps to 0.5, so the arm
    // stands at 6 + 0.125 = 6.125.
    figure->Tracks().Advance(0.25f);
    EXPECT_NEAR(ArmX(), 0.75f * 8 + 0.25f * 0.5f, CLOSE);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->ClipLength("open"), 2);
    EXPECT_EQ(animator->ClipLength("fly"), 0);
}

// At speed 5, 0.3 seconds cover 1.5 of the clip: both early events, but not the end at 2. The
// second run goes past it.
TEST_F(SkeletonTest, AFastAnimatorMissesNoEventAndSurvivesAHandlerThatDropsTheData) {
    Spawn("Animator: {defaultState: open, speed: 5}");
    // The handler drops the data while the event is still being told, and reads the name only
    // afterwards. So the tracks must keep neither the name nor their own walk through the clip
    // dependent on the figure's data.
    animator->clipEvent.Connect(*object, [&](const std::string& name) {
        if (name == "end") figure->SetData(nullptr);
        heard.push_back(name);
    });
    RunSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    RunSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("first", "second", "end"));
}

// Steps are scaled by the product of the own speed and the pace: 0.25 seconds * 0.5 * 2 moves the
// arm by 0.25. With the pace at 0 nothing moves, whatever the own speed.
TEST_F(SkeletonTest, FollowersStepByTheirPaceOnTopOfTheirOwnSpeed) {
    const auto pace = std::make_shared<Pace>(Pace{.speed = 0});
    Spawn("Animator: {defaultState: idle, speed: 0.5}");
    animator->SetPace(pace);
    // This figure has no Animator. It plays the clip named in its own component, with timeScale as
    // its own speed, so the test covers both ways in which a figure can follow a pace.
    const Ref<SkeletonAnimation> loose =
        Build("SkeletonAnimation: {skeleton: Puppet, clip: idle, timeScale: 0.5}")->GetComponent<SkeletonAnimation>();
    loose->pace = pace;
    const auto looseX = [&] { return loose->GetSkeleton().Bones()[ARM].worldPosition.x; };

    RunSeconds(0.25f);
    EXPECT_EQ(ArmX(), 0);
    EXPECT_EQ(looseX(), 0);
    // Both followers hold the same Pace object, so writing this one field reaches them without
    // another call.
    pace->speed = 2;
    RunSeconds(0.25f);
    EXPECT_NEAR(ArmX(), 0.25f, CLOSE) << "a change reaches every follower in the next step";
    EXPECT_NEAR(looseX(), 0.25f, CLOSE);

    // From here the own speed counts alone: 0.5 seconds * 0.5 adds 0.25 to the 0.25 already
    // covered.
    animator->SetPace(nullptr);
    RunSeconds(0.5f);
    EXPECT_NEAR(ArmX(), 0.5f, CLOSE) << "without a pace, its own speed alone";
}

// With the target at (0, 10) the arm points straight up, which turns the hand by 90 and puts it at
// y 1. The animator still poses the figure at speed 0, so the frames run here show that posing
// leaves the written position alone.
TEST_F(SkeletonTest, AWrittenControlBoneAimsUntilTheSetupPoseReturns) {
    Spawn("Animator: {defaultState: idle, speed: 0}");
    figure->GetSkeleton().FindBone("target")->position = {0, 10};
    RunFrames(2);
    // The reference is held across the reset below and read again, so the reset has to write into
    // the same bones.
    const Bone& hand = *figure->GetSkeleton().FindBone("hand");
    EXPECT_NEAR(hand.WorldRotation(), 90, CLOSE);
    EXPECT_NEAR(hand.worldPosition.y, 1, CLOSE);

    figure->GetSkeleton().SetToSetupPose();
    EXPECT_EQ(hand.worldPosition, Vec2(1, 0));
}

TEST_F(SkeletonTest, ABoneSetInPlaceAimsThePoseAndSharesAgainOnceBackAtRest) {
    const auto data = SkeletonData::Decode({"Puppet", Puppet().Encode()});
    const int target = data->BoneIndex("target");
    const int hand = data->BoneIndex("hand");
    const std::array samples{ClipSample{&data->clips[0], 0, 1}};
    // Both figures use one decoded data object, and the sample points into it. Equal placements
    // can then mean a shared pose.
    Skeleton writer(data);
    Skeleton twin(data);
    twin.Pose(samples);

    writer.SetBonePosition(target, {0, 10});
    writer.Pose(samples);
    EXPECT_NE(writer.Placement(), twin.Placement()) << "a figure with a bone away from its rest poses alone";
    // Bones are read through a const figure, here and below. The other overload hands out bones
    // that the caller may change, and so ends the share.
    EXPECT_NEAR(std::as_const(writer).Bones()[hand].WorldRotation(), 90, CLOSE);

    // The position must be exactly the one at rest for the figure to share again.
    writer.SetBonePosition(target, data->bones[target].position);
    writer.Pose(samples);
    EXPECT_EQ(writer.Placement(), twin.Placement()) << "back at rest, it takes the pose of its twin";
    EXPECT_EQ(std::as_const(writer).Bones()[hand].axisX, std::as_const(twin).Bones()[hand].axisX);
    EXPECT_THAT([&] { writer.SetBonePosition(99, {}); }, ThrowsError("no bone 99"));
}

// The skin set by hand lasts until Initialize(true), which goes back to the skin in the
// component's text, armed. The stick is 2 by 1 and hangs on the hand at x 1, hence the bounds.
TEST_F(SkeletonTest, SkinsChooseWhatIsShownAndAReloadRestoresTheTemplates) {
    Spawn();
    figure->GetSkeleton().SetSkin("default");
    EXPECT_EQ(figure->GetSkeleton().Bounds(), Rect{});
    EXPECT_THAT([&] { figure->GetSkeleton().SetSkin("gold"); }, ThrowsError("no skin 'gold'"));
    figure->Initialize(true);
    EXPECT_EQ(figure->GetSkeleton().Bounds(), (Rect{1, 0, 2, 1}));
}

TEST_F(SkeletonTest, APartThatOnlyAClipShowsAppearsOnceItsKeyPassesInEverySkinThatHasIt) {
    SkeletonData data = Puppet();
    // The slot shows nothing in the setup pose. The key alone brings the part in, from one second
    // into open.
    data.slots[0].part = NO_INDEX;
    data.clips[2].partKeys = {{1, 0, 0}};
    Skeleton skeleton(SkeletonData::Decode({"Puppet", data.Encode()}));
    // Poses anew before measuring. At 1.5 the arm stands at 1.5 and the hand one further, so the
    // stick begins at 2.5.
    const auto boundsAt = [&](float time) {
        skeleton.Pose(data.clips[2], time);
        return skeleton.Bounds();
    };

    skeleton.SetSkin("armed");
    EXPECT_EQ(boundsAt(0.5f), Rect{});
    EXPECT_EQ(boundsAt(1.5f), (Rect{2.5f, 0, 2, 1}));
    // The key still names the part, but this skin has no picture for it, so the bounds are empty.
    // Going back to armed shows it again.
    skeleton.SetSkin("default");
    EXPECT_EQ(boundsAt(1.5f), Rect{});
    skeleton.SetSkin("armed");
    EXPECT_EQ(boundsAt(1.5f), (Rect{2.5f, 0, 2, 1}));
}

TEST_F(SkeletonTest, AFigureThatPlacesOnlySomeBonesShowsAndTellsWhatAWholePoseWould) {
    // These are places in the bone list, in the order of the four push_back calls below. The tail
    // comes first and takes index 4, which tip and loose name as their parent.
    constexpr int TIP = 5;
    constexpr int SPARE = 6;
    constexpr int LOOSE = 7;
    SkeletonData data = Puppet();
    data.bones.push_back({.name = "tail", .parent = 0, .position = {0, 3}, .rotation = 20});
    data.bones.push_back({.name = "tip", .parent = 4, .position = {1, 1}});
    data.bones.push_back({.name = "spare", .parent = ARM, .position = {2, 0}, .rotation = -30});
    data.bones.push_back({.name = "loose", .parent = 4, .position = {0, 1}, .rotation = 45});
    data.slots.push_back({"flag", SPARE, 1});
    // The second part belongs to the flag on the spare bone, and only the flagged skin has a
    // picture for it. Changing to that skin therefore makes a bone necessary that was not placed
    // before.
    data.skins = {{"default", {NO_INDEX, NO_INDEX}}, {"armed", {0, NO_INDEX}}, {"flagged", {0, 0}}};
    // The arm aims at a target that rises, so that the hand needs the target placed too.
    data.clips[0].curves.push_back({1 * CHANNELS_PER_BONE + static_cast<int>(BoneChannel::Y), 1, 1});
    // The curve above starts at key 1, this one, since key 0 belongs to the slide of the arm. The
    // target rises by 4 a second and the arm turns with it.
    data.clips[0].keys.push_back({0, 0, 4});
    const auto decoded = SkeletonData::Decode({"Puppet", data.Encode()});
    Skeleton whole(decoded);
    Skeleton some(decoded);
    // Compares for exact equality, without a tolerance: placing fewer bones must not change the
    // arithmetic for those that are placed.
    const auto expectSame = [&](int bone) {
        const Bone& mine = some.PlacedBone(bone);
        const Bone& theirs = whole.Bones()[bone];
        EXPECT_EQ(mine.worldPosition, theirs.worldPosition) << bone;
        EXPECT_EQ(mine.axisX, theirs.axisX) << bone;
        EXPECT_EQ(mine.axisY, theirs.axisY) << bone;
        EXPECT_EQ(mine.alpha, theirs.alpha) << bone;
    };
    // Both figures must take the same time before they are compared, and keep doing so after the
    // skin changes.
    const auto poseBoth = [&](float time) {
        for (Skeleton* skeleton : {&whole, &some}) skeleton->Pose(data.clips[0], time);
    };

    for (Skeleton* skeleton : {&whole, &some}) skeleton->SetSkin("armed");
    EXPECT_THAT([&] { some.PlaceOnlyShownBonesAnd(std::array{99}); }, ThrowsError(""));
    some.PlaceOnlyShownBonesAnd(std::array{TIP});
    poseBoth(0.3f);
    // The hand is placed because a slot shows something on it, and the tip because it was asked
    // for. The tip also needs its parent, the tail, which no slot uses.
    for (const int bone : {3, TIP}) expectSame(bone);
    // Nothing shown hangs on these two and nobody asked for them, so reading one is an error
    // rather than an outdated position.
    for (const int bone : {SPARE, LOOSE}) EXPECT_THAT([&] { some.PlacedBone(bone); }, ThrowsError("leave the bone"));
    const Rect armed = whole.Bounds();
    EXPECT_EQ(some.Bounds(), armed);

    // A skin that shows more is drawn right at once, before the next pose.
    poseBoth(0.6f);
    // No pose follows before the checks, so the change of skin itself has to place the spare bone
    // at the time of the last pose. The loose bone is still not needed and stays refused.
    for (Skeleton* skeleton : {&whole, &some}) skeleton->SetSkin("flagged");
    EXPECT_NE(whole.Bounds(), armed);
    EXPECT_EQ(some.Bounds(), whole.Bounds());
    expectSame(SPARE);
    EXPECT_THAT([&] { some.PlacedBone(LOOSE); }, ThrowsError("leave the bone"));

    // Reading all the bones places all of them, now and in later poses.
    some.Bones();
    expectSame(LOOSE);
    // One read of all the bones has a lasting effect: this pose places the loose bone too, without
    // another call to Bones.
    poseBoth(0.9f);
    expectSame(LOOSE);
}

// Compares two lists down to the bytes of their vertices, so even a difference in rounding fails.
// An ASSERT here leaves just this function, and the calling test goes on.
void ExpectSameLists(const DrawList& mine, const DrawList& expected, const std::string& what) {
    ASSERT_EQ(mine.Vertices().size(), expected.Vertices().size()) << what;
    // Empty lists have nothing to compare, and their data pointer may be null, which memcmp does
    // not allow even for a length of 0.
    if (!mine.Vertices().empty()) {
        EXPECT_EQ(0, std::memcmp(mine.Vertices().data(), expected.Vertices().data(), mine.Vertices().size_bytes()))
            << what;
    }
    EXPECT_THAT(mine.Indices(), testing::ElementsAreArray(expected.Indices())) << what;
    // Must hold before the loop, which uses one index for the batches of both lists.
    ASSERT_EQ(mine.DrawCalls(), expected.DrawCalls()) << what;
    // What a figure's draw call is made of.
    const auto callOf = [](const Batch& batch) {
        return std::tuple(batch.texture.get(), batch.shading, batch.firstIndex, batch.indexCount);
    };
    for (int i = 0; i < mine.DrawCalls(); ++i) {
        EXPECT_EQ(callOf(mine.Batches()[i]), callOf(expected.Batches()[i])) << what << ", batch " << i;
    }
    EXPECT_THAT(mine.Pages(), testing::ElementsAreArray(expected.Pages())) << what;
}

TEST_F(SkeletonTest, FiguresAtRestShareTheirPosesAndEachShowsWhatItsOwnPoseWould) {
    constexpr int TAIL = 4;
    SkeletonData data = Puppet();
    data.bones.push_back({.name = "tail", .parent = ARM, .position = {0, 3}, .rotation = 20});
    // The part comes in with idle's key at 0.25, so a shared pose has to carry what the slots show
    // as well as where the bones stand.
    data.slots[0].part = NO_INDEX;
    data.clips[0].partKeys = {{0.25f, 0, 0}};
    data.clips[1].curves.push_back({TAIL * CHANNELS_PER_BONE + static_cast<int>(BoneChannel::Rotation), 1, 1});
    data.clips[1].keys.push_back({0, 10, 30});
    const std::string bytes = data.Encode();
    const auto shared = SkeletonData::Decode({"Puppet", bytes});
    // Posed step by step on data of their own, which no other figure shares.
    const auto alone = SkeletonData::Decode({"Puppet", bytes});

    // The samples point into the clips of the data passed in, so a figure needs samples made from
    // its own data. Far is read at twice the time, to give the two clips different times.
    const auto samplesOf = [](const SkeletonData& of, float time) {
        return std::vector<ClipSample>{{&of.clips[0], time, 0.75f}, {&of.clips[1], time * 2, 0.25f}};
    };
    // The reference path: the pose is cleared, the clips are added one by one with their weights,
    // and the bones are placed last. It starts from a cleared pose so that nothing of the previous
    // time is added in.
    const auto poseAlone = [&](Skeleton& figure, float time) {
        figure.ClearPose();
        for (const ClipSample& sample : samplesOf(*alone, time))
            figure.AddClip(*sample.clip, sample.time, sample.weight);
        figure.UpdateWorldTransform();
    };
    // Both figures come in as const, so that comparing them does not end a share and spoil the
    // checks that follow.
    const auto expectSame = [](const Skeleton& mine, const Skeleton& theirs, const std::string& what) {
        for (size_t bone = 0; bone < mine.Bones().size(); ++bone) {
            const Bone& one = mine.Bones()[bone];
            const Bone& other = theirs.Bones()[bone];
            EXPECT_EQ(one.position, other.position) << what << " " << bone;
            EXPECT_EQ(one.worldPosition, other.worldPosition) << what << " " << bone;
            EXPECT_EQ(one.axisX, other.axisX) << what << " " << bone;
            EXPECT_EQ(one.axisY, other.axisY) << what << " " << bone;
            EXPECT_EQ(one.alpha, other.alpha) << what << " " << bone;
        }
        EXPECT_EQ(mine.Bounds(), theirs.Bounds()) << what;
    };

    const auto expectDrawnAlike = [](const Skeleton& mine, const Skeleton& theirs, const std::string& what) {
        std::array<DrawList, 2> lists;
        for (DrawList& list : lists) list.SetView(glm::ortho(-20.f, 20.f, -20.f, 20.f));
        mine.Draw(lists[0], Mat4(1), {});
        theirs.Draw(lists[1], Mat4(1), {});
        ExpectSameLists(lists[0], lists[1], what);
    };

    // Each figure has a partner at the same index that gets the same changes but is posed step by
    // step. Figure 1 stays plain; the others differ in bones placed, a moved target, a slot's
    // colour, the whole colour or the skin.
    std::vector<Skeleton> figures(7, Skeleton(shared));
    std::vector<Skeleton> expected(7, Skeleton(alone));
    Skeleton& whole = figures[1];
    Skeleton& moved = figures[2];
    Skeleton& writer = figures[3];
    for (std::vector<Skeleton>* crowd : {&figures, &expected}) {
        // Goes first, since the last figure is set back to the default skin further down.
        for (Skeleton& figure : *crowd) figure.SetSkin("armed");
        (*crowd)[0].PlaceOnlyShownBonesAnd(std::array{ARM});
        (*crowd)[2].FindBone("target")->position = {0, 10};
        // These share the bones, but show them otherwise.
        (*crowd)[4].FindSlot("held")->color = {1, 0, 0, 0.5f};
        (*crowd)[5].color = {0.5f, 0.5f, 1, 1};
        (*crowd)[6].SetSkin("default");
    }
    // The first to take the pose places only some bones, yet the others read all of theirs.
    for (Skeleton& figure : figures) figure.Pose(samplesOf(*shared, 0.5f));
    for (Skeleton& figure : expected) poseAlone(figure, 0.5f);
    // Reading bones through a const figure hands none out, which would end its share.
    const Skeleton& seen = whole;
    // The target of this figure is at (0, 10), so its arm points up, while the plain figure's arm
    // points along x.
    EXPECT_NE(std::as_const(moved).Bones()[ARM].axisX, seen.Bones()[ARM].axisX) << "a moved bone's figure poses alone";
    for (size_t i = 0; i < figures.size(); ++i) expectSame(figures[i], expected[i], Format("figure {0}", i));
    for (size_t i = 0; i < figures.size(); ++i) expectDrawnAlike(figures[i], expected[i], Format("figure {0}", i));

    // A figure that moves a bone leaves the others' poses as they were, even after many other poses were taken.
    for (Skeleton* figure : {&writer, &expected[3]}) {
        // Written to the figure and its partner alike, so that the later comparison of the pair
        // still holds.
        figure->FindBone("hand")->position = {2, 2};
        // Writing a local position does not move the bone in the world until the bones are placed
        // again.
        figure->UpdateWorldTransform();
    }
    EXPECT_NE(std::as_const(writer).Bones()[3].worldPosition, seen.Bones()[3].worldPosition);
    // What a shared pose shows is drawn once, and must not outlive the pose when its place is filled again.
    Skeleton passer(shared);
    Skeleton follower(shared);
    Skeleton passerAlone(alone);
    for (Skeleton* figure : {&passer, &follower, &passerAlone}) figure->SetSkin("armed");
    for (int step = 0; step < 200; ++step) {
        // Gives 200 different times: 0 to 0.99 in steps of 0.01, then the same shifted by 0.001.
        // No step can find an earlier step's pose, so new ones keep coming, and each half passes
        // the part key at 0.25.
        const float time = static_cast<float>(step % 100) / 100 + (step < 100 ? 0.f : 1e-3f);
        for (Skeleton* figure : {&passer, &follower}) figure->Pose(samplesOf(*shared, time));
        poseAlone(passerAlone, time);
        // The follower poses second but draws first, so each of the two checks meets the shared
        // pose in another state.
        expectDrawnAlike(follower, passerAlone, Format("step {0}", step));
        expectDrawnAlike(passer, passerAlone, Format("step {0}, the first to pose", step));
    }
    // A slot handed out shows the pose's part, before and after the clip's key.
    const Slot& held = *follower.FindSlot("held");
    EXPECT_EQ(held.Part(), 0);
    for (const float time : {0.1f, 0.6f}) {
        for (Skeleton* figure : {&passer, &follower}) figure->Pose(samplesOf(*shared, time));
        poseAlone(passerAlone, time);
        EXPECT_EQ(held.Part(), time < 0.25f ? NO_INDEX : 0) << time;
        expectDrawnAlike(follower, passerAlone, Format("a slot handed out, at {0}", time));
    }
    // The seven still hold their pose from time 0.5, although more than 200 others have been taken
    // since.
    for (size_t i = 0; i < figures.size(); ++i)
        expectSame(figures[i], expected[i], Format("afterwards, figure {0}", i));

    // The setup pose brings a figure back to rest, and to sharing.
    moved.SetToSetupPose();
    // The passer takes the same samples, and the reset figure must end up on the very same pose
    // and not merely on equal numbers.
    moved.Pose(samplesOf(*shared, 0.1f));
    passer.Pose(samplesOf(*shared, 0.1f));
    expectSame(moved, passer, "back at rest");
    EXPECT_EQ(moved.Placement(), passer.Placement()) << "figures that share a pose read alike";
    EXPECT_EQ(moved.Bounds(), Rect{}) << "before its key, the clip shows no part";

    // A bone put back where it rests shares again, though its figure keeps its bones for whoever holds one.
    Bone& hand = *writer.FindBone("hand");
    // No clip moves the hand, so the passer's local position for it is the one at rest.
    hand.position = std::as_const(passer).Bones()[3].position;
    for (Skeleton* figure : {&passer, &writer}) figure->Pose(samplesOf(*shared, 0.7f));
    EXPECT_EQ(writer.Placement(), passer.Placement());
    expectSame(writer, passer, "put back");
    // Writes through the reference from before the share. The figure must take this up as its own
    // change and leave the pose that the passer reads untouched.
    hand.position = {2, 2};
    writer.UpdateWorldTransform();
    EXPECT_NE(std::as_const(writer).Bones()[3].worldPosition, std::as_const(passer).Bones()[3].worldPosition)
        << "a bone held since is the figure's own";
    // The hand is off its rest position again, so equal samples no longer lead to a share.
    writer.Pose(samplesOf(*shared, 0.7f));
    EXPECT_NE(writer.Placement(), passer.Placement());
}

// The first figure to bring new samples works its pose out for itself, the second keeps one, and
// the rest take it. Once poses prove to be taken by others, the first keeps its pose as well.
TEST_F(SkeletonTest, APoseIsKeptOnceASecondFigureWorksItOutWhileFewShareAndAtOnceWhenACrowdDoes) {
    const std::string bytes = Puppet().Encode();
    const auto data = SkeletonData::Decode({"Puppet", bytes});
    const auto alone = SkeletonData::Decode({"Puppet", bytes});
    const auto at = [](const SkeletonData& of, float time) { return std::vector<ClipSample>{{&of.clips[0], time, 1}}; };
    std::vector<Skeleton> crowd(8, Skeleton(data));
    Skeleton twin(alone);
    // Nobody takes what a figure alone keeps.
    for (int step = 0; step < 200; ++step) crowd[0].Pose(at(*data, static_cast<float>(step) * 1e-3f));

    for (int step = 0; step < 50; ++step) {
        const float time = 0.5f + static_cast<float>(step) * 1e-3f;
        for (Skeleton& figure : crowd) figure.Pose(at(*data, time));
        // Starts at 2, because figure 1 is the one that the rest are compared with and figure 0
        // may still stand alone.
        for (size_t i = 2; i < crowd.size(); ++i) {
            EXPECT_EQ(crowd[i].Placement(), crowd[1].Placement()) << "the second keeps it for the rest, step " << step;
        }
        if (step == 0) EXPECT_NE(crowd[0].Placement(), crowd[1].Placement()) << "the first only notes the samples";
        // The twin lives on data of its own and shows where the arm belongs, so a figure that
        // works alone is checked for its values too.
        twin.ClearPose();
        twin.AddClip(alone->clips[0], time, 1);
        twin.UpdateWorldTransform();
        EXPECT_EQ(std::as_const(crowd[0]).Bones()[ARM].worldPosition, std::as_const(twin).Bones()[ARM].worldPosition);
    }
    EXPECT_EQ(crowd[0].Placement(), crowd[1].Placement()) << "in a crowd in step, the first keeps its pose again";
}

TEST_F(SkeletonTest, APoseCountsItsHoldersThroughCopiesMovesAndResetsAndGoesWithTheLast) {
    PoseHold<SharedPose> made = PoseHold<SharedPose>::Make();
    const SharedPose* const pose = made.Get();
    EXPECT_EQ(made.Holders(), 1u);

    // A hold that can write converts to one that only reads. Both count as holders of the same
    // pose.
    PoseHold<const SharedPose> reader = made;
    EXPECT_EQ(reader.Get(), pose);
    EXPECT_EQ(made.Holders(), 2u);
    PoseHold<const SharedPose> second = reader;
    EXPECT_EQ(made.Holders(), 3u);
    PoseHold<const SharedPose> moved = std::move(second);
    EXPECT_FALSE(second) << "a move leaves nothing behind";
    EXPECT_EQ(made.Holders(), 3u);
    // Taking the pose it already has must neither free it in between nor change the count.
    moved = reader;  // the same pose again
    EXPECT_EQ(made.Holders(), 3u);
    // Three holds before: made, reader and moved. The one in moved is given up and the one from
    // made takes its place, which leaves two.
    moved = PoseHold<const SharedPose>(std::move(made));
    EXPECT_FALSE(made);
    EXPECT_EQ(reader.Holders(), 2u) << "the hold that moved was the one that the other gave up";
    moved.Reset();
    // A second reset finds an empty hold and must not count down again.
    moved.Reset();
    EXPECT_EQ(reader.Holders(), 1u);
    EXPECT_EQ(reader.Get(), pose);
    reader = nullptr;  // the last: under the sanitizers, a pose left behind or let go twice fails the test
    EXPECT_EQ(reader.Holders(), 0u);
}

// A pose may be filled again in place when nobody holds it. While someone does, keeping the same
// samples takes another pose instead, and the first becomes available again once let go.
TEST_F(SkeletonTest, APosePushedOutWhileHeldIsUsedAgainOnceFreeAndShowsNothingOfItsLastUse) {
    const SkeletonData data = Puppet();
    const std::vector<ClipSample> samples{{&data.clips[0], 0.5f, 1}};
    std::vector<Bone> rest(data.bones.size());
    for (size_t bone = 0; bone < rest.size(); ++bone) rest[bone].position = data.bones[bone].position;
    SharedPoses poses;
    // Asks with the same samples each time, so the tests below turn on who holds the pose and not
    // on what it shows.
    const auto keep = [&] { return poses.Keep(samples, rest, rest.size() * CHANNELS_PER_BONE, data.slots.size()); };

    PoseHold<SharedPose> held = keep();
    const SharedPose* const first = held.Get();
    held.Reset();
    // The hold returned here ends with the statement, which leaves the pose free for the next
    // call.
    EXPECT_EQ(keep().Get(), first) << "nobody holds it, so it is filled again in place";

    held = keep();
    PoseHold<SharedPose> other = keep();
    EXPECT_NE(other.Get(), first) << "its holder still reads it";
    // Leaves a mark of use on the pose. The next user must find the count back at 0, or it would
    // take drawings of the earlier pose for its own.
    held->shownCount = SharedPose::MOST_SHOWN;
    held.Reset();
    const PoseHold<SharedPose> reused = keep();
    EXPECT_EQ(reused.Get(), first) << "free again while the second is held";
    EXPECT_EQ(reused->shownCount, 0u);
    for (size_t bone = 0; bone < rest.size(); ++bone) EXPECT_EQ(reused->bones[bone].position, rest[bone].position);
    EXPECT_EQ(reused->channels.size(), rest.size() * CHANNELS_PER_BONE);
    // The other pose was kept for the same samples and is still held, but the search gives the one
    // kept last.
    EXPECT_EQ(poses.Find(samples), reused);
}

TEST_F(SkeletonTest, ThePlacementChangesWheneverBonesMayHaveMovedAndOnlyThen) {
    const auto decoded = SkeletonData::Decode({"Puppet", Puppet().Encode()});
    Skeleton figure(decoded);
    const Skeleton other(decoded);
    EXPECT_NE(figure.Placement(), other.Placement());

    // Three of these merely ask for bones. They count as moves because a figure that is not const
    // hands out bones that the caller may then write to.
    const std::vector<std::pair<std::string, std::function<void()>>> moves{
        {"pose", [&] { figure.Pose(decoded->clips[0], 0.5f); }},
        {"bones", [&] { figure.Bones(); }},
        {"find", [&] { figure.FindBone("hand"); }},
        {"placed", [&] { figure.PlacedBone(ARM); }},
        {"setup", [&] { figure.SetToSetupPose(); }},
    };
    for (const auto& [name, move] : moves) {
        const uint64_t before = figure.Placement();
        move();
        EXPECT_NE(figure.Placement(), before) << name;
    }
    const uint64_t before = figure.Placement();
    // The const overload gives read access alone, so the number stays, as it does for measuring
    // the bounds.
    std::as_const(figure).PlacedBone(ARM);
    figure.Bounds();
    EXPECT_EQ(figure.Placement(), before);
}

TEST_F(SkeletonTest, ABoneTurnedBackToAnEarlierAngleStandsExactlyAsItDidThen) {
    SkeletonData data = Puppet();
    constexpr auto ROTATION = static_cast<uint32_t>(BoneChannel::Rotation);
    // Turns the arm by 90 a second, which makes 22.5 at a quarter of a second.
    data.clips.push_back({"swing", 1, true, {{ARM * CHANNELS_PER_BONE + ROTATION, 0, 1}}, {{0, 0, 90}}});
    const auto decoded = SkeletonData::Decode({"Puppet", data.Encode()});
    const SkeletonClip& swing = *decoded->FindClip("swing");
    Skeleton turned(decoded);
    Skeleton fresh(decoded);
    // Goes on to 45, back to 0 and again to 22.5, while the fresh figure goes there directly.
    // Anything that a bone carries over from one angle to the next would show in the bytes.
    for (const float time : {0.25f, 0.5f, 0.f, 0.25f}) turned.Pose(swing, time);
    fresh.Pose(swing, 0.25f);

    const std::span<const Bone> turnedBones = std::as_const(turned).Bones();
    const std::span<const Bone> freshBones = std::as_const(fresh).Bones();
    ASSERT_EQ(turnedBones.size(), freshBones.size());
    for (size_t bone = 0; bone < freshBones.size(); ++bone) {
        EXPECT_EQ(std::memcmp(&turnedBones[bone], &freshBones[bone], sizeof(Bone)), 0) << "bone " << bone;
    }
    // Guards the comparison above: two arms that had not turned at all would be equal as well.
    EXPECT_GT(std::abs(freshBones[ARM].axisX.y), CLOSE) << "the arm is turned";
}

TEST_F(SkeletonTest, ACrowdOfFlashingFiguresSharesOneDrawCall) {
    constexpr int CROWD = 300;
    Build("{position: [0, 0, -10], Camera: {}}");
    for (int i = 0; i < CROWD; ++i) {
        Spawn(Format("Animator: idle\nscale: [{0}, 1, 1]", i % 2 ? 1 : -1));
        // 7 and 300 have no common factor, so the orders are 0 to 299 without a repeat, but
        // shuffled: figure 43 gets 301 % 300 = 1. Drawing order thus differs from the order of
        // creation.
        figure->sortingOrder = i * 7 % CROWD;
        // Each figure gets a different overlay strength and every other one is mirrored. Neither
        // may split the batch.
        figure->Overrides().SetFloat(ShaderProperty::OverlayIntensity, static_cast<float>(i) / CROWD);
    }
    RunFrames();
    const DrawList& list = RenderSystem::Instance().BuildFrame();
    // One stick for each figure, with four vertices.
    EXPECT_EQ(list.Vertices().size(), CROWD * 4u);
    EXPECT_EQ(list.DrawCalls(), 1);
}

/// A figure that stands still keeps its bounds from frame to frame, until its data and so its reach change.
TEST_F(SkeletonTest, AFigureStandingStillIsCulledByTheReachOfItsPresentData) {
    // This reach runs from x -60 to 10, the puppet's from -2 to 10. With the figure at x 40 they
    // cover -20 to 50 and 38 to 50, and only the first touches the camera's view. The stick itself
    // hangs at 41 with either data.
    SkeletonData reaching = Puppet();
    reaching.reach = {-60, -2, 70, 4};
    Package::Default().Add("Assets/Package/Reaching.skeleton", SkeletonData::KIND, reaching.Encode());
    const auto data = [](std::string_view name) {
        return Package::Default().Load<SkeletonData>(Format("Assets/Package/{0}.skeleton", name));
    };
    Build("{position: [0, 0, -10], Camera: {}}");
    Spawn("position: [40, 0, 0]");
    // Counts the pictures in the frame, at four vertices a picture.
    const auto drawn = [] { return RenderSystem::Instance().BuildFrame().Vertices().size() / 4; };

    for (const std::string_view name : {"Reaching", "Puppet", "Reaching"}) {
        figure->SetData(data(name));
        // The choice of skin is repeated for the new data, since without the stick there would be
        // nothing to draw in either case.
        figure->GetSkeleton().SetSkin("armed");
        const size_t expected = name == "Reaching" ? 1 : 0;
        // Checked before a frame has run and again after one, so neither the change itself nor the
        // bounds kept from then on may use the old reach.
        EXPECT_EQ(drawn(), expected) << name;
        RunFrames();
        EXPECT_EQ(drawn(), expected) << name << ", a frame later";
    }
}

/// The puppet with more slots and a tilted banner. A picture too tall to share a page gets a texture of its own, so
/// the figure changes texture twice, and then shows five sticks in a row.
SkeletonData Bannered() {
    const Sprite tall({}, Image32(Int2(2, 700), COLOR_WHITE));
    Package::Default().Add("Assets/Package/tall.png", Sprite::KIND, tall.Encode());
    SkeletonData data = Puppet();
    // Becomes bone 4, which the slots below refer to by number.
    data.bones.push_back({.name = "tilted", .parent = ARM, .position = {0.3f, 0.7f}, .rotation = 33});
    data.pictures.push_back({"Assets/Package/tall.png", nullptr, {-1, -3, 2, 7}});
    data.slots.push_back({"banner", 4, 1, Color{0.5f, 1, 0.25f, 0.75f}});
    // Has a picture but no opacity, so both ways of drawing have to treat a slot that cannot be
    // seen alike.
    data.slots.push_back({"hidden", 4, 0, Color{1, 1, 1, 0}});
    data.slots.push_back({"second", 1, 0});
    data.slots.push_back({"third", 2, 0});
    // With second and third, these make up the five sticks that follow the banner.
    for (const int bone : {0, 3, 4}) data.slots.push_back({Format("stick {0}", bone), bone, 0});
    // Part 1 is the banner and takes picture 1, the tall one. Only these two parts exist, however
    // many slots share them.
    data.skins = {{"default", {NO_INDEX, NO_INDEX}}, {"armed", {0, 1}}};
    return data;
}

TEST_F(SkeletonTest, AFigureDrawnStraightToTheListMatchesItsMesh) {
    const SkeletonData data = Bannered();
    Skeleton skeleton(SkeletonData::Decode({"Puppet", data.Encode()}));
    skeleton.SetSkin("armed");
    skeleton.Pose(data.clips[0], 0.3f);
    skeleton.color = {1, 0.5f, 0.5f, 0.9f};
    const Mat4 view = glm::ortho(-20.f, 20.f, -20.f, 20.f);
    // Mirrored, unevenly scaled and turned, so that the corners depend on every term of the
    // matrix.
    const Mat4 toWorld = Compose(Vec3(1, 2, 0), Euler(Vec3(0, 0, 20)), Vec3(-1, 1.5f, 1));

    for (const Shading shading : {Shading::Sprite, Shading::Night}) {
        Look look;
        look.alpha = 0.8f;
        look.add = Vec3(0.1f, 0, 0.2f);
        look.shading = shading;
        // A quad drawn first makes the figure's vertices begin at 4 instead of 0, so indices that
        // ignore what the list already holds would show.
        const Quad before = MakeQuad({0, 0, 1, 1}, Sprite::White().Region(), COLOR_WHITE);
        std::array<DrawList, 2> lists;
        for (DrawList& list : lists) {
            list.SetView(view);
            list.DrawQuads(*Sprite::White().Region().texture, {&before, 1}, Mat4(1));
        }
        Mesh mesh;
        skeleton.AddToMesh(mesh, 1, COLOR_WHITE);
        lists[0].Draw(mesh, toWorld, look);
        skeleton.Draw(lists[1], toWorld, look);

        // Keeps two nearly empty lists from passing as equal: beyond the first quad's 4 vertices,
        // the figure must have added more than 8.
        ASSERT_GT(lists[0].Vertices().size(), 12u);
        ExpectSameLists(lists[1], lists[0], Format("shading {0}", static_cast<int>(shading)));
    }
}

TEST_F(SkeletonTest, FiguresInOnePoseDrawExactlyWhatEachWouldAloneWhereverTheyStandAndHoweverLit) {
    const std::string bytes = Bannered().Encode();
    const auto shared = SkeletonData::Decode({"Puppet", bytes});
    const auto alone = SkeletonData::Decode({"Puppet", bytes});
    // Four turns of the view and three looks, each met three times: more than a pose keeps for one colour.
    constexpr int CROWD = 36;
    std::vector<Skeleton> crowd(CROWD, Skeleton(shared));
    std::vector<Skeleton> apart(CROWD, Skeleton(alone));
    std::vector<Mat4> places;
    std::vector<Look> looks(3);
    looks[1].alpha = 0.5f;
    looks[1].add = Vec3(0.25f, 0, 0);
    looks[2].shading = Shading::Night;
    for (int i = 0; i < CROWD; ++i) {
        // Together with the facing this gives four turns over i % 4: upright, upright mirrored,
        // tilted, tilted mirrored. The look changes every fourth figure, so the pattern repeats
        // after twelve.
        const float tilt = i % 4 < 2 ? 0.f : 20.f;
        const float facing = i % 2 ? -1.f : 1.f;
        places.push_back(Compose(Vec3(0.7f * static_cast<float>(i) - 12, static_cast<float>(i % 5) - 0.3f, 0),
                                 Euler(Vec3(0, 0, tilt)), Vec3(facing, 1, 1)));
    }
    for (std::vector<Skeleton>* figures : {&crowd, &apart}) {
        for (Skeleton& figure : *figures) figure.SetSkin("armed");
    }
    // Another page drawn first moves the figures' textures to later pages, though the pose and what it keeps stay.
    const auto otherPage = std::make_shared<Texture>();
    const Quad before = MakeQuad({0, 0, 1, 1}, {otherPage}, COLOR_WHITE);
    // The first two frames use the same time, so the second meets a pose that was already drawn,
    // now with its textures on other pages. The third moves on to a new pose.
    for (const auto& [frame, time, pushesPages] : {std::tuple{0, 0.3f, false}, {1, 0.3f, true}, {2, 0.6f, false}}) {
        const std::array samples{ClipSample{&shared->clips[0], time, 1}};
        for (Skeleton& figure : crowd) figure.Pose(samples);
        for (Skeleton& figure : apart) figure.Pose(alone->clips[0], time);
        // Without a shared pose the comparison below would still pass, but would say nothing about
        // sharing.
        ASSERT_EQ(crowd.front().Placement(), crowd.back().Placement()) << "the crowd shares a pose";

        std::array<DrawList, 2> lists;
        for (DrawList& list : lists) {
            list.SetView(glm::ortho(-20.f, 20.f, -20.f, 20.f));
            if (pushesPages) list.DrawQuads(*otherPage, {&before, 1}, Mat4(1));
        }
        for (int i = 0; i < CROWD; ++i) {
            const Look& look = looks[i / 4 % looks.size()];
            crowd[i].Draw(lists[0], places[i], look);
            apart[i].Draw(lists[1], places[i], look);
        }
        ASSERT_GT(lists[1].Vertices().size(), CROWD * 12u);
        ExpectSameLists(lists[0], lists[1], Format("frame {0}", frame));
    }
}

// Changes one byte at a time and uses the result in full. Either an Error comes out or the figure
// works; an exception of another type would fail the test.
TEST_F(SkeletonTest, DamagedDataIsAnErrorAndNeverAFault) {
    const std::string sound = Puppet().Encode();
    int refused = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // Starts from the sound bytes again, so that just one byte is wrong at a time.
        std::string bytes = sound;
        bytes[i] = static_cast<char>(bytes[i] ^ 0x55);
        try {
            Skeleton skeleton(SkeletonData::Decode({"Puppet", bytes}));
            // Decoding alone is not enough: an index or a count that slipped through would first
            // be used when a clip poses the bones or a skin is measured.
            for (const SkeletonClip& clip : skeleton.Data().clips) skeleton.Pose(clip, 0.5f);
            skeleton.SetSkin(skeleton.Data().skins.back().name);
            skeleton.Bounds();
        } catch (const Error&) {
            ++refused;
        }
    }
    // Some changes, such as one in a name, may still decode, so the test asks for some refusals
    // and not for one at each byte.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace hx
