#pragma once

#include "app/host/stand_in_host.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "support/engine_test.h"

namespace hx {

/// A new player on a few small tables (see the source file), so that tests of rules do not hang on the game's balance.
class PlayerTest : public EngineTest {
protected:
    /// Three of it evolve into `VETERAN`, who evolves further by using up a `CHARM`.
    static constexpr int RECRUIT = 101001;
    static constexpr int VETERAN = 101101;
    static constexpr int SCIENTIST = 104309;
    /// Relics: the first adds 10 to the attack.
    static constexpr int CHARM = 11;
    static constexpr int QUIVER = 12;
    static constexpr int POTION = 21;
    static constexpr int SWORD = 31;
    static constexpr int BOW = 32;

    PlayerTest();
    ~PlayerTest() override;

    /// Starts the player's services again on the saved file, after the game was closed for that long.
    void Restart(std::chrono::seconds closedFor = {});
    /// Brings up the UI from the shipped package, for tests that look for toasts.
    static void OpenUI();
    [[nodiscard]] bool ShowsText(std::string_view text);

    static Me& me() { return Me::Instance(); }
    static PlayerInfo& player() { return *me().Player; }
    static StageManager& journey() { return StageManager::Instance(); }

    static CardPtr GiveCard(int roleId, bool intoLineup = false);
    /// Attached to the card, if there is one.
    static ItemPtr GiveItem(int itemId, const CardPtr& card = nullptr);

    std::shared_ptr<StandInHost> host = std::make_shared<StandInHost>();

private:
    void StartServices();
};

}  // namespace hx
