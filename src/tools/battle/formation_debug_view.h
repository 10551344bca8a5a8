#pragma once

#include <vector>

#include "battle/base/stage_data.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Dropdown;

/// Lets a developer pick a layout of a monster formation, which is remembered as the player's last.
class FormationDebugView final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnSelectData(int index) { RefreshFormation(*At(stageDatas, index)); }
    void RefreshFormation(const StageData& stageData) const;
    void OnSelectFormation(int index);

    /// Its options name `stageDatas`, in order.
    Ref<Dropdown> dropdownData;
    Ref<Dropdown> dropdownFormation;
    std::vector<AssetPtr<StageData>> stageDatas;
};

}  // namespace hx
