/*
 * Boots the game on a platform that the driver owns, steps it frame by frame, sends it touches and
 * keys, and saves pictures of it. Waits, taps and drags all come down to RunFrames, which also
 * folds the fight into a running hash and calls the watcher. The fingers now down are kept in one
 * map that Press, Move and Release share.
 */
#include "driver/game_driver.h"

#include "app/host/stand_in_host.h"
#include "app/start/game.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/unit.h"
#include "driver/widgets.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/platform/jpeg_file.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/render_system.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "player/save/record_json.h"
#include "ui/framework/ui_element.h"

namespace hx {
namespace {

using Type = InputEvent::Type;

// Run after a press and again after a release, so that the game handles one before the next
// arrives.
constexpr int TAP_FRAMES = 2;
/// A widget that moves less than this in a frame, in pixels, stands still.
constexpr float STILL_DISTANCE = 2;

// Several widgets may share a name; those that no finger can reach now are passed over.
std::optional<Vec2> FindReachable(std::string_view name) {
    for (const Ref<RectTransform>& widget : FindWidgets(name)) {
        if (const std::optional<Vec2> point = FindTouchPoint(*widget)) return point;
    }
    return std::nullopt;
}

}  // namespace

// Chains each unit's id, place on the ground and health onto the hash given. The result thus
// depends on all earlier frames and on the order in which the units are visited. With no such
// units the hash comes back unchanged.
uint64_t HashFightFrame(const World& world, uint64_t hash) {
    world.Each<AttributeComponent, Unit, LocalTransform>(
        [&](Entity, const AttributeComponent& attributes, const Unit& unit, const LocalTransform& transform) {
            const std::array state{static_cast<float>(unit.instId), transform.position.x, transform.position.z,
                                   static_cast<float>(attributes.HP)};
            hash = HashBytes({reinterpret_cast<const char*>(state.data()), sizeof state}, hash);
        });
    return hash;
}

// The platform must be set up before Restart, which builds the engine from it.
GameDriver::GameDriver(DriverOptions options) : _options(std::move(options)), _host(std::make_shared<StandInHost>()) {
    if (!_options.dataFolder.empty()) _platform.dataFolder = _options.dataFolder;
    _platform.seed = _options.seed;
    _platform.windowSize = _options.size;
    if (_options.drawsEveryFrame) _platform.display = &Surface();
    Restart();
}

GameDriver::~GameDriver() = default;

// Touches and fatal errors belong to the engine being replaced, so they are dropped first. The
// frame count and the fight's hash run on across restarts.
void GameDriver::Restart() {
    _fingers.clear();
    _platform.fatalErrors.clear();
    _engine.emplace(_platform);
    BootGame({.developer = _options.developer, .firstScene = _options.firstScene, .host = _host});
}

void GameDriver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Tested before each frame, so a quit during the last frame of one call is thrown by the
        // next call.
        if (_engine->IsQuitting()) throw QuitError();
        _engine->RunFrame();
        ++_frameCount;
        HashFight();
        if (_watcher) _watcher();
    }
}

Error GameDriver::QuitError() const {
    const std::vector<std::string>& shown = _platform.fatalErrors;
    if (shown.empty()) return Error("The game has quit with status {0}", _engine->ExitCode());
    return Error("The game has stopped with status {0}, saying: {1}", _engine->ExitCode(), shown.back());
}

// Rounds to whole frames: with frames of 0.02 s, half a second is 25 frames, and less than half a
// frame runs none.
void GameDriver::Wait(float seconds) { RunFrames(RoundToInt(seconds / _platform.frameSeconds)); }

void GameDriver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is tested once more after the last frame allowed.
    for (int left = RoundToInt(maxSeconds / _platform.frameSeconds); !condition(); --left) {
        if (left <= 0) throw Error("Waited {0} s in vain for {1}", maxSeconds, what);
        RunFrames();
    }
}

void GameDriver::WaitForView(std::string_view className, float maxSeconds) {
    WaitUntil(
        className, [&] { return static_cast<bool>(FindShownView(className)); }, maxSeconds);
}

Vec2 GameDriver::Reach(std::string_view widget) {
    std::optional<Vec2> point;
    WaitUntil(Format("{0} to be within reach", widget), [&] {
        // Keeps the point of the previous frame and looks again. The widget must be reachable in
        // two successive looks and have hardly moved between them, so a sliding one is not tapped
        // too early. At least one frame runs.
        const std::optional<Vec2> before = std::exchange(point, FindReachable(widget));
        return before && point && Distance(*before, *point) < STILL_DISTANCE;
    });
    return *point;
}

void GameDriver::Press(Vec2 position, int finger) {
    _fingers[finger] = position;
    _platform.Send({.type = Type::TouchDown, .finger = finger, .position = position});
    // The first finger also acts as the left mouse button; Release lifts both.
    if (finger == 0) SetKey(Key::MouseLeft, true);
}

void GameDriver::Move(Vec2 position, int finger) {
    const bool isDown = _fingers.contains(finger);
    // Remembered because Release sends the finger's last known position. A finger that is not down
    // moves the mouse instead.
    if (isDown) _fingers[finger] = position;
    _platform.Send({.type = isDown ? Type::TouchMove : Type::MouseMove, .finger = finger, .position = position});
}

void GameDriver::Release(int finger) {
    const auto lifted = _fingers.extract(finger);
    // Lifting a finger that is not down does nothing.
    if (!lifted) return;
    _platform.Send({.type = Type::TouchUp, .finger = finger, .position = lifted.mapped()});
    if (finger == 0) SetKey(Key::MouseLeft, false);
}

void GameDriver::SetKey(Key key, bool isDown) {
    _platform.Send({.type = isDown ? Type::KeyDown : Type::KeyUp, .key = key});
}

void GameDriver::Tap(Vec2 position) {
    Press(position);
    RunFrames(TAP_FRAMES);
    Release();
    RunFrames(TAP_FRAMES);
}

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    RunFrames(TAP_FRAMES);
    // At least one step, so even a drag of no duration reaches its end: the last step is exactly
    // at the target.
    const int steps = std::max(1, RoundToInt(seconds / _platform.frameSeconds));
    for (int step = 1; step <= steps; ++step) {
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
    Release();
    RunFrames(TAP_FRAMES);
}

// Draws the game as it stands, without running a frame, so neither the frame count nor the hash
// changes.
void GameDriver::Shot(const std::filesystem::path& file) {
    RenderSystem& renderer = RenderSystem::Instance();
    renderer.pixelScale = Surface().PixelScale();
    Surface().Show(renderer.BuildFrame());
    const Image32 picture = Surface().Capture();
    if (file.extension() == ".jpg" || file.extension() == ".jpeg") {
        SaveJpeg(picture, file);
    } else {
        picture.SavePng(file);
    }
}

// Folds the player's record, written as JSON, into the fight's hash; without a player, the fight's
// hash stands alone.
uint64_t GameDriver::Hash() const {
    PlayerInfo* player = Me::TryGetPlayer();
    return player ? HashBytes(WriteJson(Field::Of(*player)), _fightHash) : _fightHash;
}

OffscreenSurface& GameDriver::Surface() {
    // Made at first need, so a run that never draws has no surface.
    if (!_surface) _surface = std::make_unique<OffscreenSurface>(_options.size);
    return *_surface;
}

void GameDriver::HashFight() { _fightHash = HashFightFrame(World::Default(), _fightHash); }

}  // namespace hx
