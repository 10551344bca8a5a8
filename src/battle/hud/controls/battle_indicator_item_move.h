#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

class SpriteRenderer;

/// Shows one unit's move order: a circle under it, and a line to where it will go.
class BattleIndicatorItemMove final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Hide();
    /// The unit's circle alone. Scales are those of the units in the world.
    void SetMovePrepare(Vec3 selectedPos, float selectScale);
    /// An order to a point on the ground.
    void SetTargetPos(Vec3 selectedPos, float selectScale, Vec3 targetPos);
    /// An order onto a unit.
    void SetTargetEntity(Vec3 selectedPos, float selectScale, Vec3 targetPos, float targetScale, bool isEnemy);

private:
    static constexpr float RADIUS_SCALE = 2.5f;

    /// How far the line keeps from the centre of a circle of that scale.
    static float GetLineCut(float entityScale);

    void Awake() override { Hide(); }

    void HideAllTarget();
    void ShowSelfCircle(Vec3 selectedPos);
    void DrawOrder(Vec3 selectedPos, float selectScale, Vec3 targetPos, float targetCut);
    void UpdateLineSize(float diffLength, float leftCut, float rightCut, float rate);

    // For trying a template out: an order from `testSelf` to `testTargetPos`.
    void OnTestPos();
    void OnTestTarget();
    void OnFoward();

    Ref<GameObject> selectedCircle;
    Ref<Transform> linkLineParent;
    Ref<SpriteRenderer> linkLine;
    Ref<GameObject> targetParent;
    Ref<GameObject> targetCircleFriend;
    Ref<GameObject> targetCirclePos;
    Ref<GameObject> targetCircleEnemy;
    Ref<Transform> testSelf;
    Ref<Transform> testTargetPos;
    /// The share of the cuts that applies to a line running into the depth of the tilted view.
    float RateYX = 0.75f;
};

}  // namespace hx
