#pragma once

#include "ui/framework/window_popup.h"

namespace hx {

class Button;

/// A popup with a switch for sound effects and one for music. Each acts at once, and is saved.
class SoundSwitchesPopup : public WindowPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void OnInitStart() override;
    virtual Task<> OnCloseClick() { return Close(); }
    bool IsAnySoundOn() const { return _isOpenAudio || _isOpenMusic; }

private:
    void OnAudioClick();
    void OnMusicClick();
    void ShowMarks();

    Ref<Button> btnClose;
    Ref<Button> btnAudio;
    Ref<GameObject> objAudioOn;
    Ref<GameObject> objAudioOff;
    Ref<Button> btnMusic;
    Ref<GameObject> objMusicOn;
    Ref<GameObject> objMusicOff;
    bool _isOpenAudio = true;
    bool _isOpenMusic = true;
};

}  // namespace hx
