#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/data/records/effect_looks.h"
#include "engine/core/math.h"
#include "engine/render/shader_values.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pace.h"

namespace hx {

class World;

class Animator;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;

/// Steers everything that animates or draws in one spawned object: its speed, fade, skin, order and illusion look.
class EffectAnimationManager final : public Behaviour, public EffectLooks {
public:
    static constexpr std::string_view ShieldEffectPath = "Assets/Package/Vfx/Battle/Buff/mofadun.prefab";
    static constexpr std::string_view RunSmokeEffectPath = "Assets/Package/Vfx/Battle/Common/fx_p_RunSmmoke.prefab";

    void Describe(Fields& fields) override;

    /// Starts the skeletons of a reused object afresh.
    void ReloadSkeletonAnimations();

    /// Skeletons and particles run at `bulletAnimationSpeed` times `speed`, animators at `speed`.
    void SetAnimationSpeed(float speed);
    /// Every part follows the pace on top of that speed.
    void SetPace(const std::shared_ptr<const Pace>& pace);
    void SetAlpha(float alpha) override;
    void SetSkin(std::string_view skinName) override;
    void SetOrder(int order);

    void PlayAnimation(std::string_view animationName, bool forceReset) override;

    /// The blue look of a unit's copy.
    void SetIllusion();
    void CancelIllusion();

    /// The shield is made, and put at the position, the first time that it shows.
    void SetShieldVisible(World& world, bool visible, Vec3 position);
    void SetRunSmokeVisible(World& world, bool visible);
    bool IsShieldShown() const { return _shieldAnimation && _shieldAnimation->IsActiveSelf(); }
    bool IsRunSmokeShown() const { return _runSmokeAnimation && _runSmokeAnimation->IsActiveSelf(); }

    /// These reach this object's renderers alone.
    void SetShaderFloat(ShaderProperty property, float value);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    void TestEnableKeyword() { EnableKeyword(_testKeywords); }
    void TestDisableKeyword() { DisableKeyword(_testKeywords); }

    void SetBulletAlertAnimationSpeed(float speed) override;

    float bulletAnimationSpeed = 1;

private:
    /// Once, on first use: the object may still be inactive then.
    void CollectParts();
    void SetKeyword(std::string_view keyword, bool isEnabled);
    Ref<GameObject> CreateAttachment(World& world, std::string_view location);

    bool _hasParts = false;
    float _speed = 1;
    std::vector<Ref<SkeletonAnimation>> _animations;
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    Ref<GameObject> _shieldAnimation;
    Ref<GameObject> _runSmokeAnimation;
    std::string _testKeywords;
    std::string _lastPlayAnimationName;
};

}  // namespace hx
