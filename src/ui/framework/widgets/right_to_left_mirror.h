#pragma once

#include "engine/ui/ui_behaviour.h"

namespace hx {

/// Lays a row out the other way round while the player's language reads from right to left. Each child takes the
/// place of its mirror image in this rectangle, and a child's own row of children runs the other way; a row that this
/// object lays out itself just runs the other way. Pictures keep their look, and a label its alignment, which already
/// follows the direction of its text. With `whole`, the object is mirrored instead, pictures and all: a pair of them,
/// one inside the other, reflects where something moves without reflecting how it looks.
class RightToLeftMirror final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Mirror();

    bool whole = false;
    bool _isMirrored = false;
};

}  // namespace hx
