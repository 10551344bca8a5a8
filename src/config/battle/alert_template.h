/*
 * Declares an alert in two forms, as read from the table and as baked for battle, with a holder
 * for each. The manager keys the rows by alert id, and the asset class is built on that manager,
 * which must therefore be loaded before the asset is initialised.
 */
#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// A warning marker that is shown on the ground before a hit.
struct AlertTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "AlertsConfig";

    int AlertId = 0;
    // The member hides the type of the same name within this struct, so the type has to be
    // qualified.
    hx::AlertType AlertType{};
    std::string AlertAsset;
    /// Their meaning depends on the type.
    double AlertParam0 = 0;
    double AlertParam1 = 0;
    double AlertParam2 = 0;
    bool Param1MultSpeed = false;

    void Describe(Fields& fields) override;
};

struct AlertTemplateData {
    int AlertId = 0;
    hx::AlertType AlertType{};
    // A view of text that is kept elsewhere and must outlive this row.
    std::string_view AlertAsset;
    float AlertParam0 = 0;
    float AlertParam1 = 0;
    float AlertParam2 = 0;
    bool Param1MultSpeed = false;

    std::string_view GetAlertAssetPath() const { return AlertAsset; }
    // The time is simply the first parameter, so the result means a time only for an alert type
    // that keeps one there.
    float GetBulletAlertTime() const { return AlertParam0; }

    static AlertTemplateData Bake(const AlertTemplate& row);
};

using AlertTemplateExt = BakedRow<AlertTemplate, AlertTemplateData>;

class AlertTemplateManager : public ConfigSingleExtend<AlertTemplateManager, AlertTemplateExt> {
public:
    static constexpr std::string_view NAME = "AlertTemplateManager";
    static int GetId(const Row& row) { return row.AlertId; }
};

class AlertTemplateAsset : public TemplateAsset<AlertTemplateAsset, AlertTemplateManager, AlertTemplateData> {
public:
    static constexpr std::string_view NAME = "AlertTemplateAsset";
};

}  // namespace hx
