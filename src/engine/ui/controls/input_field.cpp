/*
 * Edits a single line of text from the keyboard while focused. Each Update applies the keys to a
 * decoded copy of the text, hands the result to SetText, places the caret and then decides whether
 * focus is lost. The caret counts code points, not bytes of the UTF-8 string, and stays between 0
 * and the text's length. The content type and the character limit restrain typing only; SetText
 * takes any string.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text_utils.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1;

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

/// Also true of what is only the start of a number, such as a lone minus sign.
bool IsNumber(std::u32string_view text, bool mayHavePoint) {
    if (text.starts_with(U'-')) text.remove_prefix(1);
    const auto points = mayHavePoint && text.find(U'.') != std::u32string_view::npos ? 1 : 0;
    // Every character must be a digit, but for one point. "-1.5" without its sign has 2 digits and
    // 1 point for 3 characters and passes; "1.2.3" counts 4 of 5 and fails. Empty text passes.
    return std::ranges::count_if(text, IsDigit) + points == std::ssize(text);
}

}  // namespace

REGISTER_COMPONENT(InputField);

InputField::InputField() { pressedScale = 1; }

void InputField::Describe(Fields& fields) {
    fields("text", _text)("label", _label)("placeholder", _placeholder);
    fields("content", _content)("characterLimit", _characterLimit);
    fields("onValueChanged", onValueChanged)("onEndEdit", onEndEdit);
    Selectable::Describe(fields);
}

void InputField::Awake() {
    _label->SetRichText(false);
    _label->SetWrap(false);
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    // A shorter text pulls the caret back to its end, which keeps the positions used by Edit
    // valid.
    _caret = std::min(_caret, DecodeUtf8(_text).size());
    ShowText();
}

void InputField::Focus() {
    _focused = true;
    _caret = DecodeUtf8(_text).size();
}

void InputField::Unfocus() {
    // Clearing the flag first makes onEndEdit fire once per focus, even if a listener disables the
    // field.
    if (!std::exchange(_focused, false)) return;
    if (_caretBar) _caretBar->GetObject().SetActive(false);
    onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(const PointerEventData& event) {
    if (Accepts(event)) Focus();
}

void InputField::Update() {
    if (!_focused) return;
    const bool pressedElsewhere = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetRectTransform().ContainsScreenPoint(touch.position);
    });
    // Editing comes before the loss of focus, so onEndEdit receives what was typed in this frame;
    // Unfocus comes after ShowCaret, which could otherwise show the bar again.
    Edit();
    ShowCaret();
    if (pressedElsewhere || Input::GetKeyDown(Key::Return) || !IsInteractable()) Unfocus();
}

bool InputField::Allows(const std::u32string& text) const {
    // A limit of 0 or less means no limit.
    if (_characterLimit > 0 && std::ssize(text) > _characterLimit) return false;
    return _content == InputContent::Any || IsNumber(text, _content == InputContent::Decimal);
}

void InputField::Edit() {
    std::u32string text = DecodeUtf8(_text);
    if (Input::GetKeyDown(Key::Backspace) && _caret > 0) text.erase(--_caret, 1);
    if (Input::GetKeyDown(Key::Delete)) text.erase(_caret, 1);
    if (Input::GetKeyDown(Key::Left) && _caret > 0) --_caret;
    if (Input::GetKeyDown(Key::Right) && _caret < text.size()) ++_caret;
    if (Input::GetKeyDown(Key::Home)) _caret = 0;
    if (Input::GetKeyDown(Key::End)) _caret = text.size();
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        std::u32string longer = std::u32string(text).insert(_caret, 1, typed);
        // Each character is judged alone, so typing "1a2" into an empty whole-number field leaves
        // "12". Control characters are dropped whatever the content type.
        if (typed < U' ' || !Allows(longer)) continue;
        text = std::move(longer);
        ++_caret;
    }
    SetText(EncodeUtf8(text));
}

void InputField::ShowText() const {
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() {
    // The bar is made when first needed and then reused.
    if (!_caretBar) {
        _caretBar = CreateRect("Caret", _label->GetTransform());
        const Ref<Image> image = _caretBar->GetObject().AddComponent<Image>();
        image->SetColor(_label->GetColor());
        image->SetRaycastTarget(false);
    }
    const float height = _label->Layout().fontSize;
    _caretBar->PlaceFromTopLeft(HORIZONTAL, CaretOffset(), CARET_WIDTH);
    _caretBar->SetSize(VERTICAL, height);
    // Visible in the first half of each second: at 12.3 it shows, at 12.7 it does not.
    _caretBar->GetObject().SetActive(std::fmod(Time::RealNow(), BLINK_SECONDS) < BLINK_SECONDS / 2);
}

float InputField::CaretOffset() const {
    float offset = 0;
    for (const PlacedGlyph& placed : _label->Layout().glyphs) {
        // The caret stands at the left edge of the first glyph at or after it. Past the last glyph
        // it takes that glyph's right edge, and without glyphs it is 0.
        if (placed.glyph.character >= _caret) return placed.cell.x;
        offset = placed.cell.Max().x;
    }
    return offset;
}

}  // namespace hx
