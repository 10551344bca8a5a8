#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

/// What happens at the ends of a scroll view's content.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves its content inside its viewport by drag, inertia and wheel. The viewport, which is the object itself unless
/// another is given, clips the content; the content is the viewport's first child unless another is given.
class ScrollRect : public UIBehaviour, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& Viewport() const;
    /// Throws when there is none.
    RectTransform& Content() const;

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    virtual void SetNormalizedPosition(float value, Axis axis);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, HORIZONTAL); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, VERTICAL); }

    /// Of the content, in its parent's units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _draggedBy.has_value(); }

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    bool CatchesPointer(Vec2 screenPoint) const override;

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    /// Whether the player may scroll it.
    bool dragEnabled = true;

    /// Raised with the normalised position, at most once a frame.
    Event<Vec2> onValueChanged;
    Event<> onBeginDrag;
    Event<> onEndDrag;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool HasContent() const { return static_cast<bool>(_content); }
    void SetContent(RectTransform& content) { _content = content; }

    /// Every movement by drag, inertia or wheel goes through here.
    virtual void SetContentAnchoredPosition(Vec2 position);

private:
    /// The anchored positions that show the content's top right (`min`) and bottom left (`max`).
    struct Travel {
        Vec2 min;
        Vec2 max;
    };

    Travel MeasureTravel() const;
    Vec2 FreeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 PointerInContentParent(const PointerEventData& event) const;
    Ref<ScrollRect> OuterScrollFor(const PointerEventData& event) const;
    void Coast(float seconds);
    float CoastAlong(Axis axis, float position, const Travel& travel, float seconds);

    mutable Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Vec2 _velocity{0, 0};
    std::optional<int> _draggedBy;
    /// The scroll view around this one that was given the drag, which runs across this one's axis.
    Ref<ScrollRect> _outerScroll;
    Vec2 _dragStartPointer{0, 0};
    Vec2 _dragStartContent{0, 0};
    Vec2 _lastPosition{0, 0};
};

}  // namespace hx
