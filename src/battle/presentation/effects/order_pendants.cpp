/*
 * Gives an effect's parts their sorting orders as a base order plus an offset for each part.
 * Offsets are matched to parts by index, and AutoRegister refills both lists together to keep them
 * aligned.
 */
#include "battle/presentation/effects/order_pendants.h"

#include "battle/data/depth_order.h"
#include "engine/render/particle_system.h"

namespace hx {

namespace {

// The offset list may be shorter than the part list. With order 100, offsets {5} and a default of
// 1, two parts get 105 and 101.
template <class Part>
void SetOrders(const std::vector<Ref<Part>>& parts, int order, const std::vector<int>& offsets, int defaultOffset) {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]) parts[i]->sortingOrder = order + (i < offsets.size() ? offsets[i] : defaultOffset);
    }
}

}  // namespace

REGISTER_COMPONENT(ParticleOrderPendant);
REGISTER_COMPONENT(RendererOrderPendant);

void ParticleOrderPendant::Describe(Fields& fields) {
    fields("particleSystems", _particleSystems)("orderOffset", _orderOffset);
}

void ParticleOrderPendant::SetOrder(int orderBase) { SetOrders(_particleSystems, orderBase, _orderOffset, 0); }

void ParticleOrderPendant::AutoRegister() {
    _particleSystems = GetComponentsInChildren<ParticleSystem>();
    _orderOffset.assign(_particleSystems.size(), 0);
}

// Depth is read once, here, so an effect that moves later keeps this order until SetOrder is
// called.
void ParticleOrderPendant::Awake() { SetOrder(DepthOrder(GetTransform().Position().z, 0, MainCameraZ())); }

void RendererOrderPendant::Describe(Fields& fields) {
    fields("orderRenders", _orderRenders)("orderOffset", _orderOffset);
}

void RendererOrderPendant::SetOrder(int order) { SetOrders(_orderRenders, order, _orderOffset, 1); }

void RendererOrderPendant::AutoRegister() {
    _orderRenders = GetComponentsInChildren<Renderer>(true);
    _orderOffset.assign(_orderRenders.size(), 1);
}

}  // namespace hx
