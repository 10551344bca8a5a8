#pragma once

#include <functional>
#include <string>

#include "ui/framework/ui_element.h"

namespace hx {

class Image;
class Text;

/// One day on the journey's map, with the stretches of path to its neighbours.
class ListStageDayItemView final : public UIElement {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Items/ItemStageDayView.prefab";

    struct ItemStageData {
        /// From 1.
        int Day = 0;
        int EventType = 0;
        /// Called when the leave animation ends.
        std::function<void()> LeaveCallBack;
    };

    void Describe(Fields& fields) override;

    bool IsFirstDay() const { return _data.Day == 1; }
    bool IsLastDay() const;
    /// Poses the cell as a day before, on or after the selected one.
    void RefreshSelect(int day) const;
    /// These two start an animation and do not wait for it.
    Task<> EnterSeleted() const;
    Task<> LeaveSeleted() const;

private:
    void OnSetData() override;
    void OnInitDone() override;
    void PutPathUnderMarker() const;

    Ref<Image> _icon;
    Ref<Text> _txtDayTitle;
    Ref<GameObject> current;
    Ref<GameObject> _prograssLeft;
    Ref<GameObject> _progressRight;
    Ref<GameObject> _progress;
    std::string enterAnimName = "SelectDay";
    std::string leaveAnimName = "UnSelectDay";
    ItemStageData _data;
};

}  // namespace hx
