#include "battle/presentation/markers/hp_bar_rescue.h"

#include "app/language/language_tools.h"
#include "app/shader_property_ids.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace hx {

REGISTER_COMPONENT(HpBarRescue);

void HpBarRescue::Describe(Fields& fields) {
    fields("imageProgress", _imageProgress)("textHelp", _textHelp)("scissorNeedParent", _scissorNeedParent);
}

void HpBarRescue::Awake() { _textHelp->SetText(LanguageTools::GetText("battle_text_rescue")); }

void HpBarRescue::SetProgress(float progress) {
    _imageProgress->Overrides().SetFloat(ShaderPropertyIds::DelayHpClip, progress);
    _imageProgress->Overrides().SetFloat(ShaderPropertyIds::RealHpClip, progress);
}

void HpBarRescue::SetHasScissor(bool hasScissor) {
    _textHelp->GetObject().SetActive(hasScissor);
    _scissorNeedParent->SetActive(!hasScissor);
}

}  // namespace hx
