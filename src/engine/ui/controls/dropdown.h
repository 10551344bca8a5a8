#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace hx {

class ScrollRect;
class Text;

/// A choice among texts. A tap opens a scrolling list of them, over everything else.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    /// The child that exists while the list is open; it carries the `ScrollRect`.
    static constexpr std::string_view LIST_NAME = "Dropdown List";

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option);
    void ClearOptions();

    /// The index of the chosen option; 0 when there is none.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& event) override;

    Event<int> onValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowCaption() const;
    void AddRows(ScrollRect& list);
    void KeepOnScreen(RectTransform& list) const;
    void AddBlocker();

    Ref<Text> _caption;
    /// An inactive child with a `ScrollRect` whose content holds one row: a `Toggle` with a `Text` below it.
    Ref<GameObject> _listTemplate;
    std::vector<std::string> _options;
    int _value = 0;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

}  // namespace hx
