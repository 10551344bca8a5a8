#include "screens/cards/partners/evolution.h"

#include "app/audio/audio_player_manager.h"
#include "battle/scene/ecs_scene.h"
#include "player/me.h"

namespace hx {

int EvolvePartner(int64_t cardId, int roleId, const std::function<void()>& onEvolved) {
    const int status = Me::Instance().EvolutionCard(cardId, roleId);
    if (status == Me::EVOLUTION_REFUSED) return status;
    if (onEvolved) onEvolved();
    const Ref<ECSScene>& scene = ECSScene::Instance();
    if (scene && Me::Instance().IsCardInLineup(cardId)) scene->ExchangeTeammateCharacter(cardId);
    return status;
}

void PlayEvolutionSound() {
    AudioPlayerManager::Instance().PlayAudio("Assets/Package/Audio/sound/UI/evolution_succ.ogg");
}

void RefreshLineupBars() {
    if (const Ref<ECSScene>& scene = ECSScene::Instance()) scene->RefreshActorInfo();
}

}  // namespace hx
