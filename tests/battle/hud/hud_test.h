#pragma once

#include "battle/combat/loot/drop_system.h"
#include "battle/flow/commands/input_system.h"
#include "battle/flow/time_system.h"
#include "battle/hud/party.h"
#include "engine/ecs/world.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_test.h"

namespace hx {

/// The first day's fight, a second after it began and before any monster is near.
class HudTest : public JourneyTest {
protected:
    void SetUp() override {
        StartFight();
        game.Wait(1);
    }

    template <class Record>
    static Record& Single() {
        return World::Default().Singleton<Record>();
    }
    template <class Record>
    static Record& Hero() {
        return World::Default().Get<Record>(party::Hero(World::Default()));
    }
    static InputSystem::InputData& Commands() { return Single<InputSystem::InputData>(); }

    static bool IsShown(std::string_view widget) { return !FindWidgets(widget).empty(); }
    static std::string TextIn(std::string_view widget) { return TextOf(*FindWidgets(widget).at(0)); }

    /// Two steps, since the bar takes the first experience for that of earlier days.
    void GainALevel() {
        Single<DropSystem::Singleton>().AddExp(1);
        game.RunFrames(3);
        Single<DropSystem::Singleton>().AddExp(DropSystem::playerExp->nextLevelExp);
    }
};

}  // namespace hx
