#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/journey/journey_enums.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class AntiSafeArea;
class Button;
class ButtonExt;
class SkeletonGraphic;
class Timeline;
struct EventTypeTemplate;

/// The day's encounter: the hero walks up to a character, who opens a shop, a bonfire or a question.
class EventMeetView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Event/Shop/EventMeet.prefab";

    struct EventMeetData {
        /// The day's row, under which the record keeps that the encounter is used up.
        int ConfigId = 0;
        ShopEventType TypeId = ShopEventType::None;
        /// The group of goods, options or questions.
        int SubTypeId = 0;
        /// Hears whether the encounter is used up, and how many re-draws have been paid for.
        std::function<void(bool, int)> LeaveCallback;
        Ref<RectTransform> SafeArea;
        int LastRefreshCount = 0;
    };

    void Describe(Fields& fields) override;

    void TestButton();

protected:
    /// Throws when the data is no EventMeetData.
    void OnSetData() override;
    void OnInitStart() override;
    void OnInitDone() override;
    void OnShowDone() override;

private:
    RectTransform& HeroStop() const;
    void ResetYangPosition();
    void PlayYangMove();
    void PlayEntrance();
    void CallOut();
    void PlayMusic() const;
    void OnTimelineStopped();

    void OnEventClick();
    void OnPopupEventClick();
    Task<> OpenEvent(std::string speak);
    Task<> OpenShop(std::string location, std::string speak);
    template <class View>
    Task<> OpenGiftEvent(std::string speak);

    void OnShopEventClick(int refreshCount);
    void OnGiftEventClose();
    void OnGiftEventClick();
    void OnLeave();

    /// The hero.
    Ref<SkeletonGraphic> _yang;
    Ref<Timeline> timelinePlayer;
    Ref<Button> btnLeave;
    /// The children of these two, the characters and the anchors of their speech, are in ShopEventType order.
    Ref<Transform> NpcRoot;
    Ref<Transform> _DialogPosRoot;
    /// Where the hero stops: before a character, or at the bonfire.
    Ref<RectTransform> _NormalPos;
    Ref<RectTransform> _RestPos;
    Ref<AntiSafeArea> _antiSafeArea;
    /// The character on show.
    Ref<ButtonExt> btnRest;
    ShopEventType _currentShopType = ShopEventType::None;
    std::map<ShopEventType, Ref<Transform>> _npcDict;
    /// The character's own screen has been opened.
    bool _isShow = false;
    /// While that screen loads, a second tap opens no other.
    Task<> _opening;
    bool _currentEventFinished = false;
    int _lastRefreshCount = 0;
    const EventTypeTemplate* _template = nullptr;
    std::shared_ptr<EventMeetData> _data;
};

}  // namespace hx
