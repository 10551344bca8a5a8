#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace hx {

class Sprite;

enum class ImageType {
    /// Stretched over the rectangle; inside its border when the sprite has one.
    Simple,
    Tiled,
    Filled,
};

/// Where the shown part of a filled image grows from.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Shows a sprite, or without one a plain colour.
class Image : public Graphic, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    const AssetPtr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetPtr<Sprite> sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    LayoutSize Measure(Axis axis) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    Rect DrawnRect() const;
    void AddFilled(Mesh& mesh, const Sprite& sprite, const Rect& rect) const;

    AssetPtr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preserveAspect = false;
};

}  // namespace hx
