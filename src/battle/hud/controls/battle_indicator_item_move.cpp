/*
 * Draws one unit's order on the ground as a circle at the unit, a line towards the target and a
 * mark there. SetMovePrepare clears an earlier order and shows the circle alone. SetTargetPos and
 * SetTargetEntity then place everything through DrawOrder and switch on the mark that fits, but
 * leave the circle shown or hidden as it was.
 */
#include "battle/hud/controls/battle_indicator_item_move.h"

#include <cmath>

#include "app/base/logging/log_manager.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleIndicatorItemMove>();

}  // namespace

REGISTER_COMPONENT(BattleIndicatorItemMove);

void BattleIndicatorItemMove::Describe(Fields& fields) {
    fields("selectedCircle", selectedCircle)("linkLineParent", linkLineParent)("linkLine", linkLine);
    fields("targetParent", targetParent)("targetCircleFriend", targetCircleFriend);
    fields("targetCirclePos", targetCirclePos)("targetCircleEnemy", targetCircleEnemy);
    fields("testSelf", testSelf)("testTargetPos", testTargetPos)("RateYX", RateYX);
    fields.Action("OnTestPos", this, &BattleIndicatorItemMove::OnTestPos);
    fields.Action("OnTestTarget", this, &BattleIndicatorItemMove::OnTestTarget);
    fields.Action("OnFoward", this, &BattleIndicatorItemMove::OnFoward);
}

// A circle scaled to 2 takes 0.8 off its end of the line, before the rate for the line's direction
// is applied.
float BattleIndicatorItemMove::GetLineCut(float entityScale) {
    constexpr float RIM = 0.4f;
    return entityScale * RIM;
}

void BattleIndicatorItemMove::Hide() {
    selectedCircle->SetActive(false);
    linkLine->GetObject().SetActive(false);
    // The parent is switched off here and the marks under it keep their own state, so DrawOrder
    // clears them before it shows the parent again.
    targetParent->SetActive(false);
}

void BattleIndicatorItemMove::HideAllTarget() {
    for (const Ref<GameObject>& mark : {targetCircleFriend, targetCirclePos, targetCircleEnemy}) mark->SetActive(false);
}

void BattleIndicatorItemMove::ShowSelfCircle(Vec3 selectedPos) {
    Hide();
    GetTransform().SetPosition(selectedPos);
    selectedCircle->SetActive(true);
    targetCirclePos->SetActive(false);
}

void BattleIndicatorItemMove::SetMovePrepare(Vec3 selectedPos, float selectScale) {
    ShowSelfCircle(selectedPos);
    selectedCircle->GetTransform().SetLocalScale(Vec3(selectScale * RADIUS_SCALE));
}

void BattleIndicatorItemMove::SetTargetPos(Vec3 selectedPos, float selectScale, Vec3 targetPos) {
    // The target cut is 0 because a bare point has no circle for the line to stop at.
    DrawOrder(selectedPos, selectScale, targetPos, 0);
    linkLine->GetObject().SetActive(true);
    targetCirclePos->SetActive(true);
}

void BattleIndicatorItemMove::SetTargetEntity(Vec3 selectedPos, float selectScale, Vec3 targetPos, float targetScale,
                                              bool isEnemy) {
    DrawOrder(selectedPos, selectScale, targetPos, GetLineCut(targetScale * RADIUS_SCALE));
    GameObject& mark = isEnemy ? *targetCircleEnemy : *targetCircleFriend;
    mark.GetTransform().SetLocalScale(Vec3(targetScale * RADIUS_SCALE));
    mark.SetActive(true);
}

void BattleIndicatorItemMove::DrawOrder(Vec3 selectedPos, float selectScale, Vec3 targetPos, float targetCut) {
    HideAllTarget();
    GetTransform().SetPosition(selectedPos);
    selectedCircle->GetTransform().SetLocalScale(Vec3(selectScale * RADIUS_SCALE));

    const Vec3 way{targetPos.x - selectedPos.x, 0, targetPos.z - selectedPos.z};
    const float sideways = std::abs(Normalize(way).x);
    // Blends from RateYX, for a line straight along z, to 1 for one straight along x. With RateYX
    // at 0.5 and a sideways share of 0.6 the rate is 0.6 + 0.4 * 0.5 = 0.8. The clamp keeps the
    // cuts from growing beyond their full length.
    const float rate = sideways + (1 - sideways) * Clamp01(RateYX);
    UpdateLineSize(Length(way), GetLineCut(selectScale * RADIUS_SCALE), targetCut, rate);
    // Points the line's local z at the target, the axis along which UpdateLineSize places it.
    linkLineParent->SetRotation(LookRotation(way));

    targetParent->GetTransform().SetPosition(targetPos);
    targetParent->SetActive(true);
}

void BattleIndicatorItemMove::UpdateLineSize(float diffLength, float leftCut, float rightCut, float rate) {
    // The line loses both cuts, and its middle shifts towards the end with the smaller one. For a
    // length of 10, cuts of 1 and 2 and a rate of 1, it is 7 long with its middle at 4.5, and so
    // runs from 1 to 8.
    linkLine->SetSize({linkLine->Size().x, diffLength - (leftCut + rightCut) * rate});
    linkLine->GetTransform().SetLocalPosition({0, 0, (diffLength + (leftCut - rightCut) * rate) / 2});
}

void BattleIndicatorItemMove::OnTestPos() {
    SetTargetPos(testSelf->Position(), testSelf->LocalScale().y, testTargetPos->Position());
}

void BattleIndicatorItemMove::OnTestTarget() {
    SetTargetEntity(testSelf->Position(), testSelf->LocalScale().y, testTargetPos->Position(),
                    testTargetPos->LocalScale().y, true);
}

void BattleIndicatorItemMove::OnFoward() { LOG.InfoFormat("Forward:{0}", GetTransform().Forward()); }

}  // namespace hx
