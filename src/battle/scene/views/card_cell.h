#pragma once

#include <cstdint>
#include <memory>

#include "battle/scene/views/card_status_enum.h"
#include "battle/scene/views/floating_copy.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

class IUICardAction;
class Image;
class Material;

/// Lets a card be pulled up out of its list and dropped on the lineup's grid; a sideways drag scrolls the list. An item
/// that is dropped on the card is given to it. It sits beside the cell's view.
class CardCell final : public Behaviour, public IDragHandler, public IDropHandler {
public:
    void Describe(Fields& fields) override;

    void BindData(int64_t actorId) { id = actorId; }
    void SetStatus(CardStatusEnum statusEnum);
    /// Whether the card can be pulled out: in the battle scene, unless it is in the lineup or dead.
    bool CanAction(bool canShowToast);

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnDrop(const PointerEventData& event) override;

    CardStatusEnum cellStatusEnum = CardStatusEnum::None;
    int64_t id = 0;

private:
    void Awake() override;
    void OnDestroy() override { _copy.Destroy(); }
    void UpdateStatus() const;
    void SetViewModelDragState(bool isDragging) const;
    void SetBlocksRaycasts(bool blocks) const;
    void CloneCard();
    GameObject& Content() const;

    /// How the portrait looks while the card cannot be used, and what is shown while it can.
    AssetPtr<Material> matGray;
    Color colorNotAvailable = COLOR_WHITE;
    Ref<Image> imgIcon;
    Ref<GameObject> objAvailable;
    /// The card's picture, with a canvas group. Its parent, which is not the cell itself, hides during the drag.
    Ref<GameObject> objCardWrapper;

    /// Null outside the battle scene.
    std::shared_ptr<IUICardAction> _controller;
    FloatingCopy _copy;
    bool _isOutDragging = false;
    Vec2 _dragStartPosition{0};
    double _nextToastTime = 0;
};

}  // namespace hx
