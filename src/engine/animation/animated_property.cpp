/*
 * Reads animated values from templates and applies them to objects. Every property travels as a
 * Vec4, so the code that animates need not know what it moves; the binding translates it to and
 * from the transform or component that holds the property. A value is first read with a count of
 * the numbers given, and For then fills the gaps for a particular property. Positions and fading
 * differ between widgets and other objects, which the private helpers hide from Get and Set.
 */
#include "engine/animation/animated_property.h"

#include "engine/core/text_utils.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace hx {

void AnimatedValue::Read(const DataNode& node) {
    if (node.IsList()) return ReadItems(node, node.Items().size());

    const std::string& text = node.AsText();
    const std::optional<float> number = ParseFloat(text);
    if (number || text == "true" || text == "false") {
        // One number fills all four places, so a scale of 2 is even on each axis; true becomes 1
        // and false 0.
        _numbers = Vec4(number.value_or(text == "true" ? 1 : 0));
        _count = 1;
    } else {
        // Text that is neither a number nor a truth value must be a colour.
        _numbers = node.AsColor().ToVec4();
        _count = Vec4::length();
    }
}

// Takes the first `count` items, so the list must hold at least that many. A single item goes back
// to Read and may thus be a colour or a word, too.
void AnimatedValue::ReadItems(const DataNode& list, size_t count) {
    if (count == 1) return Read(list.Items().front());
    if (count == 0 || count > Vec4::length()) list.Fail("a value has from one to four numbers");
    _numbers = Vec4(0);
    _count = static_cast<int>(count);
    for (int i = 0; i < _count; ++i) _numbers[i] = list.Items()[i].AsFloat();
}

Vec4 AnimatedValue::For(AnimatedProperty property) const {
    Vec4 numbers = _numbers;
    // A single angle was copied to all places; 90 becomes (0, 0, 90), a turn about z alone.
    if (property == AnimatedProperty::Rotation && _count == 1) numbers.x = numbers.y = 0;
    // Two numbers leave z at 0, which would flatten the object: 2, 3 becomes (2, 3, 1).
    if (property == AnimatedProperty::Scale && _count == 2) numbers.z = 1;
    // A colour written with fewer than four numbers is opaque.
    if (property == AnimatedProperty::Color && _count < Vec4::length()) numbers.a = 1;
    return numbers;
}

PropertyBinding::PropertyBinding(Ref<GameObject> object, AnimatedProperty property)
    : _object(std::move(object)), _property(property) {}

// Get and Set check that the object is still there before any path leads here, as this
// dereferences it.
template <class T>
T& PropertyBinding::Require() const {
    const Ref<T> component = _object->GetComponent<T>();
    if (!component) throw Error("\"{0}\" has no {1} to animate", _object->name, _property);
    return *component;
}

Vec4 PropertyBinding::Get() const {
    if (!_object) return Vec4(0);
    switch (_property) {
        case AnimatedProperty::Position: return {Place(), 0};
        // Before the first write there is no rest place, so the offset reads as 0.
        case AnimatedProperty::Offset: return {Place() - _restPlace.value_or(Place()), 0};
        case AnimatedProperty::Scale: return {_object->GetTransform().LocalScale(), 0};
        case AnimatedProperty::Rotation: return {EulerAngles(_object->GetTransform().LocalRotation()), 0};
        case AnimatedProperty::Alpha: return Vec4(Alpha());
        case AnimatedProperty::Color: return Tint().ToVec4();
        case AnimatedProperty::Size: return {Require<RectTransform>().SizeDelta(), 0, 0};
        case AnimatedProperty::Fill: return Vec4(Require<Image>().FillAmount());
        case AnimatedProperty::Active: return Vec4(_object->IsActiveSelf() ? 1 : 0);
    }
    return Vec4(0);
}

void PropertyBinding::Set(Vec4 value) {
    if (!_object) return;
    switch (_property) {
        case AnimatedProperty::Position: return SetPlace(Vec3(value));
        case AnimatedProperty::Offset:
            // The rest place is taken once, at the first write, so that shifts do not add up: from
            // x = 10, offsets of 5 and then 7 give 15 and 17, not 22.
            if (!_restPlace) _restPlace = Place();
            return SetPlace(*_restPlace + Vec3(value));
        case AnimatedProperty::Scale: return _object->GetTransform().SetLocalScale(Vec3(value));
        case AnimatedProperty::Rotation: return _object->GetTransform().SetLocalRotation(Euler(Vec3(value)));
        // Curves that overshoot may pass values outside 0 to 1.
        case AnimatedProperty::Alpha: return SetAlpha(Clamp01(value.x));
        case AnimatedProperty::Color: return SetTint({value.r, value.g, value.b, value.a});
        case AnimatedProperty::Size: return Require<RectTransform>().SetSizeDelta(Vec2(value));
        case AnimatedProperty::Fill: return Require<Image>().SetFillAmount(value.x);
        // Anything above 0 is active, so a value moving from 0 to 1 switches the object on at its
        // first step, not at the end.
        case AnimatedProperty::Active: return _object->SetActive(value.x > 0);
    }
}

Vec3 PropertyBinding::Place() const {
    const Ref<RectTransform> rect = RectOf(*_object);
    return rect ? Vec3(rect->AnchoredPosition(), 0) : _object->GetTransform().LocalPosition();
}

// The z of a widget's place is dropped here and reads as 0 in Place.
void PropertyBinding::SetPlace(Vec3 place) const {
    if (const Ref<RectTransform> rect = RectOf(*_object)) return rect->SetAnchoredPosition(Vec2(place));
    _object->GetTransform().SetLocalPosition(place);
}

// A widget without children can fade through its own graphic's colour. One with children, or with
// no graphic, needs a group to carry the alpha, and a group that is already there is used in any
// case.
bool PropertyBinding::FadesAsGroup() const {
    if (!RectOf(*_object)) return false;
    return _object->GetComponent<CanvasGroup>() || !_object->GetComponent<Graphic>() ||
           _object->GetTransform().ChildCount() > 0;
}

float PropertyBinding::Alpha() const {
    if (!FadesAsGroup()) return Tint().a;
    const Ref<CanvasGroup> group = _object->GetComponent<CanvasGroup>();
    // Reading adds no group; a widget that lacks one counts as opaque.
    return group ? group->Alpha() : 1;
}

void PropertyBinding::SetAlpha(float alpha) const {
    if (!FadesAsGroup()) return SetTint(Tint().WithAlpha(alpha));
    // The group is added at the first write, and from then on its presence keeps FadesAsGroup
    // true.
    _object->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

Color PropertyBinding::Tint() const {
    if (const auto graphic = _object->GetComponent<Graphic>()) return graphic->GetColor();
    if (const auto label = _object->GetComponent<WorldText>()) return label->GetColor();
    return Require<SpriteRenderer>().color;
}

// Looks in the same order as Tint, so that a colour is written to the component it was read from.
void PropertyBinding::SetTint(const Color& color) const {
    if (const auto graphic = _object->GetComponent<Graphic>()) return graphic->SetColor(color);
    if (const auto label = _object->GetComponent<WorldText>()) return label->SetColor(color);
    Require<SpriteRenderer>().color = color;
}

}  // namespace hx
