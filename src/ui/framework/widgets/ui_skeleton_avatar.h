#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class SkeletonGraphic;
class RoleTemplateExt;

/// Shows a role's animated figure in a view.
class UISkeletonAvatar final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int ConfigId() const { return _configId; }
    /// A role id above 0 loads the figure, even when it is the same. Of several requests, the last wins.
    void SetConfigId(int configId);

    /// Cheers once, then idles again.
    void OnPlayAnimation();

    Ref<SkeletonGraphic> skeletonGraphic;
    /// Optional; it is put above the figure's head.
    Ref<GameObject> objHpBar;
    float scaleFixed = 1;
    float hpBarHeightFixed = 1;

private:
    Task<> LoadAvatar();
    void Display(const RoleTemplateExt& role, const GameObject& model);

    int _configId = 0;
    int _loads = 0;
};

}  // namespace hx
