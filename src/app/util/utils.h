#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer/event_system.h"
#include "player/property_resource_type.h"

namespace hx {

class Camera;
class Canvas;
class Component;

/// Helpers that screens, the battle and the save file share.
class Utils {
public:
    /// To and from ten-thousandths, and to and from per cent.
    static constexpr float I2FP = 10000;
    static constexpr float FP2I = 0.0001f;
    static constexpr float I2P = 100;
    static constexpr float P2I = 0.01f;

    /// "Assets/Package/path/name.ext".
    static std::string ConcatBundlePath(std::string_view path, std::string_view name, std::string_view ext);
    /// One draw of `RandomX`, from 0 to 1 with both ends, so that even a probability of 1 can fail.
    static bool CheckProbability(float probability);
    /// A random identifier of 32 lowercase hexadecimal digits.
    static std::string NewGuid();

    /// The index of the element for which `compare` gives 0, or -1. It gives more than 0 for elements before that one.
    template <class List, class Compare>
    static int BinarySearch(const List& list, Compare compare) {
        int low = 0;
        int high = static_cast<int>(list.size()) - 1;
        while (high >= low) {
            const int middle = low + (high - low) / 2;
            const auto order = compare(list[middle]);
            if (order == 0) return middle;
            if (order > 0) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return -1;
    }

    /// Calls `handler` when the player's experience, money, coins or energy change, while `owner` lives.
    /// Other types are ignored.
    static void RegisterPropertyChanged(PropertyResourceType type, const Object& owner, std::function<void()> handler);
    static void UnRegisterPropertyChanged(PropertyResourceType type, const Object& owner);

    // The pointer. Positions are those of touches, in screen pixels, and zero without one.

    static bool IsTouchBegan();
    static bool IsTouchEnd();
    static bool IsTouching();
    static Vec3 GetInputPosition();
    /// Of the last touch that began in this frame.
    static Vec3 GetInputBeganPosition();
    static Vec2 GetInputPositionDelta();
    /// Where the first touch meets the ground, or zero. Without a camera, the main one serves.
    static Vec3 GetInputPosOnWorldY0(Ref<Camera> camera);
    /// The widgets under `GetInputBeganPosition`.
    static std::vector<RaycastResult> RaycastUIObject();
    static bool IsPointerOverUIObject() { return !RaycastUIObject().empty(); }

    static bool IsPortrait();
    static bool IsLandscape();
    /// The position and scale, in the canvas, at which a copy covers a figure of the scene.
    static void GetSkeletonPosAndScaleInUI(const Component& skeleton, const Camera& mainCamera, const Canvas& canvas,
                                           Vec2& position, Vec3& scale);

    /// Runs a command line in the shell of a development machine, logs what it prints, and tells whether it succeeded.
    static bool ExecuteCommand(const std::string& command);
    static bool IsPythonInstalled() { return ExecuteCommand("python --version"); }
    static bool IsFontToolsInstalled() { return ExecuteCommand("python -c \"import fontTools\""); }

    // AES-256 in CBC mode with PKCS7 padding, under the build's fixed vector. Empty arguments throw.

    static const std::string_view AES_IV;
    /// The key text, padded with "0" or cut to 32 characters.
    static std::string GetKey(std::string_view pwd);
    static std::string EncryptAES(std::string_view plainText, std::string_view pwd);
    /// Throws for a wrong key or damaged bytes, as far as the padding shows them.
    static std::string DecryptAES(std::string_view cipherText, std::string_view pwd);
};

}  // namespace hx
