#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "battle/base/battle_define.h"
#include "config/hex_rings.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace hx {

class ActorTrigger;
class HexFormationCell;
class Prefab;
class RoleTemplateExt;

/// The hexagonal grid of seats on which the party stands before a fight. A seat is (ring, index): ring 0 is the
/// centre, and ring r has 6r seats. The half towards +x suits melee units, the other half ranged ones.
class HexFormation final : public Behaviour {
public:
    static constexpr Int2 CENTER_SEAT{0, 0};
    /// For a card that leaves the choice to the scene.
    static constexpr Int2 UNCHOSEN_SEAT{-5, -5};
    /// What the search answers on a full grid.
    static constexpr Int2 NO_FREE_SEAT{-99, -99};

    static bool IsPlaced(Int2 seat) { return seat.x >= 0 && seat.y >= 0; }
    static int CalculateNumberOfRings(int units) { return HexRingsToSeat(units); }
    static FormationGridType GetGridType(Int2 seat);
    /// Lower comes first.
    static int GetPriority(FormationGridType gridType, bool isFarPriority);

    void Describe(Fields& fields) override;

    /// The rings that exist.
    int CalculateNumberOfHexes() const;
    /// Adds the missing cells of that many rings. It never shrinks the grid.
    void GenerateHexGrid(int size, bool isAdjustHex);
    /// Removes the rings beyond that many.
    void AdjustHexGrid(int newSize);
    bool IsCellOutOufView(int cellRing) const { return cellRing > CalculateNumberOfHexes(); }
    /// The offset from the centre of the cell at axial coordinates.
    Vec3 CalculateHexPosition(int q, int r) const;
    /// Lays a rhombus of cells around the centre, for the look alone: they are no seats.
    void GenerateHexGridLoop(int size) const;

    /// The best free seat for that kind of unit, which joins the taken ones; unplaced seats are dropped from them.
    /// An empty list stands for the seats of the player's lineup, and stays empty.
    Int2 GetRecentlyHexIndex(std::vector<Int2>& positionedList, FormationGridType gridType) const;
    /// The free seats outside the centre, best first.
    std::vector<FormationGridPosData> GetSortedFilteredData(const std::vector<Int2>& positionedList,
                                                            bool isFarPriority) const;

    /// These two may find nothing. The second gives the cell whose occupant shows the same card.
    Ref<HexFormationCell> GetHexCell(Int2 seat) const;
    Ref<HexFormationCell> GetHexCell(const ActorTrigger& actorTrigger) const;
    /// For the centre and for unknown seats, a record whose seat is (-98, -98).
    FormationGridPosData GetGridPosData(Int2 seat) const;

    /// Developer tools: colour the cells by kind; print the seats as a table; drop a random partner beside the grid.
    void SwitchCellTypeGizmosShow(bool isShow) const;
    void LogGridPosDict() const;
    void OnCreateActorButtonClicked();

    /// The step between columns is their product.
    float hexRadius = 1.5f;
    float hexRadiusMultiple = 1;

private:
    void Awake() override;
    void GenerateRing(int ring);
    void AddSeat(Int2 seat, Vec3 offset);
    GameObject& InstantiateHex(Vec3 offset) const;
    Task<> ProcessPendingActors();

    AssetPtr<Prefab> hexTemplate;
    /// The cells' parent, which stands at the grid's centre.
    Ref<Transform> hexGridParent;
    /// From the centre outwards, and by index within a ring.
    std::vector<Ref<HexFormationCell>> hexGrids;

    std::deque<const RoleTemplateExt*> pendingActors;
    bool isProcessing = false;
    uint32_t randomSeed = 0;
};

}  // namespace hx
