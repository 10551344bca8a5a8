#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/base/assets/bundle_stream.h"
#include "drawn_digest.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/assets/package.h"
#include "engine/assets/prefab.h"
#include "engine/platform/simulated_platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"

namespace hx {
namespace {

constexpr int COLUMNS = 15;
constexpr int ROWS = 20;
constexpr std::array<std::string_view, 4> STATES{"idle", "walk", "attack1_judge", "win"};
constexpr int FRAMES_BEFORE_DIGEST = 90;

/// Three hundred of the shipped roles, all in view, each flashing and at its own moment of a looping clip.
class FigureCrowd {
public:
    FigureCrowd() {
        Package::SetDefault(std::make_shared<Package>(_platform.PackageFolder(), FileStreamDecryption()));
        std::vector<AssetPtr<Prefab>> roles;
        for (const char* folder : {"Assets/Package/Unit/Partners/", "Assets/Package/Unit/Monsters/"}) {
            for (const std::string& location : Package::Default().Locations(folder)) {
                if (location.ends_with(Prefab::EXTENSION)) roles.push_back(Package::Default().Load<Prefab>(location));
            }
        }
        for (int index = 0; index < COLUMNS * ROWS; ++index) Add(*roles[index % roles.size()], index);

        const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = ROWS;
        camera->GetTransform().SetPosition(Vec3(COLUMNS / 2, ROWS / 2, -1));
    }

    void RunFrame() {
        _engine.RunFrame();
        for (const Ref<SkeletonAnimation>& figure : _figures) benchmark::DoNotOptimize(&figure->GetSkeleton());
    }

private:
    void Add(const Prefab& role, int index) {
        const Ref<GameObject> body = role.Instantiate(Vec3(index % COLUMNS, index / COLUMNS, 0), QUAT_IDENTITY);
        const float share = static_cast<float>(index) / (COLUMNS * ROWS);
        body->GetComponentInChildren<Animator>()->CrossFade(STATES[index % STATES.size()], 0, share);
        _figures.push_back(body->GetComponentInChildren<SkeletonAnimation>());
        _figures.back()->sortingOrder = -index;
        _figures.back()->Overrides().SetFloat(ShaderProperty::OverlayIntensity, share);
    }

    SimulatedPlatform _platform;
    Engine _engine{_platform};
    std::vector<Ref<SkeletonAnimation>> _figures;
};

void SkeletonsPose(benchmark::State& state) {
    FigureCrowd crowd;
    for ([[maybe_unused]] auto iteration : state) crowd.RunFrame();
}
BENCHMARK(SkeletonsPose)->Unit(benchmark::kMicrosecond);

void SkeletonsPoseAndDraw(benchmark::State& state) {
    FigureCrowd crowd;
    // Taken after a set number of frames, as the loop's count varies: by then figures in step share their poses.
    for (int frame = 0; frame < FRAMES_BEFORE_DIGEST; ++frame) crowd.RunFrame();
    state.counters["drawn digest"] = DrawnDigest(RenderSystem::Instance().BuildFrame());

    const DrawList* list = nullptr;
    for ([[maybe_unused]] auto iteration : state) {
        crowd.RunFrame();
        list = &RenderSystem::Instance().BuildFrame();
    }
    // Counted on the last frame, when every figure is posed and its pictures have found their place in the atlases.
    state.counters["drawCalls"] = list->DrawCalls();
    state.counters["vertices"] = static_cast<double>(list->Vertices().size());
}
BENCHMARK(SkeletonsPoseAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx
