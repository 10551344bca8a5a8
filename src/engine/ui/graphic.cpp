/*
 * Draws a widget from two results that it keeps between frames: the mesh, which `OnPopulateMesh`
 * fills again once something has marked it dirty, and the look made from the material. `Paint`
 * fetches both and lays the alpha, brightness and grey of the paint state over a copy of the look.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/ui/mask.h"

namespace hx {

void Graphic::Describe(Fields& fields) {
    fields("color", _color)("material", _material)("raycastTarget", _raycastTarget);
}

void Graphic::SetColor(const Color& color) { ChangeMesh(_color, color); }

void Graphic::SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

const Mesh& Graphic::CurrentMesh() {
    // The flag is cleared before the filling, so a change made by `OnPopulateMesh` itself marks
    // the mesh dirty for the next call.
    if (std::exchange(_meshDirty, false)) {
        _mesh.Clear();
        OnPopulateMesh(_mesh);
    }
    return _mesh;
}

void Graphic::Paint(DrawList& list, const PaintState& state) {
    if (_color.a <= 0) return;
    if (const auto mask = FindEnabled<Mask>(*this); mask && !mask->showMaskGraphic) return;

    // Copied, or the state of one paint would pile up in the kept look.
    Look look = MaterialLook();
    look.alpha *= state.alpha;
    look.multiply *= state.brightness;
    look.grey = std::max(look.grey, state.grey);
    list.Draw(CurrentMesh(), state.toScreen, look);
}

const Look& Graphic::MaterialLook() {
    const Material* material = _material.get();
    // A material can change in place, so its address alone does not prove that the look still
    // holds.
    const bool isKept = _kept.material == material &&
                        (!material || (_kept.version == material->Version() && _kept.shading == material->shading &&
                                       _kept.additive == material->additive));
    if (!isKept) {
        _kept = {.material = material,
                 .version = material ? material->Version() : 0,
                 .shading = material ? material->shading : Shading::Sprite,
                 .additive = material && material->additive,
                 .look = Look::Of(material)};
    }
    return _kept.look;
}

bool Graphic::CatchesPointer(Vec2 screenPoint) const {
    return _raycastTarget && GetRectTransform().ContainsScreenPoint(screenPoint);
}

}  // namespace hx
