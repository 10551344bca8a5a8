#pragma once

#include <optional>
#include <span>

#include "engine/core/data_node.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace hx {

class GameObject;

/// What templates can animate on an object.
enum class AnimatedProperty {
    /// The anchored position of a widget, the local position of anything else.
    Position,
    /// A shift from where the object stood when it was first animated.
    Offset,
    Scale,
    /// One angle about z, or three Euler angles.
    Rotation,
    /// Of a widget with all its children, or of a sprite or a world label.
    Alpha,
    Color,
    /// A widget's size delta.
    Size,
    /// An image's fill amount.
    Fill,
    Active,
};

/// A property's value as a template writes it: a number, a list of numbers, a colour, true or false.
class AnimatedValue {
public:
    void Read(const DataNode& node);
    void ReadItems(const DataNode& list, size_t count);

    /// With the numbers that were left out filled in as suits the property.
    Vec4 For(AnimatedProperty property) const;

private:
    Vec4 _numbers{0};
    int _count = 1;
};

/// One property of one object. It reads as zero, and ignores writes, once the object is gone.
class PropertyBinding {
public:
    PropertyBinding() = default;
    PropertyBinding(Ref<GameObject> object, AnimatedProperty property);

    Vec4 Get() const;
    /// Throws when the object has nothing with that property.
    void Set(Vec4 value);

private:
    Vec3 Place() const;
    void SetPlace(Vec3 place) const;
    float Alpha() const;
    void SetAlpha(float alpha) const;
    Color Tint() const;
    void SetTint(const Color& color) const;
    bool FadesAsGroup() const;
    template <class T>
    T& Require() const;

    Ref<GameObject> _object;
    AnimatedProperty _property = AnimatedProperty::Position;
    std::optional<Vec3> _restPlace;
};

}  // namespace hx
