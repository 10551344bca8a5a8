#pragma once

#include "app/base/game_define.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Puts a renderer on a sorting layer, at a fixed order.
class ChangeSortingLayer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Apply();

    /// By default, the renderer on the same object.
    Ref<Renderer> meshRenderer;
    int orderInLayer = 0;
    GameDefine::SortingLayerType sortingLayerType = GameDefine::SortingLayerType::Default;

protected:
    void Awake() override { Apply(); }
};

}  // namespace hx
