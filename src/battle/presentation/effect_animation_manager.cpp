/*
 * Passes speed, pace, skin, sorting order and shader values on to the skeletons, animators,
 * renderers and particle systems beneath one object. CollectParts gathers them into four lists on
 * the first call that needs them, and later calls walk the same lists, skipping references that
 * have gone empty. Fade, illusion look and keywords all go through the renderers' overrides. The
 * shield and the run smoke are made on first show and then merely switched on and off.
 */
#include "battle/presentation/effect_animation_manager.h"

#include "app/base/assets/asset_loader.h"
#include "battle/data/battle_stage.h"
#include "battle/presentation/battle_stage_camera.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/render/particle_system.h"

namespace hx {

namespace {

constexpr float ILLUSION_HUE = 214;
constexpr float ILLUSION_DARKEST = 0.2f;
constexpr float ILLUSION_MIDDLE = 0.7f;
constexpr float ILLUSION_LIGHTEST = 1;

/// A trail that was left behind to fade is still listed after its end.
template <class Part, class Action>
void ForEachLive(const std::vector<Ref<Part>>& parts, Action action) {
    for (const Ref<Part>& part : parts) {
        if (part) action(*part);
    }
}

}  // namespace

REGISTER_COMPONENT(EffectAnimationManager);

void EffectAnimationManager::Describe(Fields& fields) { fields("testKeywords", _testKeywords); }

void EffectAnimationManager::ReloadSkeletonAnimations() {
    // This has to come first: SetShaderFloat collects the parts, and on a first call the skeleton
    // list below would still be empty without it.
    SetShaderFloat(ShaderProperty::BattleEffectAlpha, 1);
    ForEachLive(_animations, [](SkeletonAnimation& animation) { animation.Initialize(true); });
    // With the name forgotten, the next PlayAnimation starts its animation even if it is the one
    // that was playing before.
    _lastPlayAnimationName.clear();
}

void EffectAnimationManager::SetAnimationSpeed(float speed) {
    CollectParts();
    // Kept without the bullet factor, so that SetBulletAlertAnimationSpeed can apply it again with
    // a new one. With a factor of 0.5 and a speed of 2, skeletons and particles run at 1 and
    // animators at 2.
    _speed = speed;
    const float ownSpeed = bulletAnimationSpeed * speed;
    ForEachLive(_animations, [&](SkeletonAnimation& animation) { animation.timeScale = ownSpeed; });
    ForEachLive(_particleSystems, [&](ParticleSystem& particles) { particles.simulationSpeed = ownSpeed; });
    ForEachLive(_animators, [&](Animator& animator) { animator.SetSpeed(speed); });
}

void EffectAnimationManager::SetPace(const std::shared_ptr<const Pace>& pace) {
    CollectParts();
    ForEachLive(_animations, [&](SkeletonAnimation& animation) { animation.pace = pace; });
    ForEachLive(_particleSystems, [&](ParticleSystem& particles) { particles.pace = pace; });
    ForEachLive(_animators, [&](Animator& animator) { animator.SetPace(pace); });
}

void EffectAnimationManager::SetBulletAlertAnimationSpeed(float speed) {
    if (speed == bulletAnimationSpeed) return;
    bulletAnimationSpeed = speed;
    SetAnimationSpeed(_speed);
}

void EffectAnimationManager::SetAlpha(float alpha) { SetShaderFloat(ShaderProperty::BattleEffectAlpha, alpha); }

// Changes the skin in the middle of an animation. The setup pose wipes the current pose, so the
// tracks are applied again at once; otherwise the figure would be left in its setup pose until
// something else applied them.
void EffectAnimationManager::SetSkin(std::string_view skinName) {
    CollectParts();
    ForEachLive(_animations, [&](SkeletonAnimation& animation) {
        animation.GetSkeleton().SetSkin(skinName);
        animation.GetSkeleton().SetToSetupPose();
        animation.Tracks().Apply(animation.GetSkeleton());
    });
}

void EffectAnimationManager::SetOrder(int order) {
    CollectParts();
    ForEachLive(_renderers, [&](Renderer& renderer) {
        renderer.sortingLayer = SortingLayer::Default;
        renderer.sortingOrder = order;
    });
}

// A repeated request for the same name returns early, so callers may ask again and again without
// restarting the animation; `forceReset` gets past that check. The remembered name starts out
// empty, so an unforced empty name does nothing on a new object.
void EffectAnimationManager::PlayAnimation(std::string_view animationName, bool forceReset) {
    if (!forceReset && animationName == _lastPlayAnimationName) return;
    CollectParts();
    ForEachLive(_animations, [&](SkeletonAnimation& animation) { animation.Tracks().Play(0, animationName, true); });
    _lastPlayAnimationName = animationName;
}

void EffectAnimationManager::SetIllusion() {
    SetShaderFloat(ShaderProperty::ColorizeEnable, 1);
    SetShaderFloat(ShaderProperty::Hue, ILLUSION_HUE);
    SetShaderFloat(ShaderProperty::RemapMin, ILLUSION_DARKEST);
    SetShaderFloat(ShaderProperty::RemapMid, ILLUSION_MIDDLE);
    SetShaderFloat(ShaderProperty::RemapMax, ILLUSION_LIGHTEST);
}

// Turns the colouring off and leaves the hue and remap values in the overrides; SetIllusion writes
// them all again.
void EffectAnimationManager::CancelIllusion() { SetShaderFloat(ShaderProperty::ColorizeEnable, 0); }

void EffectAnimationManager::SetShieldVisible(World& world, bool visible, Vec3 position) {
    // Hiding a shield that was never shown creates nothing. The position counts only at creation,
    // and a later call with another position doesn't move the shield.
    if (visible && !_shieldAnimation) {
        _shieldAnimation = CreateAttachment(world, ShieldEffectPath);
        _shieldAnimation->GetTransform().SetPosition(position);
    }
    if (_shieldAnimation) _shieldAnimation->SetActive(visible);
}

void EffectAnimationManager::SetRunSmokeVisible(World& world, bool visible) {
    if (visible && !_runSmokeAnimation) _runSmokeAnimation = CreateAttachment(world, RunSmokeEffectPath);
    if (_runSmokeAnimation) _runSmokeAnimation->SetActive(visible);
}

void EffectAnimationManager::SetShaderFloat(ShaderProperty property, float value) {
    CollectParts();
    ForEachLive(_renderers, [&](Renderer& renderer) { renderer.Overrides().SetFloat(property, value); });
}

void EffectAnimationManager::SetKeyword(std::string_view keyword, bool isEnabled) {
    CollectParts();
    ForEachLive(_renderers, [&](Renderer& renderer) { renderer.Overrides().SetKeyword(keyword, isEnabled); });
}

void EffectAnimationManager::CollectParts() {
    // The flag is set even if the search finds nothing, so the search runs once, and children
    // added later are not steered.
    if (std::exchange(_hasParts, true)) return;
    _animations = GetComponentsInChildren<SkeletonAnimation>(true);
    // Driven skeletons drop out of the list here, so speed, pace, skin and animation calls pass
    // them by. The renderer list isn't filtered in this way.
    std::erase_if(_animations, [](const auto& animation) { return animation->IsDriven(); });
    _animators = GetComponentsInChildren<Animator>(true);
    _renderers = GetComponentsInChildren<Renderer>(true);
    _particleSystems = GetComponentsInChildren<ParticleSystem>(true);
}

Ref<GameObject> EffectAnimationManager::CreateAttachment(World& world, std::string_view location) {
    CollectParts();  // beforehand, so that the attachment keeps its own look and order
    // The attachment goes under this object's first child, so the object needs at least one child,
    // and the world needs a stage.
    return world.Held<BattleStageLink>().stage->Loader().LoadTemplateSync(location, GetTransform().GetChild(0));
}

}  // namespace hx
