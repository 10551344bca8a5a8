/*
 * Times the two halves of rendering apart, over the same kind of sprite scene: BuildFrame makes
 * the draw list anew in each iteration, while ShowFrame builds it once and then only shows it on
 * an offscreen surface. Both reach the scene through the global RenderSystem, so the Crowd must
 * outlive the loop.
 */
#include <benchmark/benchmark.h>

#include "drawn_digest.h"
#include "engine/core/random.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/platform/simulated_platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace hx {
namespace {

constexpr int PICTURES = 40;
/// About the size of one part of a figure in a fight.
constexpr float SPRITE_PIXELS = 64;

/// Sprites of many pictures, half of them flashing, in random order over two layers that fill the screen.
struct Crowd {
    explicit Crowd(int64_t count) {
        const Ref<GameObject> camera = GameObject::Create("Camera");
        camera->GetTransform().SetPosition(-VEC_FORWARD);
        // Half the screen's height, to match sprites of one pixel per unit placed up to half a
        // screen from the centre.
        camera->AddComponent<Camera>()->orthographicSize = SCREEN_HEIGHT / 2.0f;

        const Vec2 screen(SCREEN_WIDTH, SCREEN_HEIGHT);
        for (const float alpha : {1.0f, 0.5f}) Add(Picture(screen, {0, alpha, 0, alpha}), VEC_ZERO);

        RandomGenerator random;
        std::vector<AssetPtr<Sprite>> pictures(PICTURES);
        for (AssetPtr<Sprite>& picture : pictures)
            picture = Picture(Vec2(SPRITE_PIXELS), {random.Value(), 0.5f, 0, 0.9f});
        for (int64_t i = 0; i < count; ++i) {
            const Vec2 position = (Vec2{random.Value(), random.Value()} - 0.5f) * screen;
            const Ref<SpriteRenderer> renderer = Add(pictures[i % PICTURES], Vec3(position, 0));
            // Lower sprites get higher orders: with y from -SCREEN_HEIGHT / 2 to SCREEN_HEIGHT /
            // 2, the order falls from 1.5 to 0.5 times the height.
            renderer->sortingOrder = SCREEN_HEIGHT - ToInt(position.y);
            // PICTURES is even, so i and i % PICTURES share their parity: pictures 0, 2, 4 and so
            // on flash in all their sprites, the odd ones in none.
            if (i % 2 == 0) renderer->Overrides().SetFloat(ShaderProperty::OverlayIntensity, random.Value());
        }
    }

    static AssetPtr<Sprite> Picture(Vec2 size, const Color& color) {
        return std::make_shared<Sprite>(SpriteLayout{.size = size, .pixelsPerUnit = 1}, Image32(Int2(size), color));
    }

    static Ref<SpriteRenderer> Add(const AssetPtr<Sprite>& sprite, Vec3 position) {
        const Ref<SpriteRenderer> renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->GetTransform().SetPosition(position);
        return renderer;
    }

    // Declared before the engine, which is built on it, and so destroyed after it. Both exist
    // before the constructor's body creates objects.
    SimulatedPlatform platform;
    Engine engine{platform};
};

void BuildFrame(benchmark::State& state) {
    const Crowd crowd(state.range());
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(RenderSystem::Instance().BuildFrame());
    const DrawList& list = RenderSystem::Instance().BuildFrame();
    state.counters["draw calls"] = list.DrawCalls();
    state.counters["drawn digest"] = DrawnDigest(list);
}

void ShowFrame(benchmark::State& state) {
    const Crowd crowd(state.range());
    OffscreenSurface surface({SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2});
    const DrawList& frame = RenderSystem::Instance().BuildFrame();
    // Shown once untimed, so that work done only on the first showing stays out of the figure.
    surface.Show(frame);
    for ([[maybe_unused]] auto iteration : state) surface.Show(frame);
}

BENCHMARK(BuildFrame)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowFrame)->Arg(2400)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace hx
