#pragma once

#include "engine/scene/component_registry.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/text.h"

namespace hx {

/// Shows the numbers from 1 to 1000.
template <class Base>
class Numbers final : public Base {
    void OnInitialized() override { this->ResetItems(1000); }
    void UpdateViewsHolder(ItemViewHolder& holder) override {
        holder.root->GetObject().GetComponentInChildren<Text>()->SetText(ToText(holder.itemIndex + 1));
    }
};

using NumberList = Numbers<VirtualList>;
using NumberGrid = Numbers<VirtualGrid>;
// Each program of the gallery includes this once.
REGISTER_COMPONENT(NumberList);
REGISTER_COMPONENT(NumberGrid);

}  // namespace hx
