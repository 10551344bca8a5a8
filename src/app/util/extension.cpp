/*
 * Gathers small helpers for text, numbers, layers, drawing order and transforms. The text helpers
 * return new strings, while the scene helpers change the object they are given. Several build on
 * one another: prices are shortened by Format and colored through CannotAfford, Pascal case starts
 * from FirstUpper, and the full resets chain the single ones. They keep no state of their own,
 * though the price check reads the loaded player.
 */
#include "app/util/extension.h"

#include "app/game_define.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/core/text_utils.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/me.h"

namespace hx {
namespace {

// Opposite corners as fractions of the parent, with y at 1 for the top. Equal corners pin to a
// point, and different ones stretch: {0, 1} to {1, 1} spans the top edge. The rows below must keep
// the order of the enum that indexes them.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

/// By `AnchorType`.
constexpr std::array<Anchors, 16> ANCHOR_PRESETS{{
    {{0, 1}, {0, 1}},
    {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},
    {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{1, 0}, {1, 1}},
    {{0, 0}, {1, 1}},
}};

/// Bytes beyond ASCII belong to letters, and so continue a word.
bool ContinuesWord(unsigned char byte) { return std::isalnum(byte) || byte == '\'' || !isascii(byte); }

// The match is exact, including the spelling of the second name. Any other name throws, before
// SwapLayer has changed the object.
int LayerNamed(std::string_view name) {
    if (name == "Default") return GameDefine::LAYER_DEFAULT;
    if (name == "Terrian") return GameDefine::LAYER_TERRIAN;
    throw Error("There is no layer named {0}", name);
}

}  // namespace

// Positive angles turn from the x axis towards the y axis: (1, 0) by 90 degrees gives (0, 1),
// within rounding.
Vec2 Extension::Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * DEG_TO_RAD);
    const float cosine = std::cos(degrees * DEG_TO_RAD);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

std::string Extension::Format(int num) {
    constexpr int THOUSAND = 1000;
    constexpr int MILLION = 1'000'000;
    // A unit is used from ten of it on, so that at least two digits show.
    constexpr int LEAST_UNITS = 10;
    // Division drops the remainder, so 12999 shows as 12K and never as more than the player has,
    // while 9999 stays whole. Negative numbers reach the last line and are not shortened. The
    // namespace is spelled out because plain Format means this member here.
    if (num >= LEAST_UNITS * MILLION) return hx::Format("{0:N0}M", num / MILLION);
    if (num >= LEAST_UNITS * THOUSAND) return hx::Format("{0:N0}K", num / THOUSAND);
    return hx::Format("{0:N0}", num);
}

// Having exactly the price is enough. Only coins and currency are checked; for any other type the
// answer is false.
bool Extension::CannotAfford(int price, PropertyResourceType type) {
    if (type == PropertyResourceType::Coin) return Me::Instance().Player->coin->Value() < price;
    return type == PropertyResourceType::Currency && Me::Instance().Player->currency->Value() < price;
}

std::string Extension::SetResourceValue(int value, PropertyResourceType type) {
    return CannotAfford(value, type) ? "<color=#F2433F>" + Format(value) + "</color>" : Format(value);
}

// Counts in UTF-16 units, and the ending is not part of the limit: "Hello world" cut to 6 with
// "..." keeps "Hello ", loses the space and returns "Hello...", 8 units long.
std::string Extension::TextTruncate(std::string_view text, int maxLength, std::string_view endWith) {
    // Empty text goes on to the end and returns the ending alone. The comparison is sign-aware, so
    // a negative limit does not turn into a huge one.
    if (!text.empty() && std::cmp_less_equal(Utf16Length(text), maxLength)) return std::string(text);

    std::string kept;
    int length = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        const std::string bytes = EncodeUtf8({&character, 1});
        // A character outside the basic plane counts as 2, so with one unit left it is dropped
        // whole and not split.
        length += static_cast<int>(Utf16Length(bytes));
        if (length > maxLength) break;
        kept += bytes;
    }
    // When only blanks were kept, the search returns npos, and adding 1 wraps to 0, which erases
    // them all.
    kept.erase(kept.find_last_not_of(" \t\r\n") + 1);
    return kept.append(endWith);
}

// Turns a backslash followed by r or n, as typed in a text, into the real control character.
std::string Extension::ReplaceChangeLine(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\\r", "\r"), "\\n", "\n");
}

std::string Extension::FirstUpper(std::string_view source) {
    // Lowering everything first loses capitals inside words: "mainMenu" becomes "Mainmenu".
    std::string text = ToLower(source);
    bool isWithinWord = false;
    for (char& letter : text) {
        if (!isWithinWord && letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        // An underscore ends a word but a digit or an apostrophe does not: "stage_event" gives
        // "Stage_Event", while "2nd" and "don't" give "2nd" and "Don't".
        isWithinWord = ContinuesWord(letter);
    }
    return text;
}

// Removes underscores only, after they have marked the words: "stage_event" gives "StageEvent",
// and spaces stay.
std::string Extension::ToPascalCase(std::string_view input, bool isKeepSeparator) {
    return isKeepSeparator ? FirstUpper(input) : ReplaceAll(FirstUpper(input), "_", "");
}

// Like the three setters after it, this does nothing for an empty reference, so callers need not
// check.
void Extension::SetTextValue(const Ref<Text>& label, const FormatArgument& value) {
    if (label) label->SetText(ToText(value));
}

void Extension::SetVisible(const Ref<GameObject>& obj, bool isVisible) {
    if (obj) obj->SetActive(isVisible);
}

void Extension::SetOrder(const Ref<Canvas>& canvas, int order) {
    if (canvas) canvas->sortingOrder = order;
}

void Extension::SetRaycastTarget(const Ref<Graphic>& image, bool isEnable) {
    if (image) image->SetRaycastTarget(isEnable);
}

void Extension::SwapLayer(GameObject& obj, std::string_view layerName, bool containsChildren) {
    obj.layer = LayerNamed(layerName);
    if (!containsChildren) return;
    // The third argument is left to its declared default, which therefore decides how far below
    // the children the change reaches.
    for (const auto& child : obj.GetTransform().ChildObjects()) SwapLayer(*child, layerName);
}

void Extension::SetOrderInLayer(GameObject& obj, int baseOrder) {
    for (const Ref<SpriteRenderer>& sprite : obj.GetComponentsInChildren<SpriteRenderer>()) {
        // Each sprite gets one less than the one before: from 10, three sprites get 10, 9 and 8.
        sprite->sortingOrder = baseOrder--;
    }
}

// Unlike the overload above, this leaves sprites alone and sets the first skeleton found: 100 and
// 5 give 105. GetOrderInLayer reads that sum back.
void Extension::SetOrderInLayer(GameObject& obj, int order, int fixedOrder) {
    if (const auto skeleton = obj.GetComponentInChildren<SkeletonAnimation>()) {
        skeleton->sortingOrder = order + fixedOrder;
    }
}

int Extension::GetOrderInLayer(GameObject& obj) {
    const auto skeleton = obj.GetComponentInChildren<SkeletonAnimation>();
    // A result of 0 can mean either that order or no skeleton.
    return skeleton ? skeleton->sortingOrder : 0;
}

void Extension::DestroyChildren(Transform& transform, bool isImmediate) {
    // Works from its own copy of the list, because destroying children changes the transform's.
    const std::vector<Ref<Transform>> children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!*child) continue;
        if (isImmediate) {
            (*child)->GetObject().DestroyImmediate();
        } else {
            (*child)->GetObject().Destroy();
        }
    }
}

std::vector<Ref<Transform>> Extension::GetChildList(const Ref<Transform>& trans, bool includeInactive) {
    if (!trans) return {};
    std::vector<Ref<Transform>> children = trans->Children();
    if (!includeInactive) {
        // Goes by the state in the hierarchy and not by the child's own switch alone.
        std::erase_if(children, [](const Ref<Transform>& child) { return !child->GetObject().IsActiveInHierarchy(); });
    }
    return children;
}

// Stretches the anchors over the whole parent but leaves the offsets alone, unlike SetAnchor.
RectTransform& Extension::ResetAnchor(RectTransform& rectTransform) {
    rectTransform.SetAnchors({0, 0}, {1, 1});
    rectTransform.SetAnchoredPosition({0, 0});
    return rectTransform;
}

void Extension::SetAnchorPosition(RectTransform& rectTransform, Vec2 position, bool isAccumulation) {
    rectTransform.SetAnchoredPosition(isAccumulation ? rectTransform.AnchoredPosition() + position : position);
}

// Position and rotation are reset in world space, but the scale is the local one, as in
// ResetLocal. Each step returns the same transform, which is what lets the calls nest.
Transform& Extension::Reset(Transform& transform) { return ResetLocalScale(ResetRotation(ResetPosition(transform))); }

Transform& Extension::ResetLocal(Transform& transform) {
    return ResetLocalScale(ResetLocalRotation(ResetLocalPosition(transform)));
}

Transform& Extension::ResetPosition(Transform& transform) {
    transform.SetPosition(VEC_ZERO);
    return transform;
}

Transform& Extension::ResetRotation(Transform& transform) {
    transform.SetRotation(QUAT_IDENTITY);
    return transform;
}

Transform& Extension::ResetLocalPosition(Transform& transform) {
    transform.SetLocalPosition(VEC_ZERO);
    return transform;
}

Transform& Extension::ResetLocalRotation(Transform& transform) {
    transform.SetLocalRotation(QUAT_IDENTITY);
    return transform;
}

Transform& Extension::ResetLocalScale(Transform& transform) {
    transform.SetLocalScale(VEC_ONE);
    return transform;
}

Ref<GameObject> EngineObjectExtention::Clone(GameObject& original, const Ref<Transform>& parent, bool active) {
    Ref<GameObject> copy = original.Clone(parent);
    // Sets the copy's state explicitly, so it does not depend on whether the original was active.
    copy->SetActive(active);
    return copy;
}

void EngineObjectExtention::SetAnchor(RectTransform& rectTransform, AnchorType anchor) {
    // A value outside the table leaves the anchors as they were, yet the offsets below are still
    // cleared. A negative one becomes a huge index and fails the same test.
    if (const auto index = static_cast<size_t>(anchor); index < ANCHOR_PRESETS.size()) {
        rectTransform.SetAnchors(ANCHOR_PRESETS[index].min, ANCHOR_PRESETS[index].max);
    }
    rectTransform.SetOffsetMin({0, 0});
    rectTransform.SetOffsetMax({0, 0});
}

}  // namespace hx
