/*
 * Plays the click sound and the press animation around the base button's own pointer handling. An
 * accepted press sets a flag that the release consumes, so only a press that was accepted is
 * animated back. Both handlers pass primary-button events on to Button and drop the others.
 */
#include "ui/framework/widgets/button_ext.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_manager.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"

namespace hx {
namespace {

constexpr std::string_view CLICK_SOUND = "Assets/Package/Audio/sound/UI/button_common.ogg";
constexpr float PRESSED_SCALE = 0.95f;
constexpr float PRESS_SECONDS = 0.1f;

}  // namespace

REGISTER_COMPONENT(ButtonExt);

void ButtonExt::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("playClickAnim", playClickAnim)("clip", _clip);
}

void ButtonExt::Start() {
    if (!_clip) _clip = AssetManager::Instance().LoadAssetSyncAsType<AudioClip>(CLICK_SOUND);
    Button::Start();
}

void ButtonExt::OnPointerDown(const PointerEventData& event) {
    if (event.button != PointerButton::Primary) return;
    if (IsInteractable()) {
        _downSuccess = true;
        if (playClickAnim) {
            // The scale is stored once, because a second press may come while the release tween
            // still runs and would otherwise take a half-shrunk size as the normal one.
            if (!_oriScale) _oriScale = GetTransform().LocalScale();
            tween::Scale(GetTransform(), *_oriScale * PRESSED_SCALE, PRESS_SECONDS);
        }
        if (_clip) AudioPlayerManager::Instance().PlayAudio(_clip);
    }
    Button::OnPointerDown(event);
}

void ButtonExt::OnPointerUp(const PointerEventData& event) {
    if (event.button != PointerButton::Primary) return;
    // Interactability is not asked again here, so a button that is disabled while held still grows
    // back.
    if (std::exchange(_downSuccess, false) && playClickAnim && _oriScale) {
        tween::Scale(GetTransform(), *_oriScale, PRESS_SECONDS);
    }
    Button::OnPointerUp(event);
}

}  // namespace hx
