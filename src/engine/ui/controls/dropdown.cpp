/*
 * Keeps a chosen index within the options, shows its text as the caption, and opens a list cloned
 * from the template. Show creates a blocker and the list, each on its own canvas; Hide gives up
 * both. A tap on a row closes the list and sets the value, while a tap on the blocker only closes
 * it. Of the ways to change the value, only SetValue raises onValueChanged.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    fields("options", _options)("value", _value)("caption", _caption)("listTemplate", _listTemplate);
    fields("onValueChanged", onValueChanged);
    Selectable::Describe(fields);
}

void Dropdown::Awake() {
    if (_listTemplate) _listTemplate->SetActive(false);
    // Clamps the described value to the options and fills the caption, without raising the event.
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    ShowCaption();
}

void Dropdown::AddOption(std::string option) { AddOptions({std::move(option)}); }

void Dropdown::ClearOptions() {
    Hide();
    _options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, SetValue(7) stays at 2
    // and raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last, so that an empty list, whose upper bound is -1, gives 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    ShowCaption();
}

void Dropdown::OnPointerClick(const PointerEventData& event) {
    if (Accepts(event)) Show();
}

void Dropdown::Show() {
    if (_list || _options.empty()) return;
    AddBlocker();
    _list = _listTemplate->Clone(GetTransform());
    _list->name = LIST_NAME;
    _list->AddComponent<Canvas>()->sortingOrder = LIST_SORTING_ORDER;
    AddRows(*_list->GetComponent<ScrollRect>());
    // Comes after AddRows, which may shorten the list and so decide whether it still reaches below
    // the screen.
    KeepOnScreen(*RectOf(*_list));
    _list->SetActive(true);
}

void Dropdown::Hide() {
    // Both members are emptied before either object is touched, so a Hide called from within this
    // one finds nothing to do.
    for (const Ref<GameObject>& part : {std::exchange(_list, {}), std::exchange(_blocker, {})}) {
        if (!part) continue;
        part->SetActive(false);
        part->Destroy();
    }
}

void Dropdown::ShowCaption() const {
    if (_caption) _caption->SetText(_options.empty() ? std::string() : _options.at(_value));
}

void Dropdown::AddRows(ScrollRect& list) {
    RectTransform& content = list.Content();
    GameObject& rowTemplate = content.GetObject().GetComponentInChildren<Toggle>(true)->GetObject();
    const float rowHeight = RectOf(rowTemplate)->Size().y;
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        const Ref<GameObject> row = rowTemplate.Clone(content);
        RectOf(*row)->PlaceFromTopLeft(VERTICAL, rowHeight * static_cast<float>(index), rowHeight);
        row->GetComponentInChildren<Text>(true)->SetText(_options[index]);
        const Ref<Toggle> toggle = row->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(index == _value);
        // The toggle's state is ignored, so a tap on the row already chosen closes the list too.
        // Hide runs first, so listeners to the new value find the list closed.
        toggle->onValueChanged.Connect(*this, [this, index](bool /*isOn*/) {
            Hide();
            SetValue(index);
        });
    }
    rowTemplate.SetActive(false);

    content.SetSize(VERTICAL, rowHeight * static_cast<float>(_options.size()));
    RectTransform& frame = list.GetRectTransform();
    // Takes the unused height off the frame: with a viewport of 200 and rows of 90 in all, it
    // loses 110. Rows taller than the viewport leave it unchanged, and scroll.
    frame.SetSize(VERTICAL, frame.Size().y - std::max(0.f, list.Viewport().Size().y - content.Size().y));
}

/// A list that would hang below the screen opens upwards.
void Dropdown::KeepOnScreen(RectTransform& list) const {
    if (list.ScreenRect().y >= 0) return;
    // Anchored to the top edge of the dropdown with its pivot at the bottom, the list stands on
    // that edge; its horizontal placement is kept.
    list.SetAnchors({list.AnchorMin().x, 1}, {list.AnchorMax().x, 1});
    list.SetPivot({list.Pivot().x, 0});
    list.SetAnchoredPosition({list.AnchoredPosition().x, 0});
}

/// An invisible button just beneath the list, which closes it on a tap anywhere else.
void Dropdown::AddBlocker() {
    constexpr float WIDER_THAN_ANY_SCREEN = 100000;
    _blocker = CreateRect("Blocker", GetTransform())->GetObject();
    RectOf(*_blocker)->SetSize(Vec2(WIDER_THAN_ANY_SCREEN));
    _blocker->AddComponent<Canvas>()->sortingOrder = LIST_SORTING_ORDER - 1;
    _blocker->AddComponent<Button>()->onClick.Connect(*this, &Dropdown::Hide);
}

}  // namespace hx
