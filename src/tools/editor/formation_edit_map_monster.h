#pragma once

#include <functional>

#include "battle/base/stage_data.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Renderer;
class RoleTemplateExt;

/// A monster's model on the editor's map. Its entry of the layout follows it every frame.
class FormationEditMapMonster final : public Behaviour {
public:
    void Init(const RoleTemplateExt& monsterRole, Vec3 position);
    void SetMonsterPosData(std::shared_ptr<MonsterPos> entry) { monsterPos = std::move(entry); }
    /// Nearer monsters are drawn over farther ones.
    int GetOrder() const;
    void MarkOutline(bool isOutline) const;

    const RoleTemplateExt* role = nullptr;
    std::shared_ptr<MonsterPos> monsterPos;

private:
    void Update() override;

    Ref<Renderer> meshRenderer;
    float offset = 0;
};

/// Reports how far its object would have to move to stay under a mouse that has grabbed its collider.
class FormationDragableMono final : public Behaviour {
public:
    void AddDragCallback(std::function<void(Vec3 move)> callback) { action = std::move(callback); }

private:
    void Update() override;

    bool isDragging = false;
    Vec3 dragOffset{0};
    std::function<void(Vec3)> action;
};

}  // namespace hx
