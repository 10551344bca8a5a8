#pragma once

#include <cstdint>

#include "battle/scene/views/card_status_enum.h"
#include "engine/core/math.h"
#include "engine/core/observable_property.h"
#include "engine/core/signal.h"

namespace hx {

/// What a lineup model and those who drag things over it share with its info bar.
struct FormationActorInfoViewModel {
    explicit FormationActorInfoViewModel(int64_t cardId) : Id(cardId) {}

    int64_t Id;
    /// The hero's bar has no relic slots.
    bool IsPlayerActor = false;
    /// The model's height, in world units.
    float Offset = 0;
    CardStatusEnum StatusEnum = CardStatusEnum::None;
    ObservableProperty<bool> IsVisible;
    /// Where the model stands, in the world.
    ObservableProperty<Vec3> Position;

    Signal<> CmdClose;
    /// True checks the markers again; false restarts their animations.
    Signal<bool> CmdRefresh;
    /// Whether an item is being dragged over the model.
    Signal<bool> CmdHover;
};

}  // namespace hx
