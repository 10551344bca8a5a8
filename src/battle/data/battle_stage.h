#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/events/event_center.h"
#include "battle/data/records/unit.h"
#include "engine/core/ref.h"

namespace hx {

class AssetLoader;
class BattleAttributeContainer;
class StageEventFactor;
struct BattleResult;
struct CharacterInitData;

/// The day's battle scene as the rules, bodies and views of a fight reach it: its event bus, its assets and sounds, the
/// units that join during a fight and the three calls with which the settlement hands the fight over. The scene links
/// itself into the battle's world as it starts, so that nothing below it needs to know the scene.
class BattleStage {
public:
    /// Empty outside the battle scene. The stage stays current until another links itself, or it is destroyed.
    static const Ref<BattleStage>& Current();

    virtual ~BattleStage() = default;

    /// The battle's event bus, which lives and dies with the stage.
    virtual EventCenter& Events() = 0;

    template <class T>
    void Publish(const T& eventMessage) {
        Events().Publish(eventMessage);
    }
    template <class T, class Target>
    void Subscribe(Target* target, std::type_identity_t<std::function<void(T)>> observer) {
        Events().Subscribe<T>(target, std::move(observer));
    }
    template <class T, class Target>
    void UnSubscript(Target* target) {
        Events().UnSubscribe<T>(target);
    }

    /// Every asset of the day is loaded through it, and released with the scene.
    virtual AssetLoader& Loader() = 0;
    virtual const StageEventFactor& StageFactor() const = 0;

    /// Plays a sound, at most once a frame. An empty path is ignored.
    virtual void PlayAudio(std::string_view audioPath) = 0;
    virtual void PlayLevelUpEffect() = 0;

    /// Makes a unit's entity at once; `SpawnSystem` gives it its body and skills.
    virtual Entity AddCharacter(const CharacterInitData& initData) = 0;
    /// Applies the day's multipliers to a monster's attributes. Friends' stay as they are.
    virtual void RecalcContainerByStageBuff(BattleAttributeContainer& container, UnitCampType campType) const = 0;
    /// Takes the innermost free place around the hero that suits the unit, and gives its (x, z) offset.
    virtual Vec2 PopNextFormationGridPosOffset(bool isMeleeAttack) = 0;

    /// The settlement's three calls: the result is known, a won fight may show its rewards, the sequence is over.
    virtual void OnFightWantEnd(BattleResult result) = 0;
    virtual void OnCheckReward(bool isWin) = 0;
    virtual void OnFightSettlementFlowEnd() = 0;
};

/// The battle world's handle on the current stage.
struct BattleStageLink {
    Ref<BattleStage> stage;
};

}  // namespace hx
