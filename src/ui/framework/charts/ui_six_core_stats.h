#pragma once

#include <array>
#include <span>

#include "engine/ui/graphic.h"
#include "ui/framework/widgets/sprite_pack.h"

namespace hx {

/// A chart of six petals, each as long as one rating, cut out of a sprite that depends on the card's quality.
class UISixCoreStats final : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// Takes six ratios, anticlockwise from the lower left petal; throws when there are fewer.
    /// Like a new quality, they show at the next redraw.
    void DrawData(std::span<const float> data);
    void ForceRedraw() { SetVerticesDirty(); }

    int Quality() const { return _quality; }
    void SetQuality(int quality);
    /// Takes the sprite of the present quality. One that the pack lacks keeps the sprite as it is.
    void LoadSprite();
    const AssetPtr<Sprite>& GetSprite() const { return sprite; }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    static constexpr int PETAL_COUNT = 6;

    AssetPtr<Sprite> sprite;
    SpritePack spritePack;
    /// Anticlockwise from the upper right petal.
    std::array<float, PETAL_COUNT> verticesDistances{};
    int _quality = 0;
};

}  // namespace hx
