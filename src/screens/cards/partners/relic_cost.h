#pragma once

#include "engine/core/ref.h"

namespace hx {

class CanvasGroup;
class Fields;
class GameObject;
class RoleTemplateExt;
class Text;
class UIIconBinder;

/// The widgets that show which relic a super evolution uses up, and how many of it the player owns.
class RelicCost {
public:
    void Describe(Fields& fields);
    /// Hides them for a role that evolves otherwise, or not at all.
    void Show(const RoleTemplateExt& role) const;

private:
    Ref<CanvasGroup> cgCost;
    Ref<UIIconBinder> iconCost;
    Ref<GameObject> icoLightEffect;
    Ref<Text> txtRelicCount;
};

}  // namespace hx
