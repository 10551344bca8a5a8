#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace hx {

class Text;

enum class InputContent { Any, Integer, Decimal };

/// One line of text that the player types after tapping it.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    InputField();
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEventData& event) override;

    Event<std::string> onValueChanged;
    /// Raised when the field loses the keyboard: by Enter, or by a press elsewhere.
    Event<std::string> onEndEdit;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Allows(const std::u32string& text) const;
    /// Applies this frame's keys and typing.
    void Edit();
    void ShowText() const;
    void ShowCaret();
    /// From the label's left edge.
    float CaretOffset() const;

    Ref<Text> _label;
    Ref<GameObject> _placeholder;
    std::string _text;
    InputContent _content = InputContent::Any;
    int _characterLimit = 0;
    bool _focused = false;
    /// In characters.
    size_t _caret = 0;
    Ref<RectTransform> _caretBar;
};

}  // namespace hx
