#pragma once

namespace hx {

/// Gives an entity a timed end.
struct AutoDestroyComponent {
    float totalLifeTime = 1;
    /// Seconds left.
    float lifeTime = 1;
    bool playFadeOut = false;
    bool isPlayingFadeOut = false;

    static AutoDestroyComponent FadingOver(float seconds) { return {seconds, seconds, true}; }

    void SetLifeTime(float time) { totalLifeTime = lifeTime = time; }
};

}  // namespace hx
