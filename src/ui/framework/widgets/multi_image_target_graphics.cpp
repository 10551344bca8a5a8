/*
 * Holds a list of graphics, filled through its described field, for other code to read.
 */
#include "ui/framework/widgets/multi_image_target_graphics.h"

#include "engine/ui/graphic.h"

namespace hx {

REGISTER_COMPONENT(MultiImageTargetGraphics);

void MultiImageTargetGraphics::Describe(Fields& fields) { fields("targetGraphics", targetGraphics); }

}  // namespace hx
