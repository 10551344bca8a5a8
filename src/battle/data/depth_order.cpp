/*
 * Reads the main camera's z, which DepthOrder takes as its cameraPosZ.
 */
#include "battle/data/depth_order.h"

#include "engine/render/camera.h"

namespace hx {

float MainCameraZ() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetTransform().Position().z : 0;
}

}  // namespace hx
