#pragma once

#include "engine/core/ref.h"

namespace hx {

struct FormationItemInfo;

/// What the developer's panels need of the day's scene beyond the rules' view, `BattleStage`, by which they add units
/// and send events: whether a place is left for a unit that they add, and the layout that a developer picks.
class DeveloperStage {
public:
    /// Empty outside the battle scene.
    static Ref<DeveloperStage> Current();

    virtual ~DeveloperStage() = default;

    /// Whether a place is left around the hero for a unit that joins the fight.
    virtual bool HasFreeFormationGrid() const = 0;
    /// Remembers a layout that a developer has picked, and aims the camera at the lineup.
    virtual void LoadStageData(const FormationItemInfo& stageItem) = 0;
};

/// The battle world's handle on what the developer's panels reach of the current day's scene.
struct DeveloperStageLink {
    Ref<DeveloperStage> stage;
};

}  // namespace hx
