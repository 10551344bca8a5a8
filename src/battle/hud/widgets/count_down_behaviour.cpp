/*
 * Shows the last seconds of a day: SetDayProgress rounds the time to whole seconds and hides the
 * object above FIRST_NUMBER, while Play draws the number and runs its clip.
 */
#include "battle/hud/widgets/count_down_behaviour.h"

#include "engine/animation/clip_player.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(CountDownBehaviour);

void CountDownBehaviour::Describe(Fields& fields) { fields("text", _text)("binder", _binder)("animator", _animator); }

void CountDownBehaviour::SetDayProgress(float remainTime) {
    const int seconds = ToInt(remainTime);
    // Later calls within the same second end here, so the clip is not restarted.
    if (seconds == currentRemainTime) return;
    GetObject().SetActive(seconds <= FIRST_NUMBER);
    if (seconds > FIRST_NUMBER) return;
    Play(seconds);
    currentRemainTime = seconds;
}

void CountDownBehaviour::Play(int num) {
    if (num == _currentNum) return;
    _currentNum = num;
    // The label takes precedence; pictures are used only without one.
    if (_text) {
        _text->SetText(std::to_string(num));
    } else if (_binder && num <= FIRST_NUMBER) {
        _binder->SetSpriteIndex(num);
        _binder->SetNativeSize();
    }
    _animator->PlayClip("CountDownAnim");
}

}  // namespace hx
