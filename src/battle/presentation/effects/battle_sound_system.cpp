#include "battle/presentation/effects/battle_sound_system.h"

#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_sounds.h"
#include "battle/presentation/effects/battle_audio.h"
#include "engine/ecs/world.h"

namespace hx {

void BattleSoundSystem::OnUpdate() {
    World& world = GetWorld();
    std::vector<std::string_view>& asked = world.Held<BattleSounds>().asked;
    if (asked.empty()) return;
    // Without a stage there is no loader to play them through, and they are dropped with the frame.
    if (const Ref<BattleStage>& stage = world.Held<BattleStageLink>().stage) {
        BattleAudio& audio = world.Held<BattleAudio>();
        for (const std::string_view path : asked) audio.PlayAudio(stage->Loader(), path);
    }
    asked.clear();
}

}  // namespace hx
