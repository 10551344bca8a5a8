#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class SkeletonAnimation;
class SpriteRenderer;
struct ItemTemplateExt;
enum class SortingLayer : int;

/// An item that lies on the battlefield: a skeleton if its row names a skin, and otherwise its icon.
class DropItemBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetDropType(int itemId);
    void SetSpeed(float speed);

private:
    void Awake() override;
    void SetItemSkeleton(const ItemTemplateExt& item);
    void SetItemSprite(const ItemTemplateExt& item);

    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<SpriteRenderer> _spriteRenderer;
    SortingLayer _usualLayer{};
    int _usualOrder = 0;
};

}  // namespace hx
