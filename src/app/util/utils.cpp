#include "app/util/utils.h"

#include "app/game_define.h"
#include "app/logging/log_manager.h"
#include "app/util/random_x.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/process.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<Utils>();

ObservablePropertyBase* CounterOf(PropertyResourceType type) {
    const PlayerInfo* player = Me::TryGetPlayer();
    if (!player) throw Error("The player's record is not loaded");
    switch (type) {
        case PropertyResourceType::Exp: return player->exp.get();
        case PropertyResourceType::Currency: return player->currency.get();
        case PropertyResourceType::Coin: return player->coin.get();
        case PropertyResourceType::Energy: return player->energy.get();
        default: return nullptr;
    }
}

void LogLines(LogSeverity severity, std::string_view prefix, std::string_view text) {
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) Log::Write(severity, Format("{0}{1}", prefix, line));
    }
}

bool IsFirstTouchIn(TouchPhase phase) { return Input::TouchCount() > 0 && Input::GetTouch(0).phase == phase; }

}  // namespace

std::string Utils::ConcatBundlePath(std::string_view path, std::string_view name, std::string_view ext) {
    return Format(GameDefine::BUNDLE_PATH_FORMAT, path, name, ext);
}

bool Utils::CheckProbability(float probability) {
    const float draw = static_cast<float>(RandomX::Instance().GetRand()) / RandomX::DEF_CONST_M;
    const bool isHit = draw < probability;
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("概率判定：概率={0}，随机值={1}，结果={2}", probability, draw, isHit);
    return isHit;
}

std::string Utils::NewGuid() {
    constexpr size_t LENGTH = 32;
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string guid(LENGTH, '0');
    for (char& digit : guid) digit = DIGITS[Random::Range(0, static_cast<int>(DIGITS.size()))];
    return guid;
}

void Utils::RegisterPropertyChanged(PropertyResourceType type, const Object& owner, std::function<void()> handler) {
    if (ObservablePropertyBase* counter = CounterOf(type)) counter->ValueChanged.Connect(owner, std::move(handler));
}

void Utils::UnRegisterPropertyChanged(PropertyResourceType type, const Object& owner) {
    if (ObservablePropertyBase* counter = CounterOf(type)) counter->ValueChanged.Disconnect(owner);
}

bool Utils::IsTouchBegan() { return Input::GetKeyDown(Key::MouseLeft) || IsFirstTouchIn(TouchPhase::Began); }

bool Utils::IsTouchEnd() { return Input::GetKeyUp(Key::MouseLeft) || IsFirstTouchIn(TouchPhase::Ended); }

bool Utils::IsTouching() {
    if (Input::TouchCount() == 0) return false;
    Log::Info("[Tips]touch");
    return true;
}

Vec3 Utils::GetInputPosition() { return Input::TouchCount() > 0 ? Vec3(Input::GetTouch(0).position, 0) : VEC_ZERO; }

Vec3 Utils::GetInputBeganPosition() {
    Vec3 position = VEC_ZERO;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) position = Vec3(touch.position, 0);
    }
    return position;
}

Vec2 Utils::GetInputPositionDelta() { return Input::TouchCount() > 0 ? Input::GetTouch(0).deltaPosition : Vec2(0); }

Vec3 Utils::GetInputPosOnWorldY0(Ref<Camera> camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return VEC_ZERO;
    return camera->ScreenPointToRay(Vec2(GetInputPosition())).HitGround().value_or(VEC_ZERO);
}

std::vector<RaycastResult> Utils::RaycastUIObject() {
    return EventSystem::Instance().RaycastAll(Vec2(GetInputBeganPosition()));
}

bool Utils::IsPortrait() { return SCREEN_WIDTH < SCREEN_HEIGHT; }

bool Utils::IsLandscape() { return SCREEN_HEIGHT < SCREEN_WIDTH; }

void Utils::GetSkeletonPosAndScaleInUI(const Component& skeleton, const Camera& mainCamera, const Canvas& canvas,
                                       Vec2& position, Vec3& scale) {
    constexpr float UNITS_PER_PIXEL = 0.01f;
    const Transform& figure = skeleton.GetTransform();
    const Ref<RectTransform> canvasRect = RectOf(canvas.GetObject());

    position = canvasRect->ScreenToLocalPoint(Vec2(mainCamera.WorldToScreenPoint(figure.Position())));
    const float zoom = UNITS_PER_PIXEL / mainCamera.orthographicSize * canvasRect->Size().y / 2;
    scale = Vec3(Vec2(figure.LossyScale()) * zoom, 1);
}

bool Utils::ExecuteCommand(const std::string& command) {
    try {
        const ProcessResult result = RunProcess({"sh", "-c", command});
        LogLines(LogSeverity::Info, "Output: ", result.output);
        LogLines(LogSeverity::Error, "Error: ", result.errors);
        if (result.exitCode == 0) {
            Log::Info("Command executed successfully.");
            return true;
        }
        Log::Error("Command failed with exit code: {0}", result.exitCode);
    } catch (const Error& error) {
        Log::Error("Exception: {0}", error.what());
    }
    return false;
}

}  // namespace hx
