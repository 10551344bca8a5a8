/*
 * Shows a dropped item either as a skeleton or as an icon, and switches the other one off.
 * SetDropType looks up the item's row and chooses by whether it names a skin. Because it sets
 * layer, order, outline and picture anew for the form it shows, the same object can serve one item
 * after another.
 */
#include "battle/presentation/effects/drop_item_behaviour.h"

#include <array>

#include "app/base/assets/asset_loader.h"
#include "battle/presentation/battle_stage_camera.h"
#include "config/collection/item_template.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace hx {

namespace {

// Outline colours indexed by item quality, so quality 3 gives {0, 0, 1, 1}. The first two entries
// go with a disabled outline, since outlines start at quality 2.
constexpr std::array<Color, 7> QUALITY_COLORS{
    {{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0.4f, 0, 1}, {1, 0, 0, 1}}};
constexpr int FIRST_OUTLINED_QUALITY = 2;
constexpr int RELIC_PACKAGE_ORDER = 10000;

}  // namespace

REGISTER_COMPONENT(DropItemBehaviour);

void DropItemBehaviour::Describe(Fields& fields) {
    fields("skeletonAnimation", _skeletonAnimation)("spriteRenderer", _spriteRenderer);
}

void DropItemBehaviour::Awake() {
    // Remembered before any drop is set, so that an object which showed a relic package can return
    // to its own layer and order for the next item.
    _usualLayer = _skeletonAnimation->sortingLayer;
    _usualOrder = _skeletonAnimation->sortingOrder;
}

void DropItemBehaviour::SetDropType(int itemId, AssetLoader& loader) {
    const ItemTemplateExt& item = ItemTemplateManager::Instance().Require(itemId);
    const bool hasSkeleton = !item.DropSkinName.empty();
    if (hasSkeleton) {
        SetItemSkeleton(item);
    } else {
        SetItemSprite(item, loader);
    }
    _spriteRenderer->GetObject().SetActive(!hasSkeleton);
    _skeletonAnimation->GetObject().SetActive(hasSkeleton);
}

// Reaches the skeleton alone; an icon has nothing to speed up.
void DropItemBehaviour::SetSpeed(float speed) { _skeletonAnimation->timeScale = speed; }

void DropItemBehaviour::SetPace(std::shared_ptr<const Pace> pace) { _skeletonAnimation->pace = std::move(pace); }

void DropItemBehaviour::SetItemSkeleton(const ItemTemplateExt& item) {
    SkeletonAnimation& figure = *_skeletonAnimation;
    figure.GetSkeleton().SetSkin(item.DropSkinName);
    figure.GetSkeleton().SetToSetupPose();
    figure.Tracks().Play(0, item.DropAnimationName, false);

    const bool liesAboveUnits = item.Type == ItemType::PackageRelics;
    figure.sortingLayer = liesAboveUnits ? SortingLayer::Bullet : _usualLayer;
    figure.sortingOrder = liesAboveUnits ? RELIC_PACKAGE_ORDER : _usualOrder;
}

void DropItemBehaviour::SetItemSprite(const ItemTemplateExt& item, AssetLoader& loader) {
    const int lastColor = static_cast<int>(QUALITY_COLORS.size()) - 1;
    ShaderValues& values = _spriteRenderer->Overrides();
    values.SetFloat(ShaderProperty::OutlineEnable, item.Quality >= FIRST_OUTLINED_QUALITY ? 1 : 0);
    // Qualities outside the table take its nearest end: 9 uses the last colour and -1 the first.
    values.SetColor(ShaderProperty::OutlineColor, QUALITY_COLORS[Clamp(item.Quality, 0, lastColor)]);
    _spriteRenderer->SetSprite(loader.LoadAssetSync<Sprite>(item.IconPath));
}

}  // namespace hx
