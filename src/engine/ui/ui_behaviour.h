#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/ui/component_as.h"
#include "engine/ui/rect_transform.h"

namespace hx {

class DrawList;

/// What an object inherits from those above it while the canvas is drawn.
struct PaintState {
    /// The one field that is the object's own.
    Mat4 toScreen{1};
    /// Moves the drawing on the screen, away from where the transforms put it.
    std::optional<Mat4> distortion;
    float alpha = 1;
    float brightness = 1;
    float grey = 0;
};

/// A behaviour on an object with a rect transform, which takes part in drawing the canvas and in its hit tests.
class UIBehaviour : public Behaviour {
public:
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;

    /// Changes how this object and those below it are drawn.
    virtual void AdjustPaint(PaintState& /*state*/) const {}
    virtual void Paint(DrawList& /*list*/, const PaintState& /*state*/) {}
    virtual void BeforeChildren(DrawList& /*list*/, const PaintState& /*state*/) {}
    virtual void AfterChildren(DrawList& /*list*/) {}

    /// Whether a pointer at this point hits this very object.
    virtual bool CatchesPointer(Vec2 /*screenPoint*/) const { return false; }
    /// Whether a pointer at this point may hit this object and those below it at all.
    virtual bool AdmitsPointer(Vec2 /*screenPoint*/) const { return true; }

    virtual void OnRectResized() {}
    /// A child came, went, changed its place among the others, or was activated or deactivated.
    virtual void OnChildrenChanged() {}
};

/// The first enabled T on the object; null when there is none. Not for storing.
template <class T>
T* FindEnabled(const GameObject& object) {
    for (const auto& component : object.Components()) {
        T* found = ComponentAs<T>(*component);
        if (found && found->IsEnabled()) return found;
    }
    return nullptr;
}

/// The same on the component's object.
template <class T>
T* FindEnabled(const Component& sibling) {
    return FindEnabled<T>(sibling.GetObject());
}

}  // namespace hx
