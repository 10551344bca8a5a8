/*
 * Draws a seat's developer marker: a light tinted by the seat's kind and a label with its data,
 * switched on and off together.
 */
#include "battle/scene/lineup/hex_formation_cell.h"

#include "app/gm_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

Color ColorOf(FormationGridType kind) {
    if (kind == FormationGridType::MeleeAttack) return {0, 1, 0, 1};
    if (kind == FormationGridType::RangedAttack) return {0, 0, 1, 1};
    // Red is left for seats that suit both kinds: the centre and those between the two halves.
    return {1, 0, 0, 1};
}

}  // namespace

REGISTER_COMPONENT(HexFormationCell);

void HexFormationCell::Describe(Fields& fields) {
    fields("text", text)("objPutOnLight", objPutOnLight)("transAnchor", transAnchor);
}

void HexFormationCell::SetCellTypeColored(bool isShow) const {
    if (!GMManager::Instance().IsEnable()) return;
    objPutOnLight->color = ColorOf(_gridPosData.gridType);
    objPutOnLight->GetObject().SetActive(isShow);
    if (isShow) text->SetText(GetCellInfo());
    text->GetObject().SetActive(isShow);
}

}  // namespace hx
