/*
 * Offers an action that plays the named state, and does nothing if there is no animator or the
 * name is empty.
 */
#include "app/behaviours/world/animator_player.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(AnimatorPlayer);

void AnimatorPlayer::Describe(Fields& fields) {
    fields("selectedState", selectedState)("animator", animator);
    fields.Action("PlaySelectedState", this, &AnimatorPlayer::PlaySelectedState);
}

void AnimatorPlayer::PlaySelectedState() {
    // The animator found is kept, so later requests skip the search.
    if (!animator) animator = GetComponentInChildren<Animator>();
    if (animator && !selectedState.empty()) animator->Play(selectedState);
}

}  // namespace hx
