#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace hx {

class ActorTrigger;
class Camera;
class GameObject;
class HexFormationCell;
class RoleTemplateExt;

/// Where a dragged card was let go.
struct CardDrop {
    /// The cell's, or `HexFormation::UNCHOSEN_SEAT` when that is taken.
    Int2 seat{};
    Vec3 position{};
};

/// What a card does in the scene while it is dragged out of its list.
class IUICardAction {
public:
    virtual ~IUICardAction() = default;

    /// The drag has left the list.
    virtual void OnEnter() = 0;
    virtual void OnStay(Vec2 screenPoint) = 0;
    /// Empty unless the card was let go over a cell.
    virtual std::optional<CardDrop> OnEnd() = 0;

    /// The card's role, and the card.
    int ID = 100000;
    int64_t ActorID = 0;
    /// Whether the pointer was over the grid at the last movement.
    bool isInPlacementGrid = false;
};

/// Shows a dragged card's figure on the grid. The figure lasts only as long as the drag: a card that joins the lineup
/// gets its model from the scene. It also makes all lineup models.
class FormationActionController final : public IUICardAction,
                                        public std::enable_shared_from_this<FormationActionController> {
public:
    explicit FormationActionController(Ref<Camera> camera) : _mainCam(std::move(camera)) {}
    ~FormationActionController() override;

    /// A model that can be touched, parked out of sight. `role` is a row of the table.
    static Task<Ref<ActorTrigger>> GenerateActorModel(const RoleTemplateExt* role);
    /// A figure that only stands there, parked likewise.
    static Task<Ref<GameObject>> GenerateNpcModel(std::string location, float scale);

    void OnEnter() override;
    void OnStay(Vec2 screenPoint) override;
    std::optional<CardDrop> OnEnd() override;

private:
    Task<> EnsureModel();
    void OnDestroyModel();
    /// Sends an overlapped partner off; false when the model overlaps the hero.
    bool OnExchangePosition() const;

    Ref<Camera> _mainCam;
    Ref<ActorTrigger> _model;
    /// Counts the drags' ends, so that a model which arrives after its own is thrown away.
    int _drag = 0;
    /// The cell under the pointer at the last movement, if any.
    Ref<HexFormationCell> _cell;
};

}  // namespace hx
