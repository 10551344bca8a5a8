/*
 * Packs font faces and checks fonts in two steps. The import step turns each entry of the YAML
 * files under "fonts" into an asset with the raw bytes of a font file; the check step loads each
 * font and makes sure that the faces it names are in the package.
 */
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

void ImportFontFaces(PackContext& context) {
    context.Import(context.Sources("fonts", ".yaml"), [&](const SourceFile& source) {
        const DataNode document = context.ReadYaml(source);
        for (const DataNode& face : document.Entries()) {
            // Font files are named relative to the folder of the YAML file.
            const std::filesystem::path file = source.path.parent_path() / face.AsText();
            if (!std::filesystem::is_regular_file(file)) face.Fail("there is no font file {0}", face.text);
            context.Add({FontFace::LocationOf(face.key), std::string(FontFace::KIND), ReadFile(file)}, source.name);
        }
    });
}

/// A font opens its faces late, so merely loading it proves nothing about them.
void CheckFonts(PackContext& context) {
    for (const auto& [location, added] : context.Assets()) {
        if (added.asset.kind != Font::KIND) continue;
        context.Try(added.origin, [&location = location] {
            const AssetPtr<Font> font = Package::Default().Load<Font>(location);
            if (font->faces.empty()) throw Error("a font needs a face");
            for (const std::string& face : font->faces) {
                // Both steps build the location with LocationOf, so the name in a font must equal
                // the face's key in the YAML.
                if (!Package::Default().Contains(FontFace::LocationOf(face)))
                    throw Error("there is no face \"{0}\"", face);
            }
        });
    }
}

}  // namespace

REGISTER_PACK_STEP(Import, "font faces", ImportFontFaces);
REGISTER_PACK_STEP(Check, "fonts", CheckFonts);

}  // namespace hx
