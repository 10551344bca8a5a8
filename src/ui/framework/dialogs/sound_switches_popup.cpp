/*
 * Keeps local copies of the player's two sound flags. A click flips one copy, passes it to the
 * audio manager, writes it to the player and saves, then redraws the marks. OnInitStart loads both
 * copies before it connects the buttons, so a click starts from the stored state.
 */
#include "ui/framework/dialogs/sound_switches_popup.h"

#include "app/audio/audio_player_manager.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"

namespace hx {

void SoundSwitchesPopup::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("btnClose", btnClose);
    fields("btnAudio", btnAudio)("objAudioOn", objAudioOn)("objAudioOff", objAudioOff);
    fields("btnMusic", btnMusic)("objMusicOn", objMusicOn)("objMusicOff", objMusicOff);
}

void SoundSwitchesPopup::OnInitStart() {
    _isOpenAudio = Me::Instance().Player->isAudioOn;
    _isOpenMusic = Me::Instance().Player->isMusicOn;
    // Drawn once here from the loaded flags, as otherwise the marks would follow them only after
    // the first click.
    ShowMarks();
    btnClose->onClick.Connect(*this, &SoundSwitchesPopup::OnCloseClick);
    btnAudio->onClick.Connect(*this, &SoundSwitchesPopup::OnAudioClick);
    btnMusic->onClick.Connect(*this, &SoundSwitchesPopup::OnMusicClick);
}

void SoundSwitchesPopup::OnAudioClick() {
    _isOpenAudio = !_isOpenAudio;
    AudioPlayerManager::Instance().SetAudioOn(_isOpenAudio);
    Me::Instance().Player->isAudioOn = _isOpenAudio;
    Me::Instance().Save();
    ShowMarks();
}

void SoundSwitchesPopup::OnMusicClick() {
    _isOpenMusic = !_isOpenMusic;
    AudioPlayerManager::Instance().SetMusicOn(_isOpenMusic);
    Me::Instance().Player->isMusicOn = _isOpenMusic;
    Me::Instance().Save();
    ShowMarks();
}

// Sets both pairs from the flags, so one mark of each pair is active.
void SoundSwitchesPopup::ShowMarks() {
    objAudioOn->SetActive(_isOpenAudio);
    objAudioOff->SetActive(!_isOpenAudio);
    objMusicOn->SetActive(_isOpenMusic);
    objMusicOff->SetActive(!_isOpenMusic);
}

}  // namespace hx
