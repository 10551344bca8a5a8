#pragma once

#include <vector>

#include "battle/base/stage_data.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;
class FormationEditMapMonster;
class InputField;
class RoleTemplateExt;
class SpriteRenderer;
class Text;

/// Shows the chosen layout from above, and lets the developer place, select, move, copy and delete its monsters.
class FormationEditMap final : public Behaviour {
public:
    using Monster = Ref<FormationEditMapMonster>;

    static FormationEditMap& Instance() { return *_instance; }

    void Describe(Fields& fields) override;

    /// Null hides the map.
    void Refresh(const FormationItemInfo* itemInfo);
    /// Does nothing without a chosen layout.
    void AddMonster(const RoleTemplateExt& role, Vec3 position);
    /// Moves the selection, which becomes that monster alone unless it includes it.
    void OnDrag(const Monster& monster, Vec3 move);

    std::vector<Monster> monsters;
    std::vector<Monster> selectedMonsters;

private:
    void Awake() override;
    void Update() override { UpdateInputMove(); }

    void UpdateMyZone(const Rect& rect) const;
    void UpdateCameraInGamePos(Vec2 pos) const;
    void OnMyZoneEdit();
    void OnCameraInGameEdit();

    void InitMonsters(const FormationItemInfo& itemInfo);
    void PlaceMonster(const RoleTemplateExt& role, const std::shared_ptr<MonsterPos>& entry);
    void DeleteFirstSelected();
    void OnMonsterCountDirty() const;
    void MoveAllSelectedMonster(Vec3 move) const;
    void ClearOutline();
    void UpdateOutline() const;

    void UpdateInputMove();
    void ObeyCameraKeys();
    void ObeyEditKeys();
    void PanAndZoomByMouse();
    void UpdateFrameSelect();
    void SelectWithinFrame(Vec3 corner);
    /// Looks at the layout's camera point.
    void Focus();
    void MoveCamera(Vec2 step) const;
    void Zoom(float change) const;
    void UpdateMoveRatio();

    static inline Ref<FormationEditMap> _instance;
    /// The ground, on which a frame selection begins.
    Ref<Transform> mapTransform;
    Ref<SpriteRenderer> frameSelect;
    Ref<Camera> camera;
    Ref<SpriteRenderer> myZone;
    Ref<Transform> cameraIcon;
    Ref<GameObject> myZoneInputParent;
    Ref<InputField> myZoneX;
    Ref<InputField> myZoneY;
    Ref<InputField> myZoneW;
    Ref<InputField> myZoneH;
    Ref<InputField> cameraInGameX;
    Ref<InputField> cameraInGameY;
    Ref<Text> textBattleInfo;

    /// World units to a pixel, as of the last focus or turn of the wheel.
    float screenMoveRatio = 0;
    Vec2 lastMousePosition{0};
    const RoleTemplateExt* copiedMonsterTemplate = nullptr;
    Vec3 frameStartPosition{0};
    /// A frame is being drawn.
    bool isFrameSelected = false;
};

}  // namespace hx
