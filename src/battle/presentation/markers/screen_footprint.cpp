/*
 * Measures, in screen pixels, the upright rectangles that labels, pictures and unit bodies cover.
 * Labels and body widths are scaled from world units by the height that the orthographic camera
 * shows, while picture corners and a body's feet and head are projected as points. The hero's
 * rectangle is that of its body, and there is none without a shown figure.
 */
#include "battle/presentation/markers/screen_footprint.h"

#include <algorithm>

#include "battle/data/records/battle_party.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/ecs/world.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/world_text.h"

namespace hx {

Rect ScreenFootprint(WorldText& label, const Camera& camera) {
    const Transform& transform = label.GetTransform();
    // The orthographic size is half the height in view: at 5, a screen 1080 pixels high gives 108
    // pixels per unit.
    const float pixelsPerUnit = static_cast<float>(VirtualScreen::Size().y) / (2 * camera.orthographicSize);
    // Includes the label's current scale, so a caller that wants the settled size of a popping
    // label divides the pop out. Rotation is not counted.
    const Vec2 size = label.Extent() * Vec2(transform.LossyScale()) * pixelsPerUnit;
    const Vec2 centre(camera.WorldToScreenPoint(transform.Position()));
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

std::optional<Rect> ScreenFootprint(const Renderer& picture, const Camera& camera) {
    const std::optional<Rect> local = picture.LocalBounds();
    if (!local) return std::nullopt;
    const Transform& transform = picture.GetTransform();
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    // A turned picture can have any corner outermost, so all four are projected.
    for (const Vec2& corner :
         {local->Min(), local->Max(), Vec2(local->x, local->Max().y), Vec2(local->Max().x, local->y)}) {
        const Vec2 seen(camera.WorldToScreenPoint(transform.TransformPoint(Vec3(corner, 0))));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return Rect::FromCorners(low, high);
}

Rect BodyFootprint(const Transform& feet, const Camera& camera) {
    // A unit of scale 1 stands this high and this wide, in world units.
    constexpr float BODY_HEIGHT = 1.5f;
    constexpr float BODY_WIDTH = 1.1f;
    const float scale = feet.LossyScale().y;
    const Vec2 low(camera.WorldToScreenPoint(feet.Position()));
    // Bodies stand upright to the camera, as their transforms turn them.
    const Vec2 high(camera.WorldToScreenPoint(feet.TransformPoint(VEC_UP * BODY_HEIGHT)));
    const float pixelsPerUnit = static_cast<float>(VirtualScreen::Size().y) / (2 * camera.orthographicSize);
    // At scale 1 and 108 pixels per unit, this is about 119 pixels, centred on the feet.
    const float width = BODY_WIDTH * scale * pixelsPerUnit;
    return Rect::FromCorners({low.x - width / 2, std::min(low.y, high.y)},
                             {low.x + width / 2, std::max(low.y, high.y)});
}

std::optional<Rect> HeroFootprint(const World& world, const Camera& camera) {
    // The party is checked before it is read, and its player before its figure is looked up, since
    // the entity may be gone.
    if (world.Count<BattleParty>() == 0) return std::nullopt;
    const Entity hero = world.Singleton<BattleParty>().player;
    const Ref<SkeletonAnimation> figure = world.Exists(hero) ? world.Attached<SkeletonAnimation>(hero) : nullptr;
    if (!figure || !figure->GetObject().IsActiveInHierarchy()) return std::nullopt;
    return BodyFootprint(figure->GetTransform(), camera);
}

}  // namespace hx
