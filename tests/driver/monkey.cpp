#include "driver/monkey.h"

#include "driver/widgets.h"

namespace hx {
namespace {

constexpr float AIMED_SHARE = 0.8f;
constexpr float TAP_SHARE = 0.55f;
constexpr float DOUBLE_TAP_SHARE = 0.15f;
constexpr float DRAG_SHARE = 0.18f;
constexpr float LONGEST_DRAG_SECONDS = 0.4f;
constexpr float LONGEST_WAIT_SECONDS = 1.5f;
constexpr int MOST_FRAMES_BETWEEN_TAPS = 12;

Vec2 AnyPoint(RandomGenerator& random) { return {random.Value() * SCREEN_WIDTH, random.Value() * SCREEN_HEIGHT}; }

Vec2 PickPoint(RandomGenerator& random) {
    std::vector<Ref<RectTransform>> controls;
    if (random.Value() < AIMED_SHARE) controls = ControlWidgets();
    while (!controls.empty()) {
        const auto picked = controls.begin() + random.Range(0, static_cast<int>(controls.size()));
        if (const std::optional<Vec2> point = FindTouchPoint(**picked)) return *point;
        controls.erase(picked);
    }
    return AnyPoint(random);
}

void Act(GameDriver& game, RandomGenerator& random) {
    const float choice = random.Value();
    if (choice >= TAP_SHARE + DOUBLE_TAP_SHARE + DRAG_SHARE) return game.Wait(random.Value() * LONGEST_WAIT_SECONDS);

    const Vec2 point = PickPoint(random);
    if (choice >= TAP_SHARE + DOUBLE_TAP_SHARE) {
        const Vec2 end = AnyPoint(random);
        return game.Drag(point, end, random.Value() * LONGEST_DRAG_SECONDS);
    }
    game.Tap(point);
    if (choice < TAP_SHARE) return;
    game.RunFrames(random.Range(0, MOST_FRAMES_BETWEEN_TAPS));
    game.Tap(point);
}

}  // namespace

void RunMonkey(GameDriver& game, RandomGenerator& random, int actionCount) {
    for (int action = 0; action < actionCount; ++action) Act(game, random);
}

}  // namespace hx
