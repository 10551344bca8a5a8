#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class RoleTemplateExt;
class Text;
class UIIconBinder;

/// Shows how many copies of a role the player owns, against those that its evolution eats. It stays hidden until it is
/// given such a role.
class EvolutionCounterComponent final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Any other role, or none, changes nothing.
    void RefreshData(const RoleTemplateExt* role);
    /// Counts again.
    void RefreshData();
    void RefreshUI();

private:
    void Awake() override;
    void Start() override { RefreshUI(); }
    void LightHeads(int count) const;

    Ref<Text> txtEvolutionCount;
    Ref<UIIconBinder> iconHead0;
    Ref<UIIconBinder> iconHead1;
    Ref<UIIconBinder> iconHead2;
    int _roleId = 0;
    int _condition = 0;
};

}  // namespace hx
