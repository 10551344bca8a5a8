#include <memory>
#include <optional>
#include <vector>

#include "app/base/singleton.h"
#include "battle/base/battle_define.h"
#include "battle/data/battle_random.h"
#include "battle/scene/battle_systems.h"
#include "config/config_loader.h"
#include "driver/game_driver.h"
#include "engine/scene/random.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "support/fight_test.h"

namespace hx {
namespace {

constexpr int ARCHER_HERO = 400002;
constexpr int GREEN_SLIME = 201001;
constexpr int FLOWER_EATER = BattleDefine::ROLEID_SHIRENHUA_1;
constexpr int FIGHT_FRAMES = 900;
constexpr float EVEN_CHANCE = 0.5f;

struct Placed {
    int roleId;
    Vec2 position;
};

/// Two fights on the shipped package that differ in their bands, their foes and where they stand, so that one world
/// reading the other's records would show.
const std::vector<Placed> MEADOW = {
    {BattleDefine::WeaponTypeToPlayerTemplateId.at(WeaponType::Sword), {0, 0}},
    {BattleDefine::ROLEID_DEDAR, {-1, 1}},
    {BattleDefine::ROLEID_HUANXIONG, {-1, -1}},
    {GREEN_SLIME, {5, 0}},
    {GREEN_SLIME, {6, 1.5f}},
    {FLOWER_EATER, {6, -1.5f}},
};
const std::vector<Placed> GLADE = {
    {ARCHER_HERO, {0, 0}},
    {BattleDefine::ROLEID_SONGSHU, {1, -1}},
    {BattleDefine::ROLEID_XUNLU, {-1, 0.5f}},
    {FLOWER_EATER, {4, 2}},
    {GREEN_SLIME, {5, -2}},
    {GREEN_SLIME, {-5, 1}},
};

/// Fights in the engine's world and in one beside it, which the engine runs after its own, each hashed after every
/// frame as the driver hashes a fight.
class TwoWorldsTest : public FightTest {
protected:
    struct Fight {
        World* world;
        Ref<FightScene> scene;
        uint64_t hash = HASH_START;
    };

    ~TwoWorldsTest() override { engine.reset(); }  // the world beside the engine's lasts until its scenes are gone

    /// A new engine on the same seed, with the shipped tables and a new player, as a new run of the program would have.
    void Restart() {
        engine.reset();
        SingletonBase::ReleaseAll();
        ConfigLoader::ResetConfigManagers();
        beside.reset();
        RestartEngine();
        LinkBattleWorld(World::Default());  // the armour tables go there as they load
        LoadShippedPackage();
        MakePlayer();
    }

    static Fight Compose(World& world, const std::vector<Placed>& units) {
        Fight fight{&world, ComposeFight(world, true)};
        const BattleWorldLink::Lending lending(world);
        for (const Placed& placed : units) {
            CharacterInitData unit = UnitData(placed.roleId, placed.position);
            // Even chances, so that a roll drawn from the other fight's generator would change how a blow lands.
            unit.attributeContainer.SetValue(AttributeType::Crit, EVEN_CHANCE);
            unit.attributeContainer.SetValue(AttributeType::Dodge, EVEN_CHANCE);
            fight.scene->AddCharacter(unit);
        }
        return fight;
    }

    /// A world that fights with chances of its own, which start where the engine's world's start.
    World& Beside() {
        const PlayerInfo& player = *Me::Instance().Player;
        beside.emplace(Random::Play());
        beside->Held<BattleRolls>() = {.battle = std::make_shared<FixedRandom>(*player.BattleRandom),
                                       .drop = std::make_shared<FixedRandom>(*player.DropRandom)};
        beside->RunWithEngine();
        return *beside;
    }

    void Run(std::vector<Fight*> fights) {
        for (int frame = 0; frame < FIGHT_FRAMES; ++frame) {
            RunFrames();
            for (Fight* fight : fights) fight->hash = HashFightFrame(*fight->world, fight->hash);
        }
    }

    uint64_t Alone(const std::vector<Placed>& units) {
        Restart();
        Fight fight = Compose(World::Default(), units);
        Run({&fight});
        return fight.hash;
    }

    std::optional<World> beside;
};

TEST_F(TwoWorldsTest, FightsSideBySideGiveTheHashesThatEachGivesAlone) {
    const uint64_t meadowAlone = Alone(MEADOW);
    const uint64_t gladeAlone = Alone(GLADE);
    ASSERT_NE(meadowAlone, gladeAlone);

    Restart();
    World& besideWorld = Beside();
    Fight meadow = Compose(World::Default(), MEADOW);
    Fight glade = Compose(besideWorld, GLADE);
    Run({&meadow, &glade});
    EXPECT_EQ(meadow.hash, meadowAlone);
    EXPECT_EQ(glade.hash, gladeAlone);
    EXPECT_EQ(&BattleWorldLink::Linked(), &World::Default());
}

}  // namespace
}  // namespace hx
