#include "config/all_tables.h"
#include "config/battle/bake.h"
#include "config/config_loader.h"
#include "config/generator_config.h"
#include "engine/core/error.h"

// Apart from the rest of ConfigLoader, which then compiles without the headers of all the tables.

namespace hx {

void ConfigLoader::LoadConfigManagers() {
    ResetConfigManagers();
    AllTables::Load();
}

void ConfigLoader::RequireWholeConstants() {
    // The row's columns are written in order, so one that was cut short lacks the last; the others would stop a
    // fight or a screen long after the start.
    const ConstantTemplate& row = ConstantTemplateManager::Template();
    const std::pair<std::string_view, bool> needed[]{
        {"BattleCameraOrthographicSizess", !row.BattleCameraOrthographicSizess.empty()},
        {"FormationCameraOrthographicSizess", !row.FormationCameraOrthographicSizess.empty()},
        {"BattleMaxDuration", row.BattleMaxDuration > 0},
        {"StandardMoveSpeed", row.StandardMoveSpeed > 0},
        {"EquipColorByQualitys", !row.EquipColorByQualitys.empty()},
    };
    for (const auto& [column, isThere] : needed) {
        if (!isThere) throw Error("{0} lacks {1}, which the game needs", ConstantTemplate::FILE_NAME, column);
    }
}

void ConfigLoader::ResetConfigManagers() {
    // Both point into the rows.
    DisposeBattleTemplates();
    GeneratorConfig::DelayInitAction.clear();
    AllTables::Reset();
}

}  // namespace hx
