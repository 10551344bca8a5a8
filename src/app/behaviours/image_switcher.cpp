/*
 * Accumulates frame time and moves on by at most one sprite per frame once the interval has
 * passed, starting over after the last.
 */
#include "app/behaviours/image_switcher.h"

#include "engine/render/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace hx {

REGISTER_COMPONENT(ImageSwitcher);

void ImageSwitcher::Describe(Fields& fields) {
    fields("sprites", sprites)("switchInterval", switchInterval)("image", image);
}

void ImageSwitcher::Update() {
    _timeSinceLastSwitch += Time::Delta();
    if (_timeSinceLastSwitch < switchInterval || sprites.empty()) return;

    if (!image) image = GetComponent<Image>();
    // The index advances before it is used, so three sprites are set in the order 1, 2, 0.
    _currentSpriteIndex = (_currentSpriteIndex + 1) % sprites.size();
    image->SetSprite(sprites[_currentSpriteIndex]);
    _timeSinceLastSwitch = 0;
}

}  // namespace hx
