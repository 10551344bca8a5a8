/*
 * Polls the world's count of available scissors after each frame's updates, and replays the clip
 * and rewrites the label only when it changes.
 */
#include "battle/hud/widgets/battle_scissor_amount_view.h"

#include "battle/combat/loot/drop_system.h"
#include "engine/animation/clip_player.h"
#include "engine/core/fields.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace hx {

REGISTER_COMPONENT(BattleScissorAmountView);

void BattleScissorAmountView::Describe(Fields& fields) { fields("anim", anim)("scissorText", scissorText); }

void BattleScissorAmountView::LateUpdate() {
    if (!_world) return;
    const int count = _world->Singleton<DropSystem::Singleton>().GetAvailableScissorCount();
    // The stored count starts at -1, so even a first count of 0 is shown.
    if (count == currentScissorCount) return;
    currentScissorCount = count;
    anim->Play();
    scissorText->SetText(Format("x{0}", count));
}

}  // namespace hx
