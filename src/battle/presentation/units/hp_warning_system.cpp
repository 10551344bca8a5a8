/*
 * Each update checks the hero's life and health share and tells the UI to start or stop its
 * warning, repeating the call even when nothing changed.
 */
#include "battle/presentation/units/hp_warning_system.h"

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/flow/commands/command_system.h"
#include "ui/framework/ui_manager.h"

namespace hx {

void HpWarningSystem::OnUpdate() {
    constexpr float WARNING_HP_SHARE = 0.3f;
    const World& world = GetWorld();
    const Entity hero = world.Singleton<CommandSystem::Singleton>().player;
    if (!world.Exists(hero)) return;

    // A dead hero takes the stop branch whatever its share.
    if (world.Get<CombatComponent>(hero).isAlive &&
        world.Get<AttributeComponent>(hero).HPPercent() < WARNING_HP_SHARE) {
        UIManager::Instance().StartHpWarning();
    } else {
        UIManager::Instance().StopHpWarning();
    }
}

}  // namespace hx
