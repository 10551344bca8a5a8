#pragma once

#include <string>

#include "engine/scene/behaviour.h"

// Components that try out how things are turned in the world, and laid over it on a canvas.
namespace hx {

class Camera;
class Canvas;
class Image;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;

/// Turns its object as the battle turns a bullet that flies along another object's forward axis.
class TestRotation final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void LookAtCamera();

private:
    void Update() override;

    Ref<Transform> dirObject;
};

/// Lays an image exactly over a sprite of the world.
class Test3DUIImageTo3DSpritePos final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SyncPosScale();

private:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;
    Ref<Camera> mainCamera;
    Ref<Canvas> uiCanvas;
};

/// Lays a figure of the canvas exactly over one of the world.
class TestUISkeletonTo3DSkeletonPos final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SyncPosScale();

private:
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string boneName;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Camera> mainCamera;
    Ref<Canvas> uiCanvas;
};

}  // namespace hx
