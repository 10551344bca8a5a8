#pragma once

#include <cstdint>
#include <string_view>

#include "battle/base/held_field.h"
#include "battle/data/records/spawn_inst_ids.h"
#include "battle/data/records/spawn_request.h"
#include "engine/ecs/system.h"

namespace hx {

class AnimationStateObject;
class EffectAnimationManager;
struct ExecutionCreateBulletTemplateData;
class RoleTemplateExt;

/// The battle's factory. Whoever wants something built makes an entity with a `TemplateComponent`, a `SpawnComponent`
/// and the records it knows; this system binds it to a scene object and adds the rest.
class SpawnSystem final : public System {
public:
    static constexpr std::string_view DefaultEntityName;
    static constexpr std::string_view TreePath = "Assets/Package/Vfx/Battle/Tree/Tree.prefab";
    static constexpr std::string_view HintArrowPath = "Assets/Package/UI/Battle/Common/HintArrow.prefab";

    /// Number the units of the linked battle.
    static std::int64_t GenerateInstId();
    static void ResetInstId();

    /// Gives a unit that is in the fight one more skill. Throws for a skill that it cannot have.
    static void AddAbility(int skillUniqueId, int skillLevel, World& world, Entity actorEntity);

    /// Teaches a skill, or raises it if the unit has it or its lower level. For a passive skill, a `level` below 1
    /// means one more than now.
    static void RefreshSkillLevelInBattle(World& world, int skillUniqueId, int level, Entity actorEntity);
    static void RefreshSkillLevelInBattle(int skillUniqueId, int level, Entity actorEntity);

    /// A request that fails is logged, ends the frame's walk and is tried again in the next.
    void OnUpdate() override;

private:
    /// What a handler needs of the request that it builds.
    struct Request {
        Entity entity;
        TemplateComponent& source;
        const SpawnComponent& spawn;
        std::int64_t instId;
    };

    void OnCreate() override;
    void SpawnProcessor(const Request& request);

    void SpawnActor(const Request& request);
    void BindActor(const Request& request, const RoleTemplateExt& role, GameObject& body,
                   const AnimationStateObject& lengths);
    void SpawnRescueActor(const Request& request);
    void AddAbility(Entity actorEntity, const RoleTemplateExt& role, const SpawnComponent& spawn);
    void AddBulletAbility(Entity bulletEntity, const ExecutionCreateBulletTemplateData& bulletTemplate);

    void SpawnBullet(const Request& request);
    void BindBullet(const Request& request);
    void SpawnBuff(const Request& request);
    void SpawnAlert(const Request& request);
    void SpawnEffect(const Request& request);
    void SpawnDropItem(const Request& request);
    void SpawnLinkedEffectNode(const Request& request);
    void SpawnDamageNumber(const Request& request);
    void SpawnUnitPosHint(const Request& request);
    void SpawnTree(const Request& request);

    /// Places the object where the entity is, and ties the two together.
    void WriteLocalTransform(Entity entity, GameObject& object);
    /// Gives the object its `EffectAnimationManager`, restarted if it has played before, at the battle's speed.
    EffectAnimationManager& BindEffectAnimation(Entity entity, GameObject& object, bool isNewObject);
};

}  // namespace hx
