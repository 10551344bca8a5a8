/*
 * Registers three components that pass their clip to the `AudioPlayerManager`, one as it starts
 * and two from an event of the control on their own object.
 */
#include "app/audio/sound_players.h"

#include "app/audio/audio_player_manager.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace hx {

REGISTER_COMPONENT(AudioPlayer);
REGISTER_COMPONENT(ButtonSoundPlayer);
REGISTER_COMPONENT(ToggleSoundPlayer);

void AudioPlayer::Start() {
    if (isBackGround) {
        AudioPlayerManager::Instance().PlayBackGroundMusic(clip);
    } else {
        AudioPlayerManager::Instance().PlayAudio(clip);
    }
}

void ButtonSoundPlayer::Start() {
    GetComponent<Button>()->onClick.Connect(*this, [this] { AudioPlayerManager::Instance().PlayAudio(sound); });
}

void ToggleSoundPlayer::Start() {
    GetComponent<Toggle>()->onValueChanged.Connect(*this, [this](bool isOn) {
        // Switching off raises the same event, so without this test the clip would sound both
        // ways.
        if (isOn) AudioPlayerManager::Instance().PlayAudio(sound);
    });
}

}  // namespace hx
