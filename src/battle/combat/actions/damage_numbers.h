#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/base/battle_define.h"
#include "battle/base/fixed_random.h"

namespace hx {

class World;

enum class HurtResultType { Damage, Dodge, Resist };

/// One number to show over a unit.
struct HurtData {
    std::int64_t instId = 0;
    HurtResultType hurtResultType = HurtResultType::Damage;
    HurtType hurtType = HurtType::DamagePhysical;
    DamageType damageType = DamageType::Error;
    HurtDamageCounterType counterType = HurtDamageCounterType::Normal;

    /// Positive for hits and heals alike.
    int num = 0;
    bool isCritcal = false;
    Vec3 position{0};
    /// Who struck or healed, beside whom: for looks alone.
    NumberFocus focus = NumberFocus::Own;
};

/// The floating numbers of hits, misses and heals. A unit's numbers appear one after another, each above the last, and
/// its heals of one frame appear as one.
class DamageNumbers {
public:
    static constexpr float DamageInterval = 0.03f;

    /// How long a unit's numbers go on rising before they start from the bottom again.
    static constexpr float DamageResetQueueInterval = 0.4f;
    static constexpr float DamageOffsetXRate = 0.1f;
    static constexpr float DamageOrder = 0.01f;
    static constexpr float DamageOffsetY = 0.5f;

    explicit DamageNumbers(World& world);

    /// Queues a number; a miss shows at once.
    void ShowDamage(HurtData hurt);

    /// Holds back a number caused by a hook, so that it follows the hit that fired the hook.
    void PushDamageInStack(const HurtData& hurt) { hurtDataStack.push_back(hurt); }
    void ShowDamageAndPopStack(const HurtData& hurt);
    void PushCureNumberToMerge(const HurtData& hurt);

    /// Shows each queued number whose turn has come.
    void UpdateShowDamage(float gameTime);

    /// Queues the frame's merged heals.
    void UpdateShowCure();

    /// `path` must view a constant.
    void PlayNumber(std::string_view path, std::string text, Vec3 position, bool isCritical,
                    NumberFocus focus = NumberFocus::Own) const;

    void Reset();

private:
    /// A unit's current run of numbers.
    struct DamageAnimationData {
        int index = 0;
        float index0StartTime = 0;
        float startTime = 0;
    };

    bool TryShow(HurtData hurt, float gameTime);
    void PlayDamageNumber(const HurtData& hurt) const;

    World* _world;
    std::vector<HurtData> hurtDataList;
    std::vector<HurtData> hurtDataStack;
    std::vector<HurtData> cureNumDatas;
    std::map<std::int64_t, DamageAnimationData> lastShowDamageTimes;

    /// For looks alone, so that showing a miss changes no roll.
    FixedRandom _random;
};

}  // namespace hx
