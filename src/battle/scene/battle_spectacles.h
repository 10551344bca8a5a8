#pragma once

#include "engine/scene/routine.h"

namespace hx {

class AssetLoader;
class BattleCameraController;
class BattleInfoView;
class BattleLevelUpEffect;
class LevelUpAttribute;
struct ActorSpawnEvent;

/// The day's scene as its spectacles see it: the loader of the day's assets, the camera rig, the hero's body and the
/// HUD.
class SpectacleStage {
public:
    virtual ~SpectacleStage() = default;

    virtual AssetLoader& Loader() = 0;
    virtual Ref<BattleCameraController> CameraRig() const = 0;
    /// Empty until the hero has spawned.
    virtual Ref<GameObject> HeroBody() const = 0;
    /// Empty until the HUD has loaded.
    virtual Ref<BattleInfoView> InfoView() const = 0;
};

/// The moments of a fight that stop to show themselves: the flourish and the gains of the hero's level-ups, and a
/// boss's entrance, for which the fight stands still while the camera visits the boss.
class BattleSpectacles final : public Behaviour {
public:
    /// Until then, the spectacles show nothing.
    void Bind(Ref<SpectacleStage> stage) { _stage = std::move(stage); }

    /// Puts the effect and the two popups on the hero's body, hidden, once it has spawned.
    void CreateLevelUpEffect();
    void PlayLevelUpEffect();
    /// Shows, over the hero, the attack and HP that the level brings.
    void PlayLevelUpAttribute(int toLevel);
    /// The fight's clock stops while it plays, and goes on at full speed after it.
    Routine PlayBossComing(ActorSpawnEvent evt);

private:
    Ref<SpectacleStage> _stage;
    Ref<BattleLevelUpEffect> LevelUpEffect;
    Ref<LevelUpAttribute> LevelUpAttributeAP;
    Ref<LevelUpAttribute> LevelUpAttributeMaxHP;
};

}  // namespace hx
