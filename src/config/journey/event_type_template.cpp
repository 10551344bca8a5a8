/*
 * Binds the presentation columns of a fight or encounter by name; the strings are the keys of the
 * data and must match its spelling.
 */
#include "config/journey/event_type_template.h"

#include "engine/core/fields.h"

namespace hx {

void EventTypeTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("EventTpye", EventTpye);
    fields("Scenes", Scenes);
    fields("ScenesChatss", ScenesChatss);
    fields("People", People);
    fields("PeopleChatss", PeopleChatss);
    fields("ModelPath", ModelPath);
    fields("BackgroundMusic", BackgroundMusic);
}

}  // namespace hx
