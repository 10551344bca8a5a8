/*
 * Builds the grid of seats ring by ring and searches it for free ones. Cells join `hexGrids` from
 * the centre outwards, and much rests on that order: the last cell tells how many rings there are,
 * shrinking pops from the back, and the search prefers inner rings among equals. A seat's kind
 * follows from its index alone, so the walk in GenerateRing and the arithmetic in GetGridType must
 * change together.
 */
#include "battle/scene/lineup/hex_formation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/base/logging/log_manager.h"
#include "app/util/time_utils.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/formation_action_controller.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/lineup/lineup_character_instantiate_job.h"
#include "config/battle/role_template.h"
#include "engine/assets/prefab.h"
#include "engine/scene/random.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<HexFormation>();

/// A ring is walked along these, in axial coordinates, from the cell that lies towards `START_SIDE`.
constexpr std::array<Int2, 6> SIDES{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};
constexpr int START_SIDE = 4;
constexpr Int2 UNKNOWN_SEAT{-98, -98};

bool Contains(const std::vector<Int2>& seats, Int2 seat) { return std::ranges::find(seats, seat) != seats.end(); }

}  // namespace

REGISTER_COMPONENT(HexFormation);

void HexFormation::Describe(Fields& fields) {
    fields("hexTemplate", hexTemplate)("hexGridParent", hexGridParent);
    fields("hexRadius", hexRadius)("hexRadiusMultiple", hexRadiusMultiple);
    fields.Action("OnCreateActorButtonClicked", this, &HexFormation::OnCreateActorButtonClicked);
}

void HexFormation::Awake() {
    constexpr int MILLISECONDS = 1000;
    randomSeed = static_cast<uint32_t>(TimeUtils::NowTimestamp() % MILLISECONDS);
}

// Ring 2 has a halfRing of 6: seats 0 to 4 are melee, 6 to 10 ranged, and 5 and 11, which lie at x
// = 0 between the halves, suit both.
FormationGridType HexFormation::GetGridType(Int2 seat) {
    const int halfRing = 3 * seat.x;
    if (seat.x == 0 || seat.y == halfRing - 1 || seat.y == 2 * halfRing - 1) return FormationGridType::NoMatter;
    return seat.y < halfRing ? FormationGridType::MeleeAttack : FormationGridType::RangedAttack;
}

int HexFormation::GetPriority(FormationGridType gridType, bool isFarPriority) {
    switch (gridType) {
        case FormationGridType::MeleeAttack: return isFarPriority ? 2 : 0;
        case FormationGridType::NoMatter: return 1;
        case FormationGridType::RangedAttack: return isFarPriority ? 0 : 2;
    }
    throw Error("{0} is no kind of seat", static_cast<int>(gridType));
}

// Zero means either no cells or the centre alone, so GenerateHexGrid tests for an empty grid
// separately.
int HexFormation::CalculateNumberOfHexes() const { return hexGrids.empty() ? 0 : hexGrids.back()->Index().x; }

void HexFormation::GenerateHexGrid(int size, bool isAdjustHex) {
    if (size < CalculateNumberOfHexes()) return;
    if (isAdjustHex) AdjustHexGrid(size);
    if (hexGrids.empty()) AddSeat(CENTER_SEAT, VEC_ZERO);
    for (int ring = CalculateNumberOfHexes() + 1; ring <= size; ++ring) GenerateRing(ring);
}

// The walk starts on the ring's last seat and steps before it adds, so it ends where it began.
// Ring 1 starts at (0, -1) and adds (1, -1), (1, 0), (0, 1), (-1, 1), (-1, 0) and (0, -1) as
// indices 0 to 5.
void HexFormation::GenerateRing(int ring) {
    Int2 axial = SIDES[START_SIDE] * ring;
    int index = 0;
    for (const Int2& side : SIDES) {
        for (int step = 0; step < ring; ++step) {
            axial += side;
            AddSeat({ring, index++}, CalculateHexPosition(axial.x, axial.y));
        }
    }
}

// Each column is shifted by half a row, which needs q as a float. With a radius of 1.5 and a
// multiple of 1, (1, 0) lies at x 1.5, z 0.866 and (0, 1) at z 1.732, both 1.732 from the centre.
// The multiple stretches both axes alike.
Vec3 HexFormation::CalculateHexPosition(int q, int r) const {
    const Vec2 axial(q, r);
    return hexRadiusMultiple * Vec3(hexRadius * axial.x, 0, (axial.x / 2 + axial.y) * std::sqrt(2 * hexRadius));
}

void HexFormation::GenerateHexGridLoop(int size) const {
    for (int q = -size; q <= size; ++q) {
        for (int r = -size; r <= size; ++r) {
            if (q != 0 || r != 0) InstantiateHex(CalculateHexPosition(q, r));
        }
    }
}

GameObject& HexFormation::InstantiateHex(Vec3 offset) const {
    GameObject& cell = *hexTemplate->Instantiate(hexGridParent);
    cell.GetTransform().SetPosition(hexGridParent->Position() + offset);
    return cell;
}

void HexFormation::AddSeat(Int2 seat, Vec3 offset) {
    GameObject& cell = InstantiateHex(offset);
    cell.name = Format("Cell_{0}_{1}", seat.x, seat.y);
    hexGrids.push_back(cell.GetComponent<HexFormationCell>());
    hexGrids.back()->SetGridPosData({seat, GetGridType(seat), {offset.x, offset.z}});
}

// Going from 3 rings to 1 removes 18 and then 12 cells and leaves 7. The floor of 0 keeps the
// centre and ends the loop on an empty grid, even for a negative size.
void HexFormation::AdjustHexGrid(int newSize) {
    while (CalculateNumberOfHexes() > std::max(newSize, 0)) {
        hexGrids.back()->GetObject().Destroy();
        hexGrids.pop_back();
    }
}

Int2 HexFormation::GetRecentlyHexIndex(std::vector<Int2>& positionedList, FormationGridType gridType) const {
    std::vector<Int2> seatsOfTheLineup;
    if (positionedList.empty()) {
        for (const auto& entry : *Me::Instance().GetCurrentLineup()->cards)
            seatsOfTheLineup.push_back(entry->seatIndex);
    }
    // The list is chosen before unplaced seats are erased. A caller's list that holds only (-5,
    // -5) thus becomes empty but is still used, and the player's lineup is not consulted.
    std::vector<Int2>& taken = positionedList.empty() ? seatsOfTheLineup : positionedList;
    std::erase_if(taken, [](Int2 seat) { return !IsPlaced(seat); });

    if (gridType != FormationGridType::NoMatter) {
        const auto candidates = GetSortedFilteredData(taken, gridType == FormationGridType::RangedAttack);
        if (!candidates.empty()) return taken.emplace_back(candidates.front().gridIndex);
    }
    // Units that suit any seat come straight here and may get the centre. For the others, every
    // seat outside it is taken by now, so only the centre can be left.
    for (const Ref<HexFormationCell>& cell : hexGrids) {
        if (!Contains(taken, cell->Index())) return taken.emplace_back(cell->Index());
    }
    if (LOG.IsInfoEnabled()) LOG.Info("[Lineup].HexFormation::GetRecentlyHexIndex, unMatch.");
    return NO_FREE_SEAT;
}

std::vector<FormationGridPosData> HexFormation::GetSortedFilteredData(const std::vector<Int2>& positionedList,
                                                                      bool isFarPriority) const {
    std::vector<FormationGridPosData> free;
    for (const Ref<HexFormationCell>& cell : hexGrids) {
        if (cell->Index() != CENTER_SEAT && !Contains(positionedList, cell->Index()))
            free.push_back(cell->GridPosData());
    }
    // The sort must be stable: kind counts first, then the order of the grid. A melee unit
    // therefore gets (2, 0) before (1, 2), although the latter is nearer.
    std::ranges::stable_sort(free, {}, [isFarPriority](const FormationGridPosData& seat) {
        return GetPriority(seat.gridType, isFarPriority);
    });
    return free;
}

Ref<HexFormationCell> HexFormation::GetHexCell(Int2 seat) const {
    const auto found = std::ranges::find_if(hexGrids, [seat](const auto& cell) { return cell->Index() == seat; });
    return found == hexGrids.end() ? nullptr : *found;
}

Ref<HexFormationCell> HexFormation::GetHexCell(const ActorTrigger& actorTrigger) const {
    const auto found = std::ranges::find_if(
        hexGrids, [&](const auto& cell) { return cell->IsOccupyCell() && cell->ActorInCell->ID == actorTrigger.ID; });
    return found == hexGrids.end() ? nullptr : *found;
}

FormationGridPosData HexFormation::GetGridPosData(Int2 seat) const {
    const Ref<HexFormationCell> cell = GetHexCell(seat);
    return cell && seat != CENTER_SEAT ? cell->GridPosData() : FormationGridPosData{.gridIndex = UNKNOWN_SEAT};
}

void HexFormation::SwitchCellTypeGizmosShow(bool isShow) const {
    for (const Ref<HexFormationCell>& cell : hexGrids) cell->SetCellTypeColored(isShow);
}

void HexFormation::LogGridPosDict() const {
    std::string table = "{\n";
    for (const Ref<HexFormationCell>& cell : hexGrids) {
        const auto& [seat, kind, position] = cell->GridPosData();
        if (seat == CENTER_SEAT) continue;
        // Doubled braces print as single ones, so a row is a nested initialiser that opens with
        // {{1, 0}, and closes with {1.5000f, -0.8660f}}.
        table += Format("    {{{{{0}, {1}}}, FormationGridType::{2}, {{{3:F4}f, {4:F4}f}}}},\n", seat.x, seat.y, kind,
                        position.x, position.y);
    }
    LOG.Info(table + "}\n");
}

void HexFormation::OnCreateActorButtonClicked() {
    std::vector<RoleTemplateExt*> partners = RoleTemplateManager::Instance().GetTemplates();
    std::erase_if(partners, [](const RoleTemplate* role) { return role->Type != RoleType::Partner; });
    pendingActors.push_back(At(partners, Random::Looks().Range(0, static_cast<int>(partners.size()))));
    // One loop drains the queue; a click during a load only appends to it.
    if (!isProcessing) ProcessPendingActors();
}

Task<> HexFormation::ProcessPendingActors() {
    isProcessing = true;
    for (; !pendingActors.empty() && !IsDestroyed(); pendingActors.pop_front()) {
        const Ref<ActorTrigger> model = co_await FormationActionController::GenerateActorModel(pendingActors.front());
        // The index stays 0, so the models are spread by the new seed drawn after each one.
        model->GetTransform().SetPosition(LineupCharacterInstantiateJob{randomSeed}.Execute(0));
        randomSeed = static_cast<uint32_t>(Random::Looks().Range(1, INT32_MAX));
    }
    isProcessing = false;
}

}  // namespace hx
