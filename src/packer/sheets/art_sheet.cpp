/*
 * Makes a labelled cell of each sprite under a path and has them composed into one sheet. The
 * sprites are loaded from the default package, which has to be filled first.
 */
#include "packer/sheets/art_sheet.h"

#include "engine/assets/package.h"
#include "engine/render/sprite.h"
#include "packer/sheets/contact_sheet.h"

namespace hx {

Image32 DrawArtSheet(const std::string& prefix) {
    std::vector<SheetCell> cells;
    for (const std::string& location : LocationsUnder(prefix, Sprite::KIND)) {
        const AssetPtr<Sprite> sprite = Package::Default().Load<Sprite>(location);
        const Vec2 size = sprite->Size();
        cells.push_back(
            {Format("{0} {1}x{2}", sprite->Name(), size.x, size.y), sprite->Pixels(), size, sprite->Pivot()});
    }
    return ComposeSheet(std::move(cells));
}

}  // namespace hx
