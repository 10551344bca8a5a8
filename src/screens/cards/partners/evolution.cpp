/*
 * Changes the player's record first and stops there if that is refused; otherwise the caller is
 * told and the battle scene follows, where there is one.
 */
#include "screens/cards/partners/evolution.h"

#include "app/audio/audio_player_manager.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "player/me.h"

namespace hx {

int EvolvePartner(int64_t cardId, int roleId, const std::function<void()>& onEvolved) {
    const int status = Me::Instance().EvolutionCard(cardId, roleId);
    if (status == Me::EVOLUTION_REFUSED) return status;
    // Comes before the model is exchanged, and runs even for a card outside the lineup.
    if (onEvolved) onEvolved();
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    if (lineup && Me::Instance().IsCardInLineup(cardId)) lineup->ExchangeTeammateCharacter(cardId);
    return status;
}

void PlayEvolutionSound() {
    AudioPlayerManager::Instance().PlayAudio("Assets/Package/Audio/sound/UI/evolution_succ.ogg");
}

void RefreshLineupBars() {
    if (const Ref<BattleLineup> lineup = BattleLineup::Current()) lineup->RefreshActorInfo();
}

}  // namespace hx
