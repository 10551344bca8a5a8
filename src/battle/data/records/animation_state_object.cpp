/*
 * Registers the asset kind and describes its one field for loading.
 */
#include "battle/data/records/animation_state_object.h"

namespace hx {

REGISTER_ASSET(AnimationStateObject);

void AnimationStateObject::Describe(Fields& fields) { fields("animationLengthInfos", animationLengthInfos); }

}  // namespace hx
