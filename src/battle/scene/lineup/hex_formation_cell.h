#pragma once

#include <string>

#include "battle/base/battle_define.h"
#include "engine/scene/behaviour.h"

namespace hx {

class ActorTrigger;
class SpriteRenderer;
class WorldText;

/// One seat of the grid, and the model that stands on it.
class HexFormationCell final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Int2 Index() const { return _gridPosData.gridIndex; }
    const FormationGridPosData& GridPosData() const { return _gridPosData; }
    void SetGridPosData(const FormationGridPosData& data) { _gridPosData = data; }
    std::string GetCellInfo() const { return _gridPosData.ToString(); }
    /// Where a model stands, in the world.
    Vec3 PlacePoint() const { return transAnchor->Position(); }

    /// A cell whose model was destroyed is free.
    bool IsOccupyCell() const { return static_cast<bool>(ActorInCell); }
    void OnOccupyCell(Ref<ActorTrigger> actor) { ActorInCell = std::move(actor); }
    void SetCellEmpty() { ActorInCell = nullptr; }

    /// Shows the seat's kind and data; only in developer mode.
    void SetCellTypeColored(bool isShow) const;

    Ref<ActorTrigger> ActorInCell;
    bool IsPlayerCell = false;

private:
    Ref<WorldText> text;
    Ref<SpriteRenderer> objPutOnLight;
    Ref<Transform> transAnchor;
    FormationGridPosData _gridPosData;
};

}  // namespace hx
