#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;
class Renderer;
class WorldText;

/// A floating number. It pops up, rises at an even pace and fades, on the battle's clock. Its first child, if it has
/// one, is the mark of a critical hit. A number that would cover another one on the screen moves aside or above it
/// when it first shows; since all rise alike, the two then stay apart. One that a steady label comes over ends.
class NumberPrompt final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Starts from the beginning.
    void Show(std::string_view text, bool isCritical);

    /// As it was given to `Show`.
    const std::string& GetText() const { return _text; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    void Pose();
    std::string Lettered() const;
    /// Finds the nearest free place for the number, close to where it was shown and within the screen.
    void Place();
    /// Where the number stands on the screen at its full size.
    Rect Settled(const Camera& camera) const;
    /// The same, as large as it is now.
    Rect Popped(const Camera& camera) const;
    bool IsFloating() const;
    bool IsWithinScreen() const;
    /// A steady label can come over a number after it has found its place: a level-up's gain shows where numbers
    /// float already, and moves with the hero while they stay.
    bool IsUnderSteadyLabel() const;

    Ref<WorldText> _label;
    /// What to draw for a prefix of the text, such as an icon for the letter that marks a strong hit.
    std::map<std::string, std::string> _prefixes;
    float _rise = 0.9f;

    Ref<Renderer> _criticalMark;
    std::string _text;
    float _size = 1;
    float _age = 0;
    bool _isPlaced = false;
    /// From the place where the number was shown, in the parent's space.
    Vec3 _nudge{0};
    /// In pixels of the screen.
    Vec2 _settledSize{0};
};

}  // namespace hx
