#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;
class Renderer;
class WorldText;

/// A floating number. It pops up, rises at an even pace and fades, on the battle's clock. Its first child, if it has
/// one, is the mark of a critical hit. A number that would cover another one on the screen, a control of the HUD or the
/// hero moves aside or above it when it first shows; since all rise alike, the two then stay apart. Where no place is
/// free, the lesser of two numbers that meet goes out early: the older one, unless the newer one draws smaller, which
/// then only flashes. One that a steady label comes over ends. Plain hits draw smaller than strong ones, and critical
/// hits larger still, so that in a crowd the numbers that matter stand out.
class NumberPrompt final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The world whose hero the number keeps clear of.
    void SetWorld(World& world) { _world = WorldRef(world); }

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
    float SizeOfText() const;
    /// Where the hero's figure lies on the screen in this frame, if it is shown.
    std::optional<Rect> HeroFigure(const Camera& camera) const;
    /// Finds the nearest free place for the number, close to where it was shown and within the screen.
    void Place();
    /// Where the number stands on the screen at its full size.
    Rect Settled(const Camera& camera) const;
    /// The same, as large as it is now.
    Rect Popped(const Camera& camera) const;
    bool IsFloating() const;
    /// Has the lesser of this number and each that it came over go out early.
    void MakeWay(const Rect& placed, const Camera& camera);
    /// Goes out within this many seconds, unless it would sooner.
    void EndWithin(float seconds);
    bool IsWithinScreen() const;
    /// A steady label can come over a number after it has found its place: a level-up's gain shows where numbers
    /// float already, and moves with the hero while they stay.
    bool IsUnderSteadyLabel() const;

    Ref<WorldText> _label;
    /// What to draw for a prefix of the text, such as an icon for the letter that marks a strong hit.
    std::map<std::string, std::string> _prefixes;
    /// How large a text with a prefix draws, beside one without.
    std::map<std::string, float> _sizes;
    /// How large the number draws when it shows on the hero, such as a heal that the player should see.
    float _heroSize = 1;
    float _rise = 0.9f;
    WorldRef _world;

    Ref<Renderer> _criticalMark;
    std::string _text;
    float _size = 1;
    float _age = 0;
    /// The age at which it has gone.
    float _end = 0;
    bool _isPlaced = false;
    /// It first showed off the screen, and stays out.
    bool _isUnseen = false;
    /// From the place where the number was shown, in the parent's space.
    Vec3 _nudge{0};
    /// In pixels of the screen.
    Vec2 _settledSize{0};
};

}  // namespace hx
