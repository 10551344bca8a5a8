/*
 * Supplies the engine's colour parsing, rounding, interpolation, vector and rotation arithmetic as
 * functions without shared state. Degenerate input mostly gets a plain answer instead of a
 * division by zero: Normalize returns the zero vector for a very short one, and AngleAxis and
 * LookRotation test for that. Angles are in degrees outside and radians inside, and z is forward
 * and y up.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/quaternion.hpp>

namespace hx {
namespace {

constexpr float TINY = 1e-6f;
constexpr float FULL_TURN = 360;

constexpr std::array<std::pair<std::string_view, Color>, 11> NAMED_COLORS{{
    {"white", COLOR_WHITE},
    {"black", COLOR_BLACK},
    {"clear", COLOR_CLEAR},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
}};

std::optional<Color> ParseHexColor(std::string_view digits) {
    // Up to four digits mean one for each channel, more mean two: "f80" gives 15/15, 8/15 and 0,
    // "ff8000" gives 1, 128/255 and 0. Five digits fail the remainder test.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    const size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so the end pointer shows
        // whether the whole channel was read.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 1 ? 0xF : 0xFF);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == text) return color;
    }
    return std::nullopt;
}

// Empty when the ray runs almost level or the plane lies behind it. From height 10 with a
// direction of -2 in y, the ground at 0 is met at distance 5.
std::optional<Vec3> Ray::HitGround(float height) const {
    if (std::abs(direction.y) < TINY) return std::nullopt;
    const float distance = (height - origin.y) / direction.y;
    if (distance < 0) return std::nullopt;
    const Vec3 point = At(distance);
    // Takes the height as given, free of the rounding error in At.
    return Vec3(point.x, height, point.z);
}

int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = LerpUnclamped(from.ToVec4(), to.ToVec4(), t);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target when it is within reach, so repeated steps neither overshoot nor
    // tremble around it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalize(to - from) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-90, 360) gives 270. For a tiny negative value the sum can round up to the length
    // itself, which must stay outside the range, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number, about 0.001 at 1000. Near zero it shrinks too,
    // so 0 and 1e-7 count as different.
    return std::abs(a - b) <= std::max(TINY * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
float Length(Vec3 v) { return std::sqrt(LengthSquared(v)); }

Vec2 Normalize(Vec2 v) {
    const float length = Length(v);
    return length > TINY ? v / length : Vec2(0);
}

Vec3 Normalize(Vec3 v) {
    const float length = Length(v);
    return length > TINY ? v / length : VEC_ZERO;
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = Length(from) * Length(to);
    if (lengths < TINY * TINY) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    return std::acos(Clamp(glm::dot(from, to) / lengths, -1.f, 1.f)) * RAD_TO_DEG;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalize(axis);
    return unit == VEC_ZERO ? QUAT_IDENTITY : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat Euler(Vec3 degrees) {
    // The rightmost turn applies first: roll, then pitch, then yaw. EulerAngles relies on this
    // order.
    return AngleAxis(degrees.y, VEC_UP) * AngleAxis(degrees.x, VEC_RIGHT) * AngleAxis(degrees.z, VEC_FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const float sinPitch = Clamp(-basis[2].y, -1.f, 1.f);
    // Looking straight up or down, yaw and roll turn about the same line and cannot be told apart.
    // Roll is then set to 0 and yaw takes both: Euler(90, 30, 10) comes back as about (90, 20, 0).
    const bool looksAlongY = std::abs(sinPitch) > 1 - TINY;
    const float yaw = looksAlongY ? std::atan2(-basis[0].z, basis[0].x) : std::atan2(basis[2].x, basis[2].z);
    const float roll = looksAlongY ? 0 : std::atan2(basis[0].y, basis[1].y);
    const Vec3 degrees = Vec3(std::asin(sinPitch), yaw, roll) * RAD_TO_DEG;
    return {Repeat(degrees.x, FULL_TURN), Repeat(degrees.y, FULL_TURN), Repeat(degrees.z, FULL_TURN)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalize(forward);
    if (z == VEC_ZERO) return QUAT_IDENTITY;
    Vec3 x = Normalize(glm::cross(up, z));
    // Here `up` is zero or parallel to the view. World up takes its place, or a fixed right axis
    // when the view itself is vertical.
    if (x == VEC_ZERO) x = std::abs(z.y) < 1 - TINY ? Normalize(glm::cross(VEC_UP, z)) : VEC_RIGHT;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// The conjugate is the inverse only of a quaternion of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// Two cross products replace a full quaternion product; the rotation must have unit length. A
// quarter turn about y takes (1, 0, 0) to (0, 0, -1).
Vec3 Rotate(Quat rotation, Vec3 v) {
    const Vec3 axis(rotation.x, rotation.y, rotation.z);
    const Vec3 twice = 2.f * glm::cross(axis, v);
    return v + rotation.w * twice + glm::cross(axis, twice);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the basis makes the scale act first, along the object's own axes,
    // then the rotation, then the position.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace hx
