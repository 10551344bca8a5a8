/*
 * Sets the label's text and switches its parent object on only for a non-empty line.
 */
#include "screens/home/encounters/host_line.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace hx {

void ShowHostLine(Text& label, const std::string& line) {
    label.SetText(line);
    if (Transform* bubble = label.GetTransform().Parent()) bubble->GetObject().SetActive(!line.empty());
}

}  // namespace hx
