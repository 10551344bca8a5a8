#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "player/property_resource_type.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Text;

/// A counter of the player's experience, money, coins or energy, which rolls to each new value. It sits in another
/// view, which calls Init when it opens and CleanUp when it closes.
class PropertyResourceView final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void Init();
    void CleanUp() { OnCleanUp(); }
    /// Shows the player's value at once.
    void Refresh();

    int ShowValue() const { return _showValue; }
    void SetShowValue(int value);
    /// "12/30" for energy; otherwise the number, cut to thousands from 100k and to millions from 100m.
    std::string GetText() const;

    PropertyResourceType type = PropertyResourceType::Coin;
    Ref<Text> txtValue;
    /// Optional. It is hidden when the energy is full at opening; its text is the host's business.
    Ref<Text> txtCountDown;

protected:
    void OnInitStart() override;
    void OnShowStart() override;
    void OnCleanUp() override;

private:
    /// Empty for a resource that the counter does not show.
    std::optional<double> PlayerValue() const;
    void Display(int value);

    int _showValue = 0;
    Tween _roll;
};

}  // namespace hx
