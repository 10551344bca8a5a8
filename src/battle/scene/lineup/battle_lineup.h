#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace hx {

class ActorTrigger;
class DragFormationLineupActor;
class HexFormation;

/// The day's lineup as the screens over it, the tutorial and the developer tools reach it: the models that stand on the
/// grid with their info bars, the grid, the count over the lineup, and the ways from the lineup into a fight. The
/// battle scene fills it in; lower code never sees the scene itself.
class BattleLineup {
public:
    /// Empty outside the battle scene.
    static Ref<BattleLineup> Current();

    virtual ~BattleLineup() = default;

    /// While false, as during a load or behind a cut scene, the lineup takes no drags.
    virtual bool IsFormationReady() const = 0;

    /// The models, the hero's first.
    virtual const std::vector<Ref<ActorTrigger>>& GetTeammatesList() const = 0;
    virtual int GetTeammatesCount() const = 0;
    /// Empty for a card without a model.
    virtual Ref<ActorTrigger> GetActorTrigger(int64_t id) const = 0;
    /// Puts every info bar over its model again and restarts its markers.
    virtual void RefreshActorInfo() = 0;
    virtual void OnTeammatesRevive() = 0;
    /// Replaces the model of a partner that has evolved. Its seat and its info bar stay.
    virtual Task<> ExchangeTeammateCharacter(int64_t uid) = 0;
    /// Stops following the player's cards and lineup.
    virtual void ClearChangeEvent() = 0;

    /// Empty until the grid is laid out.
    virtual Ref<hx::HexFormation> HexFormation() const = 0;
    /// Takes the touches on the models; empty until the grid is laid out.
    virtual Ref<hx::DragFormationLineupActor> DragFormationLineupActor() const = 0;
    /// Frames the rings that the grid has or the stored seats need, and returns their number. With `calculateRing`
    /// they also seat all partners and `addCount` more.
    virtual int RefreshCamaraViewSize(int addCount, bool calculateRing) = 0;
    virtual void SetLinerBgVisible(bool isVisible) = 0;

    /// The anchor of the team count over the lineup, and the count itself. The day's scene has neither, so there the
    /// anchor is empty and the two calls for the count do nothing.
    virtual std::optional<Vec3> FormationTitleAnchor() const = 0;
    virtual void SetFormationTeamCountText(std::string countText) = 0;
    virtual void SetFormationTeamCountTextEffect(bool isLight, bool isActionOpen) = 0;

    /// Starts the day's fight with the lineup as it stands.
    virtual Task<> OnFight() = 0;
    /// Starts a developer's fight on an empty field.
    virtual Task<> OnFightTest() = 0;
};

/// The battle world's handle on the current day's lineup.
struct BattleLineupLink {
    Ref<BattleLineup> lineup;
};

}  // namespace hx
