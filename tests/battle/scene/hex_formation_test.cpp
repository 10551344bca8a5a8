/*
 * Checks the hexagonal lineup grid without the lineup screen, on a prefab loaded once the login
 * view is up. Both grid tests generate rings first, then read cells back or ask for free seats by
 * grid type. A last test pins the point that a seed and an index scatter to.
 */
#include "battle/scene/lineup/hex_formation.h"

#include "app/base/assets/asset_manager.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/lineup/lineup_character_instantiate_job.h"
#include "support/game_test.h"

namespace hx {
namespace {

using Seats = std::vector<Int2>;

class HexFormationTest : public GameTest {
protected:
    HexFormationTest() {
        game.WaitForView("GameLogin");
        grid = AssetManager::Instance().LoadTemplateSyncAsType<HexFormation>(
            "Assets/Package/UI/Battle/HexFormationMap.prefab");
    }

    // The loop never adds an answer to taken, so the distinct seats that the tests expect rely on
    // GetRecentlyHexIndex marking each seat it gives in that list.
    Seats Take(int count, FormationGridType kind) const {
        Seats taken{HexFormation::CENTER_SEAT, HexFormation::UNCHOSEN_SEAT};
        Seats answers;
        for (int request = 0; request < count; ++request) answers.push_back(grid->GetRecentlyHexIndex(taken, kind));
        return answers;
    }

    Ref<HexFormation> grid;
};

TEST_F(HexFormationTest, SeatsAreThePlacesThatFriendsKeepInAFight) {
    grid->GenerateHexGrid(1, false);
    const Ref<HexFormationCell> inner = grid->GetHexCell(Int2(1, 0));
    grid->GenerateHexGrid(6, false);
    // Asking for fewer rings must not shrink the grid: six remain, and the first call's cell is
    // still the same object.
    grid->GenerateHexGrid(2, false);
    EXPECT_EQ(grid->CalculateNumberOfHexes(), 6);
    EXPECT_EQ(grid->GetHexCell(Int2(1, 0)), inner);

    for (const FormationGridPosData& place : BattleDefine::formationGridPoses) {
        const FormationGridPosData& seat = grid->GetHexCell(place.gridIndex)->GridPosData();
        EXPECT_EQ(seat.gridType, place.gridType) << place.ToString();
        EXPECT_LT(Distance(seat.position, place.position), 0.01f) << place.ToString();
    }
}

TEST_F(HexFormationTest, UnitsGetTheirOwnHalfFirstAndTheOtherLast) {
    grid->GenerateHexGrid(1, false);
    EXPECT_EQ(Take(7, FormationGridType::MeleeAttack),
              (Seats{{1, 0}, {1, 1}, {1, 2}, {1, 5}, {1, 3}, {1, 4}, HexFormation::NO_FREE_SEAT}));
    EXPECT_EQ(Take(6, FormationGridType::RangedAttack), (Seats{{1, 3}, {1, 4}, {1, 2}, {1, 5}, {1, 0}, {1, 1}}));
    Seats taken{{1, 0}};
    EXPECT_EQ(grid->GetRecentlyHexIndex(taken, FormationGridType::NoMatter), HexFormation::CENTER_SEAT);

    grid->GenerateHexGrid(2, false);
    // By the third request at most two of the six inner seats are gone, yet a seat in the second
    // ring comes next.
    EXPECT_EQ(Take(3, FormationGridType::MeleeAttack).back(), Int2(2, 0));
}

TEST(LineupCharacterInstantiateJobTest, ScattersBySeedAndIndex) {
    EXPECT_LT(Distance(LineupCharacterInstantiateJob{41}.Execute(1), Vec3(-9.97f, 1, -8.89f)), 0.01f);
}

}  // namespace
}  // namespace hx
