#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "ui/framework/text/ui_text_tips.h"

namespace hx {

class Prefab;

/// Opens a tip when a `<link id="...">` of the label on its object is tapped. The id is the key of the tip's text.
class UILinkHandlerForRichText final : public UIBehaviour, public IPointerClickHandler {
public:
    /// Raised with the id of every link that is tapped, on any label.
    static inline Signal<const std::string&> OnClickedOnLinkEvent;

    void Describe(Fields& fields) override;

    bool HasLinkAt(Vec2 screenPoint) const;
    void OnPointerClick(const PointerEventData& event) override;
    void SetTips(const std::string& linkId);
    /// Opens the tip of the label's link of that number on the next frame, when a text set just now has been laid out.
    Routine DelayedLinkCheck(int linkTaggedText);

private:
    std::string LinkId(int link) const;
    void FindTips();

    /// When not set, it is one that the label's view has, or else a new one from the template.
    Ref<UITextTips> componentTips;
    AssetPtr<Prefab> componentTipsTemplate;
    UITextTips::TipsPosition positionType = UITextTips::TipsPosition::Up;
    float fixedPos = 0;
};

}  // namespace hx
