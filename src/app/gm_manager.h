#pragma once

#include "app/base/singleton_mono.h"
#include "app/events/event_center.h"

namespace hx {

/// The switch behind the developer tools: whether they exist, and whether the back-quote key has them showing.
class GMManager final : public SingletonMono<GMManager> {
public:
    /// Published on `eventCenter` when the key shows or hides the tools.
    struct GMEventSwitchViewOpen {
        bool IsViewOpen = false;
    };

    void Describe(Fields& fields) override;

    /// Developer mode: screens set up their tools only while it is on.
    bool IsEnable() const { return _isEnable; }
    void SetEnable(bool isEnable) { _isEnable = isEnable; }

    bool IsViewOpen() const { return _isViewOpen; }
    void SetIsViewOpen(bool isViewOpen) { _isViewOpen = isViewOpen; }

    /// Whether the key works.
    bool EnableSwitch = false;
    EventCenter eventCenter;

protected:
    void Update() override;

private:
    bool _isEnable = false;
    bool _isViewOpen = false;
};

}  // namespace hx
