#pragma once

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "player/property_resource_type.h"

namespace hx {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Text;
class Transform;

/// Small operations on numbers, texts, scene objects and collections. Those that take a `Ref` do nothing when it is
/// empty or its target is destroyed.
class Extension {
public:
    /// Counter-clockwise.
    static Vec2 Rotate(Vec2 v, float degrees);
    static Vec3 Z0(Vec3 v) { return {v.x, v.y, 0}; }
    static Vec3 Y0(Vec3 v) { return {v.x, 0, v.z}; }
    static bool ApproximatelyEquals(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

    /// An amount in short, cut rather than rounded: "9,999", "10K", "9,999K", "10M".
    static std::string Format(int num);
    /// A price as `Format` writes it, in red when the player lacks that many coins or that much money.
    static std::string SetResourceValue(int value, PropertyResourceType type);
    /// Whether the player has less of the resource than the price; only coins and fruit are ever short.
    static bool CannotAfford(int price, PropertyResourceType type);

    /// Cuts a text longer than `maxLength` UTF-16 units and appends `endWith`, which is also all an empty text gives.
    static std::string TextTruncate(std::string_view text, int maxLength, std::string_view endWith = "...");
    /// Turns the escaped line breaks of a table's text into real ones.
    static std::string ReplaceChangeLine(std::string_view text);
    /// Capitalises each word and lowers the rest.
    static std::string FirstUpper(std::string_view source);
    /// "hp_bar" gives "HpBar", or "Hp_Bar" with the separator kept.
    static std::string ToPascalCase(std::string_view input, bool isKeepSeparator = false);

    static void SetTextValue(const Ref<Text>& label, const FormatArgument& value);
    template <class First, class... Rest>
    static void SetTextValue(const Ref<Text>& label, std::string_view format, const First& first, const Rest&... rest) {
        SetTextValue(label, hx::Format(format, first, rest...));
    }

    static void SetVisible(const Ref<GameObject>& obj, bool isVisible);
    static void SetOrder(const Ref<Canvas>& canvas, int order);
    static void SetRaycastTarget(const Ref<Graphic>& image, bool isEnable);
    /// Throws for a layer that the game does not have.
    static void SwapLayer(GameObject& obj, std::string_view layerName, bool containsChildren = true);
    /// Gives the active sprites on and below the object falling orders, starting at `baseOrder`.
    static void SetOrderInLayer(GameObject& obj, int baseOrder);
    /// Orders the first skeleton on or below the object, if there is one.
    static void SetOrderInLayer(GameObject& obj, int order, int fixedOrder);
    /// That skeleton's order, or 0.
    static int GetOrderInLayer(GameObject& obj);

    static void DestroyChildren(Transform& transform, bool isImmediate = false);
    static std::vector<Ref<Transform>> GetChildList(const Ref<Transform>& trans, bool includeInactive = false);

    /// Stretches the anchors over the parent and zeroes the anchored position.
    static RectTransform& ResetAnchor(RectTransform& rectTransform);
    static void SetAnchorPosition(RectTransform& rectTransform, Vec2 position, bool isAccumulation = false);
    /// World position and rotation, and local scale.
    static Transform& Reset(Transform& transform);
    static Transform& ResetLocal(Transform& transform);
    static Transform& ResetPosition(Transform& transform);
    static Transform& ResetRotation(Transform& transform);
    static Transform& ResetLocalPosition(Transform& transform);
    static Transform& ResetLocalRotation(Transform& transform);
    static Transform& ResetLocalScale(Transform& transform);

    /// Empties an observable list from the end, so that each removal is announced.
    template <class List>
    static void RemoveAll(List& list) {
        while (list.Count() > 0) list.RemoveAt(list.Count() - 1);
    }

    template <class Map, class Key>
    static typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key) {
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
    }

    /// `comparison` gives a number that is negative, or an ordering that is less, when its first argument comes
    /// first. Equal elements keep their order.
    template <class T, class Comparison>
    static void Sort(std::vector<T>& list, Comparison comparison) {
        std::stable_sort(list.begin(), list.end(),
                         [&](const T& a, const T& b) { return ComesFirst(comparison(a, b)); });
    }

    /// The same for an observable list, which announces one replacement for each element.
    template <class List, class Comparison>
    static void Sort(List& list, Comparison comparison) {
        auto sorted = list.Items();
        Sort(sorted, comparison);
        for (int index = 0; auto& element : sorted) list.Set(index++, std::move(element));
    }

private:
    template <class Order>
    static bool ComesFirst(Order order) {
        if constexpr (std::is_arithmetic_v<Order>) {
            return order < Order{};
        } else {
            return std::is_lt(order);
        }
    }
};

/// Where a rectangle hangs in its parent.
enum class AnchorType {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCenter,
    StretchRight,
    StretchAll,
};

/// Small operations on the engine's objects.
class EngineObjectExtention {
public:
    static bool IsNull(const Ref<Object>& o) { return !o; }
    /// A copy with the original's local placement, under `parent` if there is one.
    static Ref<GameObject> Clone(GameObject& original, const Ref<Transform>& parent, bool active = true);
    /// Also zeroes both offsets.
    static void SetAnchor(RectTransform& rectTransform, AnchorType anchor);
};

}  // namespace hx
