/*
 * Names the columns of a stage row and ties each to its field; the table codec numbers columns by
 * their place in the list, so their order matters.
 */
#include "config/journey/stage_template.h"

#include "engine/core/fields.h"

namespace hx {

void StageTemplate::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Name", Name);
    fields("Icon", Icon);
    fields("MaxDay", MaxDay);
    fields("EventGroupIds", EventGroupIds);
    fields("SuccessDropId", SuccessDropId);
    fields("FailedDropId", FailedDropId);
    fields("OriginalPartnersIds", OriginalPartnersIds);
    fields("Bgm", Bgm);
    fields("Normals", Normals);
    fields("Elites", Elites);
    fields("Hards", Hards);
    fields("Hells", Hells);
}

}  // namespace hx
