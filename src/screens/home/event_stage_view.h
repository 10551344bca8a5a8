#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class Dropdown;
class HorizontalLayoutGroup;
class ListStageDayItemView;
class PropertyResourceView;
class ScrollRect;
class Text;
struct StageEventTemplateExt;

/// The day map: a strip with a cell for each day of the journey, over the scenery that the band walks through.
class EventStageView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Event/EventStage.prefab";

    /// How the screen directs the scene behind it. Any of the calls may be empty.
    struct EventStageData {
        /// Seconds of the walk into a day.
        float moveDuration = 0;
        std::function<void()> startScene;
        std::function<void()> stopScene;
        std::function<void()> resetPeoplePos;
        std::function<void()> scenePeopleMove;
        std::function<void()> RefreshCharactor;
    };

    void Describe(Fields& fields) override;

protected:
    void OnSetData() override;
    void OnInitStart() override;
    Task<> DoInit() override;
    void OnInitDone() override;
    void OnShowStart() override;
    void OnCleanUp() override;

private:
    static constexpr std::string_view _enterDayAnimName = "enterDay";

    void InitDebugTool();
    void AfterSetDay();

    ListStageDayItemView& GetView(int day) const;
    void ScrollTo(int day, float duration);
    void ReadCurrentDay();
    void FocusDay(int day);
    void SetDayEvent();
    void LeaveDay();
    void OnLeaveDayEnd();

    void OnClickCurrentDay();
    Task<> PlayEnterAnim();
    Task<> EnterNextDay();
    void OnClickHome();
    Task<> GoHome();

    Ref<PropertyResourceView> propertyResourceEnergyView;
    Ref<Button> btnHome;
    Ref<Button> btnCurrentDay;
    Ref<Text> txtCurCost;
    Ref<ScrollRect> scrollRect;
    Ref<Transform> content;
    Ref<HorizontalLayoutGroup> layoutGroup;
    /// The signal of the show animation at which yesterday gives way to today.
    std::string leaveDay;
    /// Day 1 first.
    std::vector<Ref<ListStageDayItemView>> _itemViews;
    const StageEventTemplateExt* _curData = nullptr;
    float _viewWidth = 0;
    float _itemWidth = 0;
    float _contentWidth = 0;
    int _lastDay = 0;
    int _curDay = 0;
    bool _isEntering = false;
    std::shared_ptr<EventStageData> _data = std::make_shared<EventStageData>();
    Ref<GameObject> objDebugTool;
    Ref<Dropdown> dropDown;
    Ref<Button> btnEnter;
    std::vector<int> _itemIdList;
};

}  // namespace hx
