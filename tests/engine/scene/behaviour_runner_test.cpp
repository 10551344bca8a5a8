#include "engine/scene/behaviour_runner.h"

#include "support/engine_test.h"

namespace hx {
namespace {

std::string calls;

/// Tells its name in its late hook, unless it dozes: then it rests there until it is roused. It may rouse, lull or
/// stop others as it goes.
class Sleeper final : public Behaviour {
public:
    void Describe(Fields&) override {}

    void Rouse() {
        dozes = false;
        Wake(FrameHook::LateUpdate);
    }
    /// Rests at once, without a call.
    void Lull() {
        dozes = true;
        Rest(FrameHook::LateUpdate);
    }

    bool dozes = false;
    std::vector<Ref<Sleeper>> rouses;
    std::vector<Ref<Sleeper>> lulls;
    std::vector<Ref<Sleeper>> stops;

private:
    void LateUpdate() override {
        if (dozes) return Rest(FrameHook::LateUpdate);
        calls += Name() + " ";
        for (const Ref<Sleeper>& other : std::exchange(rouses, {})) other->Rouse();
        for (const Ref<Sleeper>& other : std::exchange(lulls, {})) other->Lull();
        for (const Ref<Sleeper>& other : std::exchange(stops, {})) other->SetEnabled(false);
    }
};

REGISTER_COMPONENT(Sleeper);

class BehaviourRunnerTest : public EngineTest {
protected:
    BehaviourRunnerTest() {
        calls.clear();
        for (const char* name : {"A", "B", "C", "D"}) {
            sleepers.push_back(Build(Format("{{name: {0}, Sleeper: {{}}}}", name))->GetComponent<Sleeper>());
        }
    }

    std::string Frame() {
        RunFrames();
        return std::exchange(calls, {});
    }

    Sleeper& operator[](size_t index) { return *sleepers.at(index); }

    std::vector<Ref<Sleeper>> sleepers;
};

TEST_F(BehaviourRunnerTest, AWokenHookIsCalledInThePlaceThatItHad) {
    EXPECT_EQ(Frame(), "A B C D ");
    (*this)[1].dozes = (*this)[3].dozes = true;
    EXPECT_EQ(Frame(), "A C ");
    EXPECT_EQ(Frame(), "A C ");

    // Woken during the pass, one behind the caller has had its turn, and one ahead of it has it yet.
    (*this)[2].rouses = {sleepers[1], sleepers[3]};
    EXPECT_EQ(Frame(), "A C D ");
    EXPECT_EQ(Frame(), "A B C D ");
}

TEST_F(BehaviourRunnerTest, ARestingHookKeepsItsPlaceAsLongAsAHookThatRanWould) {
    (*this)[1].dozes = true;
    EXPECT_EQ(Frame(), "A C D ");

    // Stopped and started again between two frames, it was never left out.
    (*this)[1].SetEnabled(false);
    (*this)[1].SetEnabled(true);
    (*this)[1].dozes = false;
    EXPECT_EQ(Frame(), "A B C D ");

    // Stopped over a frame, it joins again at the end.
    (*this)[1].dozes = true;
    EXPECT_EQ(Frame(), "A C D ");
    (*this)[1].GetObject().SetActive(false);
    EXPECT_EQ(Frame(), "A C D ");
    (*this)[1].GetObject().SetActive(true);
    (*this)[1].dozes = false;
    EXPECT_EQ(Frame(), "A C D B ");
}

TEST_F(BehaviourRunnerTest, OneStoppedOverAFrameJoinsAgainAtTheEndWhereverItStood) {
    EXPECT_EQ(Frame(), "A B C D ");
    (*this)[2].SetEnabled(false);
    EXPECT_EQ(Frame(), "A B D ");

    // One ahead of the last to leave leaves in a later frame, while that one comes back.
    (*this)[0].SetEnabled(false);
    (*this)[2].SetEnabled(true);
    EXPECT_EQ(Frame(), "B D C ");
    (*this)[0].SetEnabled(true);
    EXPECT_EQ(Frame(), "B D C A ");

    // Stopped and started between two frames, none leaves its place.
    (*this)[1].SetEnabled(false);
    (*this)[1].SetEnabled(true);
    EXPECT_EQ(Frame(), "B D C A ");
    EXPECT_EQ(Frame(), "B D C A ");
}

TEST_F(BehaviourRunnerTest, OneStoppedOrLulledDuringThePassIsNotCalledWhereverItStands) {
    EXPECT_EQ(Frame(), "A B C D ");
    (*this)[2].stops = {sleepers[3], sleepers[0]};
    EXPECT_EQ(Frame(), "A B C ");
    EXPECT_EQ(Frame(), "B C ");

    (*this)[1].lulls = {sleepers[2]};
    EXPECT_EQ(Frame(), "B ");
    (*this)[3].SetEnabled(true);
    (*this)[2].Rouse();
    EXPECT_EQ(Frame(), "B C D ");

    // Lulled and roused again in one pass, it keeps its turn.
    (*this)[1].lulls = {sleepers[3]};
    (*this)[2].rouses = {sleepers[3]};
    EXPECT_EQ(Frame(), "B C D ");
}

}  // namespace
}  // namespace hx
