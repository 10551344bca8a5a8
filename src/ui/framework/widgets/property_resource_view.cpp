/*
 * Shows one player resource as text and follows its changes. Opening registers a listener and
 * displays the current value at once; later changes roll there from the number on screen. Both
 * ways end in Display, which stores the shown number and writes its text. Cleaning up removes the
 * listener.
 */
#include "ui/framework/widgets/property_resource_view.h"

#include "config/constant_template.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "player/utils_resources.h"

namespace hx {
namespace {

constexpr float ROLL_SECONDS = 0.3f;
constexpr int THOUSAND = 1000;
constexpr int MILLION = 1'000'000;
/// A unit is used from this many of it on.
constexpr int FIRST_SHORT_COUNT = 100;

int PowerLimit() { return ConstantTemplateManager::Template().PowerLimit; }

}  // namespace

REGISTER_COMPONENT(PropertyResourceView);

void PropertyResourceView::Describe(Fields& fields) {
    fields("type", type)("txtValue", txtValue)("txtCountDown", txtCountDown);
}

void PropertyResourceView::Init() {
    OnInitStart();
    OnShowStart();
}

void PropertyResourceView::OnInitStart() {
    // Init may run again without a CleanUp between, and this keeps a second listener from being
    // added.
    Utils::UnRegisterPropertyChanged(type, *this);
    Utils::RegisterPropertyChanged(type, *this, [this] { SetShowValue(ToInt(PlayerValue().value_or(0))); });
}

void PropertyResourceView::OnShowStart() {
    if (txtCountDown && Me::Instance().Player->energy->Value() == PowerLimit()) {
        txtCountDown->GetObject().SetActive(false);
    }
    Refresh();
}

void PropertyResourceView::OnCleanUp() { Utils::UnRegisterPropertyChanged(type, *this); }

std::optional<double> PropertyResourceView::PlayerValue() const {
    const PlayerInfo& player = *Me::Instance().Player;
    switch (type) {
        case PropertyResourceType::Exp: return player.exp->Value();
        case PropertyResourceType::Currency: return player.currency->Value();
        case PropertyResourceType::Coin: return player.coin->Value();
        case PropertyResourceType::Energy: return player.energy->Value();
        default: return std::nullopt;
    }
}

void PropertyResourceView::Refresh() {
    const std::optional<double> value = PlayerValue();
    // A type without a value leaves the text as it is.
    if (!value) return;
    // A roll still under way would overwrite the value on its next step.
    _roll.Kill();
    // Fractions are rounded up, so 12.2 shows as 13.
    Display(CeilToInt(*value));
}

void PropertyResourceView::SetShowValue(int value) {
    _roll.Kill();
    // Display updates _showValue at every step, so a change in the middle of a roll goes on from
    // the number reached, without a jump.
    _roll = tween::Count(*this, _showValue, value, ROLL_SECONDS, [this](int step) { Display(step); });
}

void PropertyResourceView::Display(int value) {
    _showValue = std::max(value, 0);
    txtValue->SetText(GetText());
}

std::string PropertyResourceView::GetText() const {
    if (type == PropertyResourceType::Energy) return Format("{0}/{1}", _showValue, PowerLimit());
    // Millions are tested first, since such values pass the test for thousands too. The division
    // drops the rest: 99,999 stays whole, 250,999 becomes "250k", 99,999,999 becomes "99999k" and
    // 100,000,000 becomes "100m".
    if (_showValue >= FIRST_SHORT_COUNT * MILLION) return Format("{0}m", _showValue / MILLION);
    if (_showValue >= FIRST_SHORT_COUNT * THOUSAND) return Format("{0}k", _showValue / THOUSAND);
    return ToText(_showValue);
}

}  // namespace hx
