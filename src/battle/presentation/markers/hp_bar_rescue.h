#pragma once

#include <vector>

#include "battle/combat/rescue/rescue_bar.h"
#include "engine/ecs/world_ref.h"

namespace hx {

class Camera;
class SpriteRenderer;
class WorldText;

/// The bar over a captive, which fills while the hero frees it, and the captive's call above it. The call stays on the
/// screen and above the calls of other captives, and the whole bar hides while it would lie under a control of the
/// HUD or past the top or bottom of the screen: the captive's hint at the edge shows the way then. A call that would
/// stand over the hero, as it frees the captive, rises above the hero's head.
class HpBarRescue final : public RescueBar {
public:
    void Describe(Fields& fields) override;

    void SetProgress(float progress) override;
    void SetHasScissor(bool hasScissor) override;
    /// The fight whose hero the call keeps clear of.
    void SetWorld(World& world) { _world = WorldRef(world); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Of the call's label, or of its marker, where it stands now.
    Rect CallFootprint(const Camera& camera);
    std::vector<Rect> Beneath(const Camera& camera) const;
    /// Shifts the call by so many pixels of the screen from its own place.
    void ShiftCall(Vec2 pixels, const Camera& camera);
    void SetShown(bool isShown);

    Ref<SpriteRenderer> _imageProgress;
    Ref<WorldText> _textHelp;
    Ref<GameObject> _scissorNeedParent;
    Ref<SpriteRenderer> _scissorNeedBubble;
    Ref<GameObject> _frame;
    Ref<Transform> _call;
    /// Between the call and the next one above it, in pixels.
    float _callGap = 6;

    WorldRef _world;
    Vec3 _callHome{0};
    Rect _shownCall;
    bool _isShown = true;
};

}  // namespace hx
