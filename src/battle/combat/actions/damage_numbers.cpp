/*
 * Collects combat numbers and spawns them as short-lived entities, paced for each unit. Hits and
 * heals wait in a queue that UpdateShowDamage drains, while misses skip it. Numbers from hooks
 * wait on a stack until ShowDamageAndPopStack has queued their hit. Merged heals enter the queue
 * through UpdateShowCure and need a later UpdateShowDamage to appear.
 */
#include "battle/combat/actions/damage_numbers.h"

#include <algorithm>

#include "app/language/language_tools.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/spawn_request.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

/// Keeps a run of misses from showing as one.
float Jitter(FixedRandom& random) {
    constexpr int STEPS = 100;
    constexpr int MIDDLE = STEPS / 2;
    constexpr float STEP = 0.01f * 0.5f * 0.1f;
    // Next gives 0 to 99, so the result runs from 50 * 0.0005 = 0.025 down to -49 * 0.0005 =
    // -0.0245.
    return static_cast<float>(MIDDLE - random.Next(0, STEPS)) * STEP;
}

/// The number templates draw these marks as glyphs of their own.
std::string CounterMark(HurtDamageCounterType counter) {
    switch (counter) {
        case HurtDamageCounterType::Huge: return "M";
        case HurtDamageCounterType::Little: return "m";
        default: return "+";
    }
}

}  // namespace

DamageNumbers::DamageNumbers(World& world) : _world(&world), _random(FixedRandom::GetNewRandom(world.PlayRandom())) {}

void DamageNumbers::ShowDamage(HurtData hurt) {
    if (hurt.hurtResultType == HurtResultType::Damage) {
        hurtDataList.push_back(hurt);
        return;
    }
    hurt.position.x += Jitter(_random);
    hurt.position.z += Jitter(_random);
    PlayDamageNumber(hurt);
}

void DamageNumbers::ShowDamageAndPopStack(const HurtData& hurt) {
    ShowDamage(hurt);
    // The stack is emptied from the back, so the number pushed last follows the hit first.
    for (; !hurtDataStack.empty(); hurtDataStack.pop_back()) ShowDamage(hurtDataStack.back());
}

void DamageNumbers::PushCureNumberToMerge(const HurtData& hurt) {
    const auto merged = std::ranges::find(cureNumDatas, hurt.instId, &HurtData::instId);
    if (merged == cureNumDatas.end()) {
        cureNumDatas.push_back(hurt);
    } else {
        // Only the amount is summed; position, focus and the rest stay those of the first heal.
        // Adding as double keeps two large ints from overflowing before ToInt.
        merged->num = ToInt(static_cast<double>(merged->num) + hurt.num);
    }
}

void DamageNumbers::UpdateShowDamage(float gameTime) {
    size_t waiting = 0;
    for (const HurtData& hurt : hurtDataList) {
        // Numbers still waiting are moved to the front in their old order. The write index never
        // passes the read index, so no unread entry is overwritten.
        if (!TryShow(hurt, gameTime)) hurtDataList[waiting++] = hurt;
    }
    hurtDataList.resize(waiting);
}

bool DamageNumbers::TryShow(HurtData hurt, float gameTime) {
    const auto [entry, isFirst] = lastShowDamageTimes.try_emplace(hurt.instId);
    DamageAnimationData& run = entry->second;
    // The window counts from the run's first number and does not slide. A run begun at 1.00 holds
    // back a number at 1.02, shows it at 1.04 with index 1, and starts over at index 0 after 1.40.
    if (isFirst || gameTime > run.index0StartTime + DamageResetQueueInterval) {
        run = {.index = 0, .index0StartTime = gameTime, .startTime = gameTime};
    } else if (gameTime > run.startTime + DamageInterval) {
        ++run.index;
        run.startTime = gameTime;
    } else {
        return false;
    }
    const auto step = static_cast<float>(run.index);
    // Applied to a copy, so a waiting number keeps its true position. Index 2 gives an offset of
    // (0.1, 0.02, 1.0).
    hurt.position += Vec3(DamageOffsetXRate, step * DamageOrder, step * DamageOffsetY);
    PlayDamageNumber(hurt);
    return true;
}

void DamageNumbers::UpdateShowCure() {
    for (const HurtData& cure : cureNumDatas) ShowDamage(cure);
    cureNumDatas.clear();
}

void DamageNumbers::PlayDamageNumber(const HurtData& hurt) const {
    const auto play = [&](std::string_view path, std::string text) {
        PlayNumber(path, std::move(text), hurt.position, hurt.isCritcal, hurt.focus);
    };
    switch (hurt.hurtResultType) {
        case HurtResultType::Resist:
            return play(BattleDefine::DAMAGE_NUMBER_RESIST, LanguageTools::GetText("battle_text_resist"));
        case HurtResultType::Dodge:
            return play(BattleDefine::DAMAGE_NUMBER_DODGE, LanguageTools::GetText("battle_text_miss"));
        case HurtResultType::Damage: {
            const std::int64_t amount = hurt.num;
            // A normal hit of 25 becomes "+-25" and a heal of 25 "+25". The amount is widened to
            // 64 bits, so negating the lowest int cannot overflow.
            return play(
                At(BattleDefine::DAMAGE_NUMBER_PATHS, static_cast<int>(hurt.hurtType)),
                CounterMark(hurt.counterType) + std::to_string(hurt.hurtType == HurtType::Cure ? amount : -amount));
        }
    }
    throw Error("PlayDamageNumber Error");
}

void DamageNumbers::PlayNumber(std::string_view path, std::string text, Vec3 position, bool isCritical,
                               NumberFocus focus) const {
    _world->Create(
        TemplateComponent{.type = TemplateType::DamageNumber, .assetPath = path, .returnToPool = true},
        SpawnComponent{.IsNumberCritical = isCritical, .numberFocus = focus, .damageNumberText = std::move(text)},
        LocalTransform{position, ECSHelper::GetStandardQuaternion(), 0}, AutoDestroyComponent{});
}

void DamageNumbers::Reset() {
    hurtDataList.clear();
    hurtDataStack.clear();
    cureNumDatas.clear();
    lastShowDamageTimes.clear();
}

}  // namespace hx
