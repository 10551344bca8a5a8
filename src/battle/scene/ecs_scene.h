#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/events/event_center.h"
#include "app/scenes/scene_base.h"
#include "battle/data/battle_define.h"
#include "battle/data/battle_result.h"
#include "battle/data/battle_statistics.h"
#include "battle/scene/battle_state_type.h"
#include "battle/scene/character_init_data.h"
#include "battle/scene/stage_event_factor.h"
#include "engine/assets/asset.h"

namespace hx {

class AssetLoader;
class AudioClip;
class BattleCameraController;

/// The controller of the battle scene, which is loaded anew for each day of a journey. It holds the battle's phase,
/// its event bus and its assets, and brings units into the fight.
class ECSScene : public SceneBase {
public:
    static inline BattleStateType StateType = BattleStateType::None;
    static inline bool IsPlayingBossComing = false;
    /// A developer's fight: it never ends, and power recovers fast.
    static inline bool IsTestMode = false;
    /// Of the fight in progress. Never null; the player's record shares it.
    static inline std::shared_ptr<BattleStatistics> battleStatistics = std::make_shared<BattleStatistics>();

    /// Empty outside the battle scene.
    static const Ref<ECSScene>& Instance() { return _instance; }

    /// Goes back to the phase before any battle.
    static void Reset();

    template <class T>
    void Publish(const T& eventMessage) {
        eventCenter.Publish(eventMessage);
    }
    template <class T, class Target>
    void Subscribe(Target* target, std::type_identity_t<std::function<void(T)>> observer) {
        eventCenter.Subscribe<T>(target, std::move(observer));
    }
    template <class T, class Target>
    void UnSubscript(Target* target) {
        eventCenter.UnSubscribe<T>(target);
    }

    /// Clears what the battle systems keep from one fight to the next.
    static void ResetSystems();

    /// Makes a unit's entity at once; `SpawnSystem` gives it its body and skills.
    Entity AddCharacter(const CharacterInitData& initData);

    /// Applies the day's multipliers to a monster's attributes. Friends' stay as they are.
    void RecalcContainerByStageBuff(BattleAttributeContainer& container, UnitCampType campType) const;

    /// Takes the innermost free place around the hero that suits the unit, and gives its (x, z) offset.
    Vec2 PopNextFormationGridPosOffset(bool isMeleeAttack);
    Int2 PopNextFormationGrid(bool isMeleeAttack);
    void ConsumeFormationGrid(Int2 gridIndex);

    /// Plays a sound, at most once a frame. An empty path is ignored.
    void PlayAudio(std::string_view audioPath);
    void PlayLevelUpEffect();

    /// The settlement's three calls: the result is known, a won fight may show its rewards, the sequence is over.
    virtual void OnFightWantEnd(BattleResult result);
    virtual void OnCheckReward(bool isWin);
    virtual void OnFightSettlementFlowEnd();

    BattleResult battleResult;
    /// The places still free, by ring and then by index.
    std::vector<FormationGridPosData> formationGridPoses;
    Ref<BattleCameraController> mainCameraController;
    EventCenter eventCenter;
    StageEventFactor stageFactor;
    /// Every asset of the day is loaded through it, and released with the scene.
    std::shared_ptr<AssetLoader> loader;

    /// While false, the lineup takes no drags.
    bool isFormationReady = false;

protected:
    static inline Ref<ECSScene> _instance;

private:
    std::vector<AssetPtr<AudioClip>> _audioPlayhThisFrame;
    std::int64_t _audioFrame = -1;
};

}  // namespace hx
