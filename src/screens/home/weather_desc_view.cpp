/*
 * Fills a popup with the localised name and effect of the player's current weather, and pairs a
 * clock pause on waking with a resume on destruction.
 */
#include "screens/home/weather_desc_view.h"

#include "app/language/language_tools.h"
#include "battle/flow/time_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"

namespace hx {

REGISTER_COMPONENT(WeatherDescView);

void WeatherDescView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("textTitle", textTitle)("textDesc", textDesc)("btnClose", btnClose);
}

void WeatherDescView::Awake() {
    TimeSystem::Pause();
    btnClose->onClick.Connect(*this, &WeatherDescView::Close);
}

void WeatherDescView::OnShowStart() {
    WindowPopup::OnShowStart();
    // The enum's number completes both text keys, so a weather of value 2 reads
    // weather_type_name_2 and weather_type_desc_2.
    const int weather = static_cast<int>(Me::Instance().Player->weatherType);
    textTitle->SetText(LanguageTools::GetText(Format("weather_type_name_{0}", weather)));
    textDesc->SetText(LanguageTools::GetText(Format("weather_type_desc_{0}", weather)));
}

// Gives back the pause taken in Awake. Doing so here rather than in the close handler also covers
// a popup destroyed without a click on btnClose.
void WeatherDescView::OnDestroyed() { TimeSystem::ResumePause(); }

}  // namespace hx
