#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/scene_base.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "engine/assets/asset.h"
#include "player/records/record_fwd.h"

namespace hx {

class ActorTrigger;
class BattleCameraController;
class DragFormationLineupActor;
class HexFormation;
class HexFormationCell;
class RectTransform;
class Sprite;
class TeamCountLabel;

/// The half of the battle scene's controller that works before the fight: it lays out the grid of seats, frames it,
/// and keeps one model on it for each card of the player's lineup. The scene shows it to the screens over the lineup
/// through its `BattleLineup` face.
class LineupScene : public SceneBase {
public:
    void Describe(Fields& fields) override;

    bool IsFormationReady() const { return isFormationReady; }
    void SetFormationReady(bool isReady) { isFormationReady = isReady; }

    Ref<hx::HexFormation> HexFormation() const { return _hexFormation; }
    Ref<hx::DragFormationLineupActor> DragFormationLineupActor() const { return _dragFormationLineupActor; }

    int RefreshCamaraViewSize(int addCount, bool calculateRing);
    void SetLinerBgVisible(bool isVisible);

    /// Lays a plain rectangle, with a title anchor and a team count, under the lineup. The day's scene has none, so
    /// there the anchor is empty and the two calls for the count do nothing.
    void GenerateLineupFormationArea(Rect defaultArea);
    std::optional<Vec3> FormationTitleAnchor() const;
    void SetFormationTeamCountText(std::string countText);
    void SetFormationTeamCountTextEffect(bool isLight, bool isActionOpen);

    const std::vector<Ref<ActorTrigger>>& GetTeammatesList() const { return _teammates; }
    int GetTeammatesCount() const { return static_cast<int>(_teammates.size()); }
    Ref<ActorTrigger> GetActorTrigger(int64_t id) const;
    /// Lists a model unless its card has one, or takes that card's model off the list.
    void SetTeammatesList(const Ref<ActorTrigger>& trigger, bool isAdd);

    void RefreshActorInfo();
    void OnTeammatesRevive();
    Task<> ExchangeTeammateCharacter(int64_t uid);
    void ClearChangeEvent();

protected:
    Ref<BattleCameraController> mainCameraController;
    /// While false, the lineup takes no drags. The cut scene sets it as it covers the screen and as it opens again.
    bool isFormationReady = false;

    void SetLineupCameraLookAtPos(Vec3 lookAtPos, Vec3 centerPos);
    /// False when the area exists already.
    Task<bool> DrawLineupArea(Rect defaultArea);
    Task<> LoadLineupPlayerActor(bool seatByWeaponType);
    Task<> LoadLineupTeammates();
    /// Gives every model an info bar under the parent.
    Task<> CreateLineupActorsUI(Ref<RectTransform> parent);

    /// Holds the grid and the models.
    Ref<GameObject> _formationAreaRoot;
    Ref<ActorTrigger> _playerActor;

private:
    /// Grows the grid and the framing to the lineup; tells whether there is a centre cell.
    bool GenerateLineupHexagonFormationArea(int addCount);
    void SetLineupCameraViewSize(int rings);
    void SetLinerupBg(int ringCount);
    void SetLineupCameraPosition(Vec3 position) const;
    void CreateFormationTeamCountText(float height);
    Ref<Transform> GetActorInLineupArea() const;

    void CollectTakenSeats();
    void SeatHero(LineupCardInfo& entry, int64_t heroId, bool seatByWeaponType);
    void GenerateSeatInfo(LineupCardInfo& partner, int configId, bool isExchange);
    Int2 GetRecentSeatIndex(int configId);
    /// Moves the entry to the standing point of its seat's cell, and returns that cell if there is one.
    Ref<HexFormationCell> SnapToCell(LineupCardInfo& entry) const;
    Ref<HexFormationCell> SeatEvolved(LineupCardInfo& partner, int configId, const ActorTrigger& oldModel);

    /// These two give nothing when the lineup was cleared during the load.
    Task<Ref<ActorTrigger>> InstActorLineup(CardPtr card, LineupCardPtr entry);
    Task<Ref<ActorTrigger>> LineupNewPartner(LineupCardPtr partner);
    Task<> CreateActorUI(Ref<ActorTrigger> actor);

    void OnCardsChanged(const CollectionChange<CardPtr>& change);
    void OnLineupCardsChanged(const CollectionChange<LineupCardPtr>& change);
    Task<> OnAddTeammates(std::vector<LineupCardPtr> entries);
    void OnRemoveTeammate(int64_t uid);

    /// One backdrop for each number of rings, from 1.
    Ref<Transform> linerupBgRoot;
    AssetPtr<Sprite> spriteFormationArea;

    Ref<hx::HexFormation> _hexFormation;
    Ref<hx::DragFormationLineupActor> _dragFormationLineupActor;
    std::vector<Ref<Transform>> _listFormationArea;
    Ref<Transform> _formationTitleAnchor;
    Ref<TeamCountLabel> _formationTeamCountText;
    /// World x and z of the area, and once there is a grid, of the hero's standing point.
    Vec2 _defaultSpawnPoint{0};
    int _curRingCount = -1;

    std::vector<Ref<ActorTrigger>> _teammates;
    /// The seats that the search for a free one passes over.
    std::vector<Int2> _positionedList;
    Ref<RectTransform> _lineupFormationViewRoot;
    Connection _cardsChanged;
    Connection _lineupChanged;
};

}  // namespace hx
