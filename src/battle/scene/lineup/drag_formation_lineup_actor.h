#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace hx {

class ActorTrigger;
class Camera;
class HexFormationCell;

/// Handles the touches on the lineup's models. A tap opens a partner's details; a drag moves a model to a free cell,
/// swaps it with another, or, off the grid, puts it back.
class DragFormationLineupActor final : public Behaviour {
public:
    /// In pixels for the finger, in world units for the model.
    static constexpr float MovingDistanceThreshold = 3;

    /// Touches are ignored while an item is dragged over the lineup.
    void SetUIInteracting(bool isInteracting) { _isUIInteracting = isInteracting; }

    /// Where the lowest bone of the selected model is in the world; empty without a selection.
    std::optional<Vec3> GetSkeletonBonePosition() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    bool TakesTouches() const;

    void EndTouch();
    /// Selects the model under a finger that has not moved yet, and tells whether there is one.
    bool IsPointerOverFormationLayer(Vec2 position);
    void DragModel();
    /// Notes the cell under the point, if there is one.
    bool IsOutOfFormationLayer(Vec2 position);
    void OnActorPickup();

    void OnPointerUp();
    /// Falls back on the model's own cell when the drag has passed over none.
    void EnsureHitCell(const ActorTrigger& model);
    void DropOffGrid(ActorTrigger& model);
    void DropOnCell(ActorTrigger& model);
    /// Swaps the model with the one that it was dropped on; false when there is none.
    bool OnExchangePosition(ActorTrigger& model);
    void Swap(ActorTrigger& main, ActorTrigger& other);
    void OnActorBack2PrevPos(ActorTrigger& model) { PutActorInLineup(model, _initialPosition); }
    void PutActorInLineup(ActorTrigger& model, Vec3 position);

    Ref<Camera> _mainCam;
    bool _isUIInteracting = false;

    /// Empty between touches.
    std::optional<Vec2> _startPos;
    /// The touch has selected `_actorTrigger`, and has then moved or slid off it.
    bool _isDragging = false;
    /// The finger has moved while it was over a model.
    bool _isDragMove = false;
    bool _isHoldup = false;
    bool _isOutRange = false;
    Ref<ActorTrigger> _actorTrigger;
    Vec3 _initialPosition{0};
    /// The last one that the finger passed over.
    Ref<HexFormationCell> _cell;
};

}  // namespace hx
