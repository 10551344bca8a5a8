#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "engine/core/math.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;
class Renderer;
class WorldText;

/// How a number draws beside the hero's own hits.
struct NumberLooks {
    float size = 1;
    float alpha = 1;
    /// A share of the usual life.
    float life = 1;
    /// Takes the place of the template's colour, unless it is clear.
    Color color{0, 0, 0, 0};

    void Describe(Fields& fields);
};

/// A floating number. It pops up, rises at an even pace and fades, on the battle's clock. Its first child, if it has
/// one, is the mark of a critical hit. A number that would cover another one on the screen, a control of the HUD or the
/// hero moves aside or above it when it first shows; since all rise alike, the two then stay apart. Where no place is
/// free, the lesser of two numbers that meet goes out early: the older one, unless the newer one draws smaller, which
/// then only flashes. One that a steady label comes over ends, and one that the hero walks under goes out once it has
/// been read. Plain hits draw smaller than strong ones, and critical hits larger still, so that in a crowd the numbers
/// that matter stand out. The hero's own hits draw in full; the others' plain ones draw quieter, and what the hero
/// takes and gets draws apart and keeps beside the hero as it moves, so that the hero does not walk under its own heal.
class NumberPrompt final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The world whose hero the number keeps clear of and whose clock it floats by; without one, it keeps the frame.
    void SetWorld(World& world) { _world = WorldRef(world); }

    /// Starts from the beginning.
    void Show(std::string_view text, bool isCritical, NumberFocus focus = NumberFocus::Own);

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
    /// Follows the hero from where it stood as the number found its place.
    void Ride();
    /// A number that rides with the hero comes over the others as it goes: the lesser gives way, as when it first
    /// showed, and once it has been read, it does.
    void MeetOthers(const Camera& camera);

    Ref<WorldText> _label;
    /// What to draw for a prefix of the text, such as an icon for the letter that marks a strong hit.
    std::map<std::string, std::string> _prefixes;
    /// How large a text with a prefix draws, beside one without.
    std::map<std::string, float> _sizes;
    /// The plain numbers of others than the hero: a crit keeps the full looks.
    NumberLooks _aside;
    /// The hits that the hero takes and the heals that it gets, which the player looks for in a crowd.
    NumberLooks _onHero;
    float _rise = 0.9f;
    WorldRef _world;

    Ref<Renderer> _criticalMark;
    std::string _text;
    float _size = 1;
    float _alpha = 1;
    /// The label's colour in the template, which a focus can change.
    std::optional<Color> _ownColor;
    float _age = 0;
    /// The age at which it has gone.
    float _end = 0;
    bool _isPlaced = false;
    /// It first showed off the screen, and stays out.
    bool _isUnseen = false;
    /// From the place where the number was shown, in the parent's space.
    Vec3 _nudge{0};
    /// A number on the hero keeps beside it: where the hero stood as the number found its place, and how far the hero
    /// has gone since, in the parent's space.
    bool _ridesWithHero = false;
    std::optional<Vec3> _heroFrom;
    Vec3 _ride{0};
    /// In pixels of the screen.
    Vec2 _settledSize{0};
};

}  // namespace hx
