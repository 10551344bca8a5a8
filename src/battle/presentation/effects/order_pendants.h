#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class ParticleSystem;
class Renderer;

/// Sorts an effect's particles among the units, once, by where the effect is made.
class ParticleOrderPendant final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetOrder(int orderBase);
    /// Takes the particle systems of the object and its active descendants.
    void AutoRegister();

private:
    void Awake() override;

    std::vector<Ref<ParticleSystem>> _particleSystems;
    /// 0 for a particle system without one.
    std::vector<int> _orderOffset;
};

/// Keeps a buff's visual in the drawing order of the unit that carries it.
class RendererOrderPendant final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetOrder(int order);
    /// Takes every renderer of the object and its descendants, just in front of the unit.
    void AutoRegister();

private:
    std::vector<Ref<Renderer>> _orderRenders;
    /// 1 for a renderer without one.
    std::vector<int> _orderOffset;
};

}  // namespace hx
