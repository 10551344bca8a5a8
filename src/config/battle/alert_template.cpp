/*
 * Reads the columns of an alert row and bakes them into the form used in battle, with its
 * parameters narrowed to float.
 */
#include "config/battle/alert_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {

void AlertTemplate::Describe(Fields& fields) {
    fields("AlertId", AlertId);
    fields("AlertType", AlertType);
    fields("AlertAsset", AlertAsset);
    fields("AlertParam0", AlertParam0);
    fields("AlertParam1", AlertParam1);
    fields("AlertParam2", AlertParam2);
    fields("Param1MultSpeed", Param1MultSpeed);
}

AlertTemplateData AlertTemplateData::Bake(const AlertTemplate& row) {
    AlertTemplateData data;
    data.AlertId = row.AlertId;
    data.AlertType = row.AlertType;
    data.AlertParam0 = static_cast<float>(row.AlertParam0);
    data.AlertParam1 = static_cast<float>(row.AlertParam1);
    data.AlertParam2 = static_cast<float>(row.AlertParam2);
    data.Param1MultSpeed = row.Param1MultSpeed;
    // The baked field is only a view, so the text that `Path` returns has to outlive this
    // temporary baker as well as the baked row.
    data.AlertAsset = RowBaker("Alert", row.AlertId).Path(row.AlertAsset);
    return data;
}

}  // namespace hx
