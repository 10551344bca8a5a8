/*
 * Derives assets from the skeleton files: the skeleton itself and, where the source asks for them,
 * a table of clip lengths and portraits. Each file is read together with the bases it refers to,
 * and its art names are looked up as sprites in the default package, which must hold them by then.
 * Portraits go through the cache of the pack context, under a key made from the figure's set-up
 * and its art.
 */
#include <algorithm>
#include <mutex>

#include "battle/data/records/animation_state_object.h"
#include "engine/assets/package.h"
#include "engine/core/field_reader.h"
#include "engine/render/sprite.h"
#include "packer/importers/skeleton/portrait.h"
#include "packer/importers/skeleton/skeleton_builder.h"
#include "packer/importers/skeleton/skeleton_source.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

// Part of the key of each cached portrait. Another text here gives all portraits new keys and so
// repaints them, which a change to the painting code alone would not do.
constexpr std::string_view PORTRAIT_CACHE_KEY = "portrait 1";

DataNode MapEntry(std::string key) { return {.kind = DataNode::Kind::Map, .key = std::move(key)}; }

/// The document of an `AnimationStateObject`.
DataNode DescribeClipLengths(const SkeletonData& skeleton) {
    DataNode lengths = MapEntry("innerDictionary");
    for (const SkeletonClip& clip : skeleton.clips) {
        lengths.children.push_back(
            {.kind = DataNode::Kind::Scalar, .key = clip.name, .text = Format("{0}", clip.length)});
    }
    DataNode document = MapEntry("");
    DataNode& skins = document.children.emplace_back(MapEntry("animationLengthInfos"));
    // The lengths do not depend on the skin, so each skin gets a copy of the same map.
    for (const SkinData& skin : skeleton.skins) skins.children.emplace_back(MapEntry(skin.name)).children = {lengths};
    return document;
}

/// Makes each skeleton, and beside it the portraits and the clip lengths that it asks for.
class SkeletonImporter {
public:
    explicit SkeletonImporter(PackContext& context)
        : _context(context), _files(context.Sources("skeletons", ".yaml")) {}

    void Run() {
        _context.Import(_files, [this](const SourceFile& file) { Import(file); });
    }

private:
    void Import(const SourceFile& file) {
        const auto readBase = [this](const DataNode& reference) { return ReadBase(reference); };
        const SkeletonSource source = SkeletonSource::Read(_context.ReadYaml(file), readBase);
        // An abstract source adds no assets of its own; other skeletons take it in through
        // ReadBase.
        if (source.isAbstract) return;

        const auto skeleton = BuildSkeleton(source, [this](const std::string& path) { return FindPicture(path); });
        const std::string stem = std::string(PACKAGE_ROOT) + file.stem;
        _context.Add({stem + std::string(SkeletonData::EXTENSION), std::string(SkeletonData::KIND), skeleton->Encode()},
                     file.name);
        if (source.wantsClipLengths) {
            const std::string location = Format("{0}/{1}", stem, AnimationStateObject::FILE_NAME);
            _context.Add({location, std::string(AnimationStateObject::KIND), DescribeClipLengths(*skeleton).Encode()},
                         file.name);
        }
        for (const DataNode& portrait : source.portraits.Entries()) {
            _context.Add(CachedPortraits(portrait, skeleton, Format("{0}/{1}", stem, portrait.key)), file.name);
        }
    }

    DataNode ReadBase(const DataNode& reference) const {
        // A base is named by its file's stem, and is sought among the files that were listed at
        // construction.
        const auto file = std::ranges::find(_files, reference.AsText(), &SourceFile::stem);
        if (file == _files.end()) reference.Fail("there is no skeleton '{0}'", reference.AsText());
        return _context.ReadYaml(*file);
    }

    std::optional<SkeletonPicture> FindPicture(const std::string& path) {
        const std::string location = Format("{0}{1}{2}", PACKAGE_ROOT, path, Sprite::EXTENSION);
        // Lets several imports ask for pictures at once while the package loads for one at a time.
        const std::scoped_lock lock(_packageMutex);
        const AssetPtr<Sprite> sprite = Package::Default().Load<Sprite>(location);
        // An empty result is no error yet, as the builder goes on to the next prefix.
        if (!sprite) return std::nullopt;
        return SkeletonPicture{location, sprite, sprite->LocalRect()};
    }

    std::vector<PackedAsset> CachedPortraits(const DataNode& node, const AssetPtr<SkeletonData>& skeleton,
                                             const std::string& stem) const {
        // Clips and reach are left out, so that merely retiming a clip does not repaint the
        // portraits. The pictures are added by content below, since skins hold just indices into
        // them and changed art must change the key.
        SkeletonData figure;
        figure.bones = skeleton->bones;
        figure.slots = skeleton->slots;
        figure.skins = skeleton->skins;
        std::string appearance = figure.Encode();
        for (const SkeletonPicture& picture : skeleton->pictures) appearance += picture.sprite->Encode();

        // The stem belongs to the key because the cached assets carry their locations.
        return _context.Cached({PORTRAIT_CACHE_KEY, stem, node.Encode(), appearance},
                               [&] { return PaintPortraits(node, skeleton, stem); });
    }

    static std::vector<PackedAsset> PaintPortraits(const DataNode& node, const AssetPtr<SkeletonData>& skeleton,
                                                   const std::string& stem) {
        Portrait portrait;
        ReadFields(portrait, node);
        std::vector<PackedAsset> assets;
        for (const SkinData& skin : skeleton->skins) {
            // The default skin comes first and gets the bare name; with `perSkin` a skin "red"
            // adds "icon_red" beside "icon".
            const std::string name = assets.empty() ? stem : Format("{0}_{1}", stem, skin.name);
            assets.push_back({name + std::string(Sprite::EXTENSION), std::string(Sprite::KIND),
                              portrait.Paint(skeleton, skin.name).Encode()});
            if (!portrait.perSkin) break;
        }
        return assets;
    }

    PackContext& _context;
    std::vector<SourceFile> _files;
    std::mutex _packageMutex;
};

void ImportSkeletons(PackContext& context) { SkeletonImporter(context).Run(); }

}  // namespace

REGISTER_PACK_STEP(Derive, "skeletons", ImportSkeletons);

}  // namespace hx
