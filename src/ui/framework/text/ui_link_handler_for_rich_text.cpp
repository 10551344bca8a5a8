/*
 * Turns a tap on a label into the id of the link under it, hands that id to a tip box, and then
 * announces it through a static signal. The box is looked up or created when first needed and kept
 * in componentTips for later taps.
 */
#include "ui/framework/text/ui_link_handler_for_rich_text.h"

#include "app/util/extension_transform.h"
#include "engine/assets/prefab.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(UILinkHandlerForRichText);

void UILinkHandlerForRichText::Describe(Fields& fields) {
    fields("componentTipsTemplate", componentTipsTemplate)("componentTips", componentTips);
    fields("positionType", positionType)("fixedPos", fixedPos);
}

bool UILinkHandlerForRichText::HasLinkAt(Vec2 screenPoint) const {
    return GetComponent<Text>()->FindLinkAt(screenPoint).has_value();
}

void UILinkHandlerForRichText::OnPointerClick(const PointerEventData& event) {
    if (const std::optional<int> link = GetComponent<Text>()->FindLinkAt(event.position)) SetTips(LinkId(*link));
}

Routine UILinkHandlerForRichText::DelayedLinkCheck(int linkTaggedText) {
    co_await NextFrame();
    SetTips(LinkId(linkTaggedText));
}

std::string UILinkHandlerForRichText::LinkId(int link) const {
    return std::string(At(GetComponent<Text>()->Links(), link));
}

void UILinkHandlerForRichText::SetTips(const std::string& linkId) {
    if (!componentTips) FindTips();
    if (componentTips) componentTips->OnClickLinkText(linkId, GetTransform().Position(), positionType, fixedPos);
    // Raised even when there is no box to open, so listeners hear of the link either way.
    OnClickedOnLinkEvent.Raise(linkId);
}

/// Looks no further than the outermost view: the tip of another could be hidden, covered or about to go.
void UILinkHandlerForRichText::FindTips() {
    const Ref<UIElement> view = GetComponentInParent<UIElement>();
    // Without a view around it, the label falls back to its own parent and so must have one.
    Transform& host = view ? UIManager::Instance().GetRootElement(*view).GetTransform() : *GetTransform().Parent();
    // A box switches itself off when it is created, so the search has to include inactive objects.
    componentTips = host.GetObject().GetComponentInChildren<UITextTips>(true);
    if (componentTips || !componentTipsTemplate) return;

    // The new box becomes a child of the host, where other labels with the same host will find it
    // instead of making their own.
    componentTips = componentTipsTemplate->Instantiate(host)->GetComponent<UITextTips>();
    Extension::ResetLocal(componentTips->GetTransform());
    componentTips->GetRectTransform().Stretch();
}

}  // namespace hx
