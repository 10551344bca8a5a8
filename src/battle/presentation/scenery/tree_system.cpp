/*
 * Looks over the tiles in view when the camera crosses into another check square, and creates a
 * tree entity for each tile that has none recorded. The entity carries a spawn request, which
 * SpawnSystem handles.
 */
#include "battle/presentation/scenery/tree_system.h"

#include "battle/data/battle_random.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/visibility_components.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/presentation/scenery/dynamic_order_system.h"
#include "engine/ecs/local_transform.h"

namespace hx {

void TreeSystem::UpdateGenerateTree() {
    _view.VisitIfMoved(*BattleStageCamera::Of(GetWorld())->CameraRig(), minCheckSize, k_TreeSpawnRadius, 0,
                       [this](Int2 tile) { CheckTree(tile); });
}

void TreeSystem::CheckTree(Int2 tiledPosition) {
    if (!_trees.contains({tiledPosition.x, tiledPosition.y})) GenerateTree(tiledPosition);
}

void TreeSystem::GenerateTree(Int2 tiledPosition) {
    // The tree starts out unseen, and DynamicOrderSystem skips it while it is.
    constexpr VisibleUpdateComponent UNSEEN{.checkInterval = 1, .isVisible = false, .outerCheckDistance = 0.2f};
    FixedRandom& random = BattleRandom(GetWorld());
    // Separate statements fix the order of the two draws; as arguments of one call, C++ would
    // leave it open.
    const float across = random.Next01() - 0.5f;
    const float along = random.Next01() - 0.5f;
    // Tile (2, 0) with draws of 0.75 and 0.5 puts its tree at x = 31.5, z = 0.
    const Vec3 position = (Vec3(tiledPosition.x, 0, tiledPosition.y) + Vec3(across, 0, along)) * k_TreeSpawnRadius;

    _trees[{tiledPosition.x, tiledPosition.y}] =
        GetWorld().Create(TreeComponent{}, LocalTransform{position, ECSHelper::GetStandardQuaternion(), 0}, UNSEEN,
                          TemplateComponent{.type = TemplateType::Tree}, SpawnComponent{}, DynamicOrderComponent{});
}

}  // namespace hx
