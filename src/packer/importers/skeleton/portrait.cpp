/*
 * Puts a fresh skeleton into the wanted skin, shows or hides slots through their alpha, and paints
 * the result centred into a square image. Unknown slot names and impossible sizes end in an Error.
 */
#include "packer/importers/skeleton/portrait.h"

#include <algorithm>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/sprite.h"
#include "packer/importers/skeleton/skeleton_painter.h"

namespace hx {
namespace {

Slot& RequireSlot(Skeleton& skeleton, const std::string& name) {
    Slot* slot = skeleton.FindSlot(name);
    if (!slot) throw Error("a portrait names the unknown slot '{0}'", name);
    return *slot;
}

}  // namespace

void Portrait::Describe(Fields& fields) { fields("size", size)("only", only)("without", without)("perSkin", perSkin); }

Sprite Portrait::Paint(const std::shared_ptr<const SkeletonData>& data, const std::string& skin) const {
    if (size <= 0 || size > Sprite::LARGEST_SIDE) throw Error("a portrait cannot measure {0} pixels", size);

    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    if (!only.empty()) {
        for (const SlotData& slot : data->slots) RequireSlot(skeleton, slot.name).color.a = 0;
    }
    // `without` is applied after `only`, so a slot in both stays hidden. Slots listed in `only`
    // get an alpha of 1, whatever they were set up with.
    for (const std::string& name : only) RequireSlot(skeleton, name).color.a = 1;
    for (const std::string& name : without) RequireSlot(skeleton, name).color.a = 0;

    const Rect bounds = skeleton.Bounds();
    if (bounds == Rect{}) throw Error("a portrait shows nothing");
    const Vec2 extent(static_cast<float>(size));
    Image32 picture(Int2(size), COLOR_CLEAR);
    // The longer side fills the picture: bounds of 2 by 4 units in 64 pixels give 16 pixels per
    // unit, so the figure is 32 pixels wide.
    SkeletonPainter(picture).Paint(skeleton, bounds.Center(), extent / 2.f,
                                   extent.x / std::max(bounds.width, bounds.height));
    return Sprite({.size = extent}, picture);
}

}  // namespace hx
