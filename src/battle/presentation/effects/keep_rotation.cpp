/*
 * Registers two behaviours that set their rotation anew in late update.
 */
#include "battle/presentation/effects/keep_rotation.h"

namespace hx {

REGISTER_COMPONENT(BulletKeepRotation);
REGISTER_COMPONENT(UIWidgetKeepRotation);

}  // namespace hx
