/*
 * Counts frames and their time until at least half a second has passed, then shows the average
 * over that window.
 */
#include "app/behaviours/fps_text.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace hx {

REGISTER_COMPONENT(FPSText);

void FPSText::Describe(Fields& fields) { fields("txtFPS", _txtFPS)("showFPS", _showFPS); }

void FPSText::Update() {
    if (!_showFPS) return;
    ++_count;
    _deltaTime += Time::Delta();
    if (_deltaTime < REFRESH_SECONDS) return;

    // 31 frames in 0.51 seconds give 60.8, shown as 61.
    _txtFPS->SetText(Format("FPS: {0}", CeilToInt(static_cast<float>(_count) / _deltaTime)));
    _count = 0;
    _deltaTime = 0;
}

}  // namespace hx
