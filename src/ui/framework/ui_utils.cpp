/*
 * Loads sprites and plays the coin count, a routine that, frame by frame, moves one number to its
 * target, runs another down to zero and bobs the label. Bobbing gives the height and
 * PlayAddCoinAnim keeps the time. The label may be destroyed during a wait, so it is tested again
 * after each one.
 */
#include "ui/framework/ui_utils.h"

#include "app/base/assets/asset_manager.h"
#include "app/util/extension_text.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

constexpr float SETTLE_SECONDS = 0.05f;

/// The height of a number that bobs while it counts, and sinks back at the end.
class Bobbing {
public:
    float Advance(float seconds, float secondsLeft) {
        // At 40 legs a second, a frame of 1/60 s moves 2/3 of a leg: the progress runs 0.67, 1,
        // 0.33, 0, so the height goes 8.7, 10, 7.3, 6.
        _progress += (_isRising ? LEGS_PER_SECOND : -LEGS_PER_SECOND) * seconds;
        if (_progress >= 1) _isRising = false;
        if (_progress <= 0) _isRising = true;
        _progress = Clamp01(_progress);
        // In the last 0.05 s the height falls evenly from 10 to 0, for example 5 with 0.025 s
        // left.
        return secondsLeft > SETTLE_SECONDS ? Lerp(LOW, HIGH, _progress)
                                            : Lerp(0.f, HIGH, secondsLeft / SETTLE_SECONDS);
    }

private:
    static constexpr float LOW = 6;
    static constexpr float HIGH = 10;
    static constexpr float LEGS_PER_SECOND = 40;

    float _progress = 0;
    bool _isRising = true;
};

void ShowGain(Text& label, int gain) {
    label.SetText(Format("+{0}", gain));
    label.GetObject().SetActive(true);
    if (const Ref<ClipPlayer> player = label.GetComponent<ClipPlayer>()) player->Play();
}

int Between(int from, int to, float t) { return ToInt(Lerp(static_cast<float>(from), static_cast<float>(to), t)); }

}  // namespace

AssetPtr<Sprite> UIUtils::GetSprite(std::string_view iconPath) {
    return AssetManager::Instance().LoadAssetSyncAsType<Sprite>(iconPath);
}

Routine UIUtils::PlayAddCoinAnim(Behaviour& /*dependencyBehaviour*/, Ref<Text> textCoin, Ref<Text> textAdd,
                                 Ref<Text> textOrigin, int fromCoin, int toCoin, int originCoin, float duration,
                                 float wait) {
    if (fromCoin == toCoin) co_return;
    co_await Wait(wait);
    // The check also keeps zero out of the divisions by duration below.
    if (duration < SETTLE_SECONDS) {
        throw Error("_PlayAddCoinAnim Duration must be greater than or equal to {0} to avoid animation glitch.",
                    SETTLE_SECONDS);
    }
    if (!textCoin) co_return;
    if (textAdd) ShowGain(*textAdd, toCoin - fromCoin);
    textCoin->GetObject().SetActive(true);

    // Heights are added to this fixed resting place, so they do not pile up from frame to frame.
    const Vec3 origin = textCoin->GetTransform().LocalPosition();
    Bobbing bobbing;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        Extension::SetTextValue(textCoin, Between(fromCoin, toCoin, elapsed / duration));
        Extension::SetTextValue(textOrigin, Between(originCoin, 0, elapsed / duration));
        textCoin->GetTransform().SetLocalPosition(origin + VEC_UP * bobbing.Advance(Time::Delta(), duration - elapsed));
        co_await NextFrame();
        if (!textCoin) co_return;
    }
    // The last frame can overshoot the duration, and Between works in floats, so place and numbers
    // are set exactly here.
    textCoin->GetTransform().SetLocalPosition(origin);
    Extension::SetTextValue(textCoin, toCoin);
    Extension::SetTextValue(textOrigin, 0);
}

}  // namespace hx
