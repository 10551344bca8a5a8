#include "config/all_tables.h"
#include "config/battle/bake.h"
#include "config/config_loader.h"
#include "config/generator_config.h"

// Apart from the rest of ConfigLoader, which then compiles without the headers of all the tables.

namespace hx {

void ConfigLoader::LoadConfigManagers() {
    ResetConfigManagers();
    AllTables::Load();
}

void ConfigLoader::ResetConfigManagers() {
    // Both point into the rows.
    DisposeBattleTemplates();
    GeneratorConfig::DelayInitAction.clear();
    AllTables::Reset();
}

}  // namespace hx
