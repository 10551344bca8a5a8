/*
 * Turns the SVG files of the art folder into packed sprites, one for each drawing in a file.
 * `ImportArt` reads the sources and the palette they share, and `Convert` does the costly part,
 * rasterising and encoding, behind the cache.
 */
#include "engine/core/files.h"
#include "engine/render/sprite.h"
#include "packer/importers/art/svg_document.h"
#include "packer/importers/art/svg_rasterizer.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

/// Change it whenever the same source would give other bytes.
constexpr std::string_view IMPORTER_VERSION = "art 1";

std::vector<PackedAsset> Convert(const SourceFile& source, std::string_view svg, std::string_view palette) {
    std::vector<PackedAsset> sprites;
    for (const SvgDrawing& drawing : ReadSvgDrawings(svg, source.name)) {
        // The drawing `star` in a file with the stem `icons` becomes `icons/star`; a drawing
        // without an id takes the stem alone.
        const std::string path = drawing.id.empty() ? source.stem : source.stem + "/" + drawing.id;
        const Sprite sprite(drawing.layout, RasterizeSvg(drawing, palette));
        sprites.push_back(
            {Format("{0}{1}{2}", PACKAGE_ROOT, path, Sprite::EXTENSION), std::string(Sprite::KIND), sprite.Encode()});
    }
    return sprites;
}

void ImportArt(PackContext& context) {
    const std::vector<SourceFile> sources = context.Sources("art", ".svg");
    // Returning here means that content without drawings needs no palette file.
    if (sources.empty()) return;

    const std::string palette = ReadFile(context.ContentFolder() / "art" / "palette.css");
    context.Import(sources, [&](const SourceFile& source) {
        const std::string svg = ReadFile(source.path);
        const auto convert = [&] { return Convert(source, svg, palette); };
        // The palette is part of the key because it colours the result: changing it renews the
        // sprites of each source.
        context.Add(context.Cached({IMPORTER_VERSION, source.name, svg, palette}, convert), source.name);
    });
}

}  // namespace

REGISTER_PACK_STEP(Import, "art", ImportArt);

}  // namespace hx
