#pragma once

#include "engine/ecs/entity.h"

// What travels on the battle scene's bus. The two events that announce a unit are in actor_spawn_event.h.
namespace hx {

/// The player has picked a skill at a level-up.
struct LearnNewSkillEvent {
    Entity entity;
};

/// A unit has stolen journey money.
struct BattleEventStealCurrency {
    int currency = 0;
};

/// The fight is over and its loot is being gathered.
struct BattleEventStateEnterCollectFruit {};

/// The fight is over and its controls are to go.
struct BattleEventStateHideBattleUI {};

/// A developer panel has given a unit a skill.
struct DebugEventAddSkill {
    Entity entity;
};

/// A developer panel has changed the weather.
struct BattleEventWeatherChangeTest {};

enum class UINoticeEventType { None, OnCardSort, OnReviveRefresh };

/// The lineup has changed, and the screens around it have something to refresh.
struct UINoticeEvent {
    UINoticeEventType NoticeEventType = UINoticeEventType::None;
};

}  // namespace hx
