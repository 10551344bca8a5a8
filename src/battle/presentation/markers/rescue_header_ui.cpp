/*
 * Shows the head sprite that belongs to a role id, and in each late update mirrors the arrow
 * upright again when the marker's turn points it left.
 */
#include "battle/presentation/markers/rescue_header_ui.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace hx {

REGISTER_COMPONENT(RescueHeaderUI);

void RescueHeaderUI::Describe(Fields& fields) {
    fields("headImage", _headImage)("arrow", _arrow)("headSprites", _headSprites);
}

void RescueHeaderUI::SetHeadImage(int roleId) {
    constexpr int FIRST_CAPTIVE_ROLE = 100001;
    // Role 100003 gives index 2. Widened before subtracting, so a very low id cannot overflow.
    const int64_t index = int64_t{roleId} - FIRST_CAPTIVE_ROLE;
    const bool hasHead = index >= 0 && index < std::ssize(_headSprites);
    _headImage->GetObject().SetActive(hasHead);
    if (hasHead) _headImage->SetSprite(_headSprites[index]);
}

void RescueHeaderUI::LateUpdate() {
    constexpr float STRAIGHT_UP = 90;
    constexpr float STRAIGHT_DOWN = 270;
    const float angle = GetTransform().EulerAngles().z;
    const bool pointsLeft = angle > STRAIGHT_UP && angle < STRAIGHT_DOWN;
    // Flips across the arrow's length, so its direction stays.
    _arrow->SetLocalScale({1, pointsLeft ? -1 : 1, 1});
}

}  // namespace hx
