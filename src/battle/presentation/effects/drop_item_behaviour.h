#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/pace.h"

namespace hx {

class AssetLoader;
class SkeletonAnimation;
class SpriteRenderer;
struct ItemTemplateExt;
enum class SortingLayer : int;

/// An item that lies on the battlefield: a skeleton if its row names a skin, and otherwise its icon.
class DropItemBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// A sprite's picture is loaded through the loader of the day's assets.
    void SetDropType(int itemId, AssetLoader& loader);
    void SetSpeed(float speed);
    /// The skeleton follows the pace on top of its speed.
    void SetPace(std::shared_ptr<const Pace> pace);

private:
    void Awake() override;
    void SetItemSkeleton(const ItemTemplateExt& item);
    void SetItemSprite(const ItemTemplateExt& item, AssetLoader& loader);

    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<SpriteRenderer> _spriteRenderer;
    SortingLayer _usualLayer{};
    int _usualOrder = 0;
};

}  // namespace hx
