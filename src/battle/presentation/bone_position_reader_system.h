#pragma once

#include <array>
#include <cstdint>

#include "battle/base/battle_enums.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/bone_component.h"
#include "engine/ecs/system.h"

namespace hx {

struct BoneRefComponent;
struct ComponentLookupContainer;

/// Copies each unit's bone positions from its skeleton into its `BoneComponent`, ahead of the frame's rules.
class BonePositionReaderSystem final : public System {
public:
    /// An entity without bones gives its own position. Throws for one that has no position.
    static Vec3 GetTargetBoneWorldPosition(const ComponentLookupContainer& lookup, Entity target, BoneType type,
                                           const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());
    static Vec3 GetTargetBoneWorldPosition(const World& world, Entity target, BoneType type,
                                           const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());

    /// The identity for an entity without bones.
    static Quat GetTargetBoneWorldRotation(const ComponentLookupContainer& lookup, Entity target, BoneType type,
                                           const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors());

    void OnUpdate() override;

private:
    /// What was sampled of a placement, through some bones. Figures in step share their pose's placement, so a crowd
    /// is sampled a few times a frame.
    struct Sample {
        uint64_t placement = 0;
        std::array<int, BONE_TYPE_COUNT> bones{};
        std::array<Vec2, BONE_TYPE_COUNT> positions{};
        float weaponRotation = 0;
        /// Most figures have every bone, and their units take such a sample whole.
        bool hasEveryBone = false;
    };
    static constexpr size_t SAMPLES_KEPT = 64;
    /// How many units the walk reads behind the one whose figure it asks the memory for: about a fetch's worth.
    static constexpr size_t READ_BEHIND = 8;

    void Read(BoneRefComponent& refs, BoneComponent& sampled);
    /// Null unless a sample of the placement through these bones is kept. Equal placements mean equal bones, so it
    /// holds for any figure so placed.
    const Sample* Kept(uint64_t placement, const std::array<int, BONE_TYPE_COUNT>& bones) const;
    [[gnu::always_inline]] static void Copy(const Sample& kept, BoneRefComponent& refs, BoneComponent& sampled);

    std::array<Sample, SAMPLES_KEPT> _samples{};
};

}  // namespace hx
