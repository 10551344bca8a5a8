#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Image;
class Sprite;

/// A captive's head inside the arrow that points at it from the edge of the screen.
class RescueHeaderUI final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// A role without a head of its own shows none.
    void SetHeadImage(int roleId);

private:
    void LateUpdate() override;

    Ref<Image> _headImage;
    Ref<Transform> _arrow;
    /// In the order of the captives' role ids.
    std::vector<AssetPtr<Sprite>> _headSprites;
};

}  // namespace hx
