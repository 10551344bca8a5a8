#pragma once

#include "engine/ecs/system.h"

namespace hx {

class AlertTemplateAsset;
class BanBehaviourTemplateAsset;
class BattleAttributeTemplateAsset;
class BuffTemplateAsset;
class BuffTypeTemplateAsset;
class BulletBounceSplitTemplateAsset;
class ExecutionTemplateAsset;
class ExecutionAnimationTemplateAsset;
class ExecutionCreateBulletTemplateAsset;
class RoleTemplateAsset;
class SkillTemplateAsset;
class SkillEffectTemplateAsset;
class TargetSelectTemplateAsset;
class TriggerTemplateAsset;

/// The baked, read-only rows of the battle tables. It owns nothing: these are the assets that each `Instance()` gives.
struct TemplateContainer {
    /// Bakes the tables, which must be loaded.
    void Init();
    void Dispose();

    bool isInit = false;
    const RoleTemplateAsset* roleTemplateAsset = nullptr;
    const BattleAttributeTemplateAsset* battleAttributeTemplateAsset = nullptr;
    const AlertTemplateAsset* alertTemplateAsset = nullptr;
    const TriggerTemplateAsset* triggerTemplateAsset = nullptr;
    const TargetSelectTemplateAsset* targetSelectTemplateAsset = nullptr;
    const SkillEffectTemplateAsset* skillEffectTemplateAsset = nullptr;
    const BulletBounceSplitTemplateAsset* bulletBounceSplitTemplateAsset = nullptr;
    const ExecutionCreateBulletTemplateAsset* executionCreateBulletTemplateAsset = nullptr;
    const ExecutionAnimationTemplateAsset* executionAnimationTemplateAsset = nullptr;
    const ExecutionTemplateAsset* executionTemplateAsset = nullptr;
    const SkillTemplateAsset* skillTemplateAsset = nullptr;
    const BanBehaviourTemplateAsset* banBehaviourTemplateAsset = nullptr;
    const BuffTypeTemplateAsset* buffTypeTemplateAsset = nullptr;
    const BuffTemplateAsset* buffTemplateAsset = nullptr;
};

/// Keeps the battle's tables baked for as long as the world lives. It has no work in a frame.
class TemplateManagerSystem final : public System {
public:
    ~TemplateManagerSystem() override;

    /// Call it once, when the tables are loaded and before any fight.
    void Init();

    const TemplateContainer& GetTemplateContainer() const { return _templateContainer; }

private:
    TemplateContainer _templateContainer;
};

}  // namespace hx
