#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class ClipPlayer;
class Text;
class UIIconBinder;

/// The big countdown of a day's last seconds. It writes its numbers into a label, or else shows them as pictures.
class CountDownBehaviour final : public Behaviour {
public:
    static constexpr int FIRST_NUMBER = 10;

    void Describe(Fields& fields) override;

    void SetDayProgress(float remainTime);
    void Play(int num);
    /// Hides it, because the day is over.
    void PlayToNight() { GetObject().SetActive(false); }

private:
    Ref<Text> _text;
    Ref<UIIconBinder> _binder;
    Ref<ClipPlayer> _animator;
    int _currentNum = -1;
    int currentRemainTime = -1;
};

}  // namespace hx
