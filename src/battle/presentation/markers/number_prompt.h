#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Renderer;
class WorldText;

/// A floating number. It pops up, drifts and fades, on the battle's clock. Its first child, if it has one, is the mark
/// of a critical hit.
class NumberPrompt final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Starts from the beginning.
    void Show(std::string_view text, bool isCritical);

    /// As it was given to `Show`.
    const std::string& GetText() const { return _text; }

private:
    void Animate() override;
    void Pose();
    std::string Lettered() const;

    Ref<WorldText> _label;
    /// What to draw for a prefix of the text, such as an icon for the letter that marks a strong hit.
    std::map<std::string, std::string> _prefixes;
    float _rise = 0.9f;

    Ref<Renderer> _criticalMark;
    std::string _text;
    float _size = 1;
    float _age = 0;
};

}  // namespace hx
