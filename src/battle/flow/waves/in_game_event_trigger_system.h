#pragma once

#include <deque>
#include <set>

#include "config/journey/battle_event_template.h"
#include "config/journey/journey_enums.h"
#include "engine/core/math.h"
#include "engine/ecs/system.h"

namespace hx {

/// Brings the day's monster waves and captives onto the field, around the hero.
class InGameEventTriggerSystem final : public System {
public:
    /// The day's schedule and how far it has come.
    struct Singleton {
        /// The next wave.
        int refreshedIndex = 0;
        int rescueRefreshAmount = 0;
        /// Seconds between batches of captives; 0 or less for none.
        float rescueRefreshInterval = 0;
        float rescueRefreshDistanceMin = 0;
        float rescueRefreshDistanceMax = 0;
        /// The scissors that the journey should have dropped by this day, and those that this fight's monsters carry.
        int targetScissorCount = 0;
        int scissorDropped = 0;
        BattleEventType battleEventType{};
        /// Sorted by time.
        RefreshMonsterList refreshDatas;
        bool alreadyRefreshTheLastMonsters = false;

        bool hasMonsterToRefresh() const { return refreshedIndex < WaveCount(); }
        void ForceEnd() { refreshedIndex = WaveCount(); }
        int WaveCount() const { return static_cast<int>(refreshDatas.size()); }
    };

    static constexpr float REFRESH_MONSTER_MIN_INTERVAL = 1;
    static constexpr float REFRESH_MONSTER_DISTANCE = 25;
    static constexpr std::string_view HintArrowPath = "Assets/Package/UI/Battle/Common/RefreshMonsterHintArrow.prefab";

    /// Loads the schedule of a fight.
    static void SetInGameEventRefreshData(World& world, int battleEventId, BattleEventType battleEventType);
    static void SetInGameEventRefreshData(int battleEventId, BattleEventType battleEventType);

    void OnUpdate() override;

private:
    struct AddMonsterData {
        int roleId = 0;
        /// World x and z.
        Vec2 position{0};
        bool isDropScissor = false;
    };

    void OnCreate() override;

    void UpdateWaves(Singleton& schedule, bool canRefreshWithNoEnemy, Vec3 heroPosition);
    void UpdateTutorialWaves(Singleton& schedule, bool canRefreshWithNoEnemy, Vec3 heroPosition);
    void RefreshMonster(Singleton& schedule, const RefreshMonsterData& wave, Vec3 heroPosition);
    void AddQueuedMonsters();

    void UpdateRescue(const Singleton& schedule);
    void EventRescue(const Singleton& schedule, int amount);
    float TakeRescueAngle();
    Entity GenerateUnitPosHint(Entity targetEntity, int roleId) const;

    /// Making a body is costly, so a wave's monsters enter a few in each frame.
    std::deque<AddMonsterData> addMonsterQueue;
    /// The directions, in twentieths of a radian, in which captives have been put.
    std::set<int> rescueAngles;
    /// Seconds until another wave may come.
    float lastRefreshMonsterTime = 0;
};

}  // namespace hx
