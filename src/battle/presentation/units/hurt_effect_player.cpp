/*
 * Drives a body's scale through a table of timed keys: PlayHurtEffect rewinds and wakes
 * LateUpdate, which rests again once the last key has passed.
 */
#include "battle/presentation/units/hurt_effect_player.h"

#include <array>
#include <cmath>

#include "battle/flow/time_system.h"
#include "engine/scene/time.h"

namespace hx {

namespace {

struct HurtEffectData {
    float time;
    Vec3 scale;
};

constexpr std::array<HurtEffectData, 4> KEYS{{
    {0, {1, 1, 1}},
    {0.166666f, {0.9f, 1.4f, 1}},
    {0.3333f, {1.2f, 0.8f, 1}},
    {0.66666f, {1, 1, 1}},
}};

}  // namespace

REGISTER_COMPONENT(HurtEffectPlayer);

void HurtEffectPlayer::PlayHurtEffect(World& world) {
    _world = WorldRef(world);
    _currentIndex = 0;
    _currentTime = 0;
    _isPlaying = true;
    Wake(FrameHook::LateUpdate);
}

void HurtEffectPlayer::LateUpdate() {
    if (!_isPlaying) return Rest(FrameHook::LateUpdate);
    _currentTime += Time::Delta() * TimeSystem::GameSpeed(*_world);
    _isPlaying = _currentTime <= KEYS.back().time;
    // The ending frame sets no scale; UnitAnimationSystem::ApplyFacing resets what is left.
    if (!_isPlaying) return;
    // Stopping at the second-last key keeps the next one in range. At 0.2 s, a fifth past key 1, x
    // is 0.96.
    if (_currentIndex + 2 < KEYS.size() && KEYS[_currentIndex + 1].time <= _currentTime) ++_currentIndex;

    const HurtEffectData& from = KEYS[_currentIndex];
    const HurtEffectData& to = KEYS[_currentIndex + 1];
    Vec3 scale = Lerp(from.scale, to.scale, InverseLerp(from.time, to.time, _currentTime));
    // The keys are positive, so the sign that mirrors the body must be carried over.
    scale.x = std::copysign(scale.x, GetTransform().LocalScale().x);
    GetTransform().SetLocalScale(scale);
}

}  // namespace hx
