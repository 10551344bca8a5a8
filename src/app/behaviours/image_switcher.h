#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Image;
class Sprite;

/// Turns an image into a flip-book.
class ImageSwitcher final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// By default, the one on the same object. It should start out showing the first sprite.
    Ref<Image> image;
    std::vector<AssetPtr<Sprite>> sprites;
    /// Seconds.
    float switchInterval = 1;

protected:
    void Update() override;

private:
    size_t _currentSpriteIndex = 0;
    float _timeSinceLastSwitch = 0;
};

}  // namespace hx
