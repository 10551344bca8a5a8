#pragma once

#include "battle/data/records/buffs/buff_component.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class EffectAnimationManager;
class Prefab;
class Renderer;

/// The visual of a buff that needs to know its units. When one of them is gone, it stays as it was.
class BuffSpecialEffectBase : public Behaviour {
public:
    /// Called again whenever the pooled object serves another buff.
    void Init(const BuffComponent& buffComponent, Entity entity);
    /// The world of the buff's units, which the spawn system hands in before `Init`.
    void SetWorld(World& world) { _world = WorldRef(world); }
    /// Throws before the world has been handed in.
    const World& GetWorld() const { return *_world; }

    bool isInited = false;
    /// The buff as it was when it began.
    BuffComponent initBuffComponent;
    Entity buffEntity;

protected:
    virtual void OnInit() {}

private:
    WorldRef _world;
};

/// A glow of rage that grows as its carrier's HP falls.
class BuffSpecialEffectKuangBao final : public BuffSpecialEffectBase {
private:
    void OnInit() override;
    void LateUpdate() override;

    Ref<EffectAnimationManager> _effectAnimationManager;
};

/// A chain from the buff's carrier to the unit that drains it, with a circle on the ground.
class BuffSpecialEffectStealHealth final : public BuffSpecialEffectBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void LateUpdate() override;

    Ref<Transform> _effect;
    AssetPtr<Prefab> _footCircleTemplate;
    Ref<Renderer> _chainEffect;
    Ref<GameObject> _selfFootCircle;
};

/// Pins a part of a buff's visual to a bone of its carrier. The object also needs a BuffSpecialEffectBase.
class BonePositionFollowBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override { _buff = GetComponent<BuffSpecialEffectBase>(); }
    void LateUpdate() override;

    Ref<Transform> _target;
    BoneType _boneType = BoneType::Chest;
    Ref<BuffSpecialEffectBase> _buff;
};

}  // namespace hx
