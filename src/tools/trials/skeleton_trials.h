#pragma once

#include <string>

#include "engine/scene/behaviour.h"

// Components that try out one thing each on a figure.
namespace hx {

class Animator;
class Skeleton;
class SkeletonAnimation;

/// Loads a figure straight from the package.
class TestLoad final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Action("LoadTemplate", this, &TestLoad::LoadTemplate); }

    void LoadTemplate();
};

/// Cross-fades to the three phases of a move.
class TestAnimationPlay final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void TestPlay1() { Play(animation1); }
    void TestPlay2() { Play(animation2); }
    void TestPlay3() { Play(animation3); }

private:
    void Awake() override;
    void Play(const std::string& state) const;

    std::string animation1 = "attack1_before";
    std::string animation2 = "attack1_judge";
    std::string animation3 = "attack1_after";
    Ref<Animator> anim;
};

/// A trial on a skeleton: the one that the template names, or else the first on or below its object.
class SkeletonTrial : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

    Ref<SkeletonAnimation> skeletonAnimation;
};

/// Makes an object follow a bone, a bone follow an object, and a slot take a colour.
class TestBone final : public SkeletonTrial {
public:
    void Describe(Fields& fields) override;

    /// Logs where the bone is.
    void LodTransform();

private:
    void Update() override;
    void FollowBone(Skeleton& skeleton) const;
    void SteerControlBone(Skeleton& skeleton) const;
    void TintSlot(Skeleton& skeleton) const;

    std::string boneName;
    Ref<Transform> objSyncPosition;
    bool syncRotation = false;
    std::string controlPointName = "IK_control";
    Ref<Transform> controlPoint;
    std::string slotName;
    Color slotColor;
};

/// Tints the whole figure.
class TestAnimationColor final : public SkeletonTrial {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Color color;
};

/// Tilts the figure, and keeps its own object on a bone as a buff's visual would. A missing bone stops it.
class TestBuffRotation final : public SkeletonTrial {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    std::string boneName;
    float rotationXAngle = 45;
};

/// Makes the skeleton anew.
class TestSkeletonReload final : public SkeletonTrial {
public:
    void Describe(Fields& fields) override;

    void Reload();
    void OnReloadButtonClicked() { Reload(); }
};

}  // namespace hx
