/*
 * Moves each sliding body by its current speed, slows it, and removes its BeatBackComponent once
 * it stops or reaches the centre of a pull.
 */
#include "battle/combat/death/beat_back_system.h"

#include "battle/data/records/battle_clock.h"
#include "engine/ecs/command_buffer.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

// An axis that starts at 0 never counts as stopped, so a slide along x alone isn't ended by z.
bool ReachedZero(float before, float after) { return (before > 0 && after <= 0) || (before < 0 && after >= 0); }

bool Passed(float mark, float before, float after) {
    // The start counts and the end doesn't: with a mark of 5, a step from 4.9 to 5 is not a pass,
    // but the next one from 5 is.
    return (before <= mark && mark < after) || (before >= mark && mark > after);
}

/// False when this step ends the slide.
bool Slide(BeatBackComponent& slide, Vec3& position, float deltaTime) {
    const Vec3 oldPosition = position;
    const Vec3 oldSpeed = slide.currentSpeed;
    position += slide.currentSpeed * deltaTime;
    // Slowed after the move, so each step uses the speed it began with.
    slide.currentSpeed -= slide.attenuationSpeed * deltaTime;

    const bool hasStopped =
        ReachedZero(oldSpeed.x, slide.currentSpeed.x) || ReachedZero(oldSpeed.z, slide.currentSpeed.z);
    const bool isAtCenter = slide.moveToCenter && (Passed(slide.centerPos.x, oldPosition.x, position.x) ||
                                                   Passed(slide.centerPos.z, oldPosition.z, position.z));
    return !hasStopped && !isAtCenter;
}

}  // namespace

void BeatBackSystem::OnUpdate() {
    const float deltaTime = GetWorld().Singleton<BattleClock>().deltaTime;
    ParallelCommands(GetWorld())
        .Each<BeatBackComponent, LocalTransform>(
            [deltaTime](CommandBuffer& commands, Entity unit, BeatBackComponent& slide, LocalTransform& transform) {
                // Bodies are handled in parallel, so the removal goes through the command buffer.
                if (!Slide(slide, transform.position, deltaTime)) commands.Remove<BeatBackComponent>(unit);
            });
}

}  // namespace hx
