#pragma once

#include <vector>

#include "battle/combat/xorshift32.h"
#include "battle/data/component_lookup_container.h"
#include "engine/ecs/system.h"

namespace hx {

/// Ages, fires and ends every buff, then rebuilds the attributes and behaviour bits of the units that hold them.
class BuffSystem final : public System {
public:
    void OnUpdate() override;

    /// Ends a buff at once. One that has ended already is left alone.
    static void DestroyBuff(const ComponentLookupContainer& lookup, Entity buffEntity);

private:
    void OnCreate() override;
    void UpdateBuff();
    void UpdateBuffManager();

    ComponentLookupContainer _lookup;
    Xorshift32 _random;
    std::vector<Entity> _endedBuffs;
    std::vector<float> _attributeValues;
};

}  // namespace hx
