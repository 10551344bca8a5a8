#pragma once

#include <functional>
#include <vector>

#include "battle/hud/level_up/tips_data.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

class BattleIndicator;
class Button;
class Image;
class ListStarsView;
class Material;
class Text;
struct SkillTemplateData;

/// The icon of an active skill. In the HUD it is dragged to aim, and is grey while the power is short. In display mode
/// it only shows the skill, and asks for its tip when tapped.
class BattleSkillIcon final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IDragHandler {
public:
    static constexpr int MAX_STARS = 3;

    void Describe(Fields& fields) override;

    /// `clickCallback` hears of each press that is refused. Either callback may be empty.
    void InitWithSkill(SkillTemplateExt& skill, Ref<BattleIndicator> indicator, std::function<void()> clickCallback,
                       TipsCallback tipsCallback, bool isDisplayMode);

    bool IsCoolDown() const { return _isCoolDown; }
    bool CanInput() const { return _isPowerEnongh && !_isCoolDown; }

    void OnPointerDown(const PointerEventData& event) override { OnBeginDrag(event); }
    void OnPointerUp(const PointerEventData& event) override { OnEndDrag(event); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    /// Null until InitWithSkill.
    const SkillTemplateData* templateData = nullptr;
    Ref<Image> imageIcon;

private:
    void Awake() override;
    void Update() override;

    bool TakesAim() const;
    void CheckPower();
    void CheckCoolDown();
    void CheckDrag(bool isDragging);
    void OnDragChange(bool isDrag);
    void OnBeginDragFailed() const;
    void SetGray();
    void SetNoGray();

    AssetPtr<Material> grayMat;
    /// Null is the plain look.
    AssetPtr<Material> highlighMat;
    Ref<Text> textPowerCost;
    Ref<ListStarsView> stars;
    Ref<Image> imageMask;
    Ref<GameObject> highLight;
    Ref<GameObject> powerCostParent;
    Ref<Button> button;

    Ref<BattleIndicator> _battleIndicator;
    /// The indicator's fight; none in display mode.
    WorldRef _world;
    std::vector<Ref<Image>> _allChildImages;
    Vec2 _lastInputPosition{0};
    std::function<void()> _clickCallback;
    bool _isDisplayMode = false;
    bool _isInitiative = false;
    bool _isPowerEnongh = false;
    bool _isCoolDown = false;
    bool _isDraging = false;
    bool _isGradMode = false;
};

}  // namespace hx
