#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace hx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr Vec3 VEC_ZERO{0, 0, 0};
inline constexpr Vec3 VEC_ONE{1, 1, 1};
inline constexpr Vec3 VEC_RIGHT{1, 0, 0};
inline constexpr Vec3 VEC_UP{0, 1, 0};
inline constexpr Vec3 VEC_FORWARD{0, 0, 1};
inline constexpr Quat QUAT_IDENTITY{1, 0, 0, 0};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common colour name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color COLOR_WHITE{1, 1, 1, 1};
inline constexpr Color COLOR_BLACK{0, 0, 0, 1};
inline constexpr Color COLOR_CLEAR{0, 0, 0, 0};

/// An axis-aligned rectangle whose (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

/// A half-line with a direction of length 1.
struct Ray {
    Vec3 origin = VEC_ZERO;
    Vec3 direction = VEC_FORWARD;

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the level plane at the given height, if it does.
    std::optional<Vec3> HitGround(float height = 0) const;
};

/// Truncates toward zero and saturates; NaN gives 0. The one way from floating point to an integer.
constexpr int ToInt(double value) {
    if (value >= INT32_MAX) return INT32_MAX;
    if (value > INT32_MIN) return static_cast<int>(value);
    return value <= INT32_MIN ? INT32_MIN : 0;
}
constexpr int64_t ToLong(double value) {
    if (value >= static_cast<double>(INT64_MAX)) return INT64_MAX;
    if (value > static_cast<double>(INT64_MIN)) return static_cast<int64_t>(value);
    return value <= static_cast<double>(INT64_MIN) ? INT64_MIN : 0;
}
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// Unlike std::clamp, this accepts bounds in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? Clamp(value, 0.f, 1.f) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the bounds, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps the value into [0, length).
float Repeat(float value, float length);
bool Approximately(float a, float b);

inline float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float LengthSquared(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Length(Vec2 v);
float Length(Vec3 v);
inline float DistanceSquared(Vec3 a, Vec3 b) { return LengthSquared(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// A zero vector stays zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// Turns +z into the given direction. A zero direction gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = VEC_UP);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
/// Never normalises, so an all-zero quaternion rotates nothing.
Vec3 Rotate(Quat rotation, Vec3 v);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return {matrix * Vec4(point, 1)}; }

}  // namespace hx
