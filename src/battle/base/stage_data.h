#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace hx {

struct MonsterPos {
    /// A monster placed here stands on the wave's centre. The hero is far off towards -x.
    static constexpr Vec2 CENTER{10, 0};

    void Describe(Fields& fields);

    int roleId = 0;
    Vec2 pos{0};
};

/// One layout of a formation.
struct FormationItemInfo {
    static FormationItemInfo CopyFrom(std::string newName, const FormationItemInfo& info);

    void Describe(Fields& fields);

    std::string itemInfoName;
    /// These two serve the editor only.
    Vec2 initCameraPos{-3, 0};
    Rect myZones{-10, 0, 10, 10};
    /// Shared with the editor, whose figures move them.
    std::vector<std::shared_ptr<MonsterPos>> monsterPoses;
};

/// A monster formation: the layouts from which a wave draws one.
class StageData final : public Asset {
public:
    static constexpr std::string_view KIND = "StageData";
    static constexpr std::string_view EXTENSION = ".asset";

    static std::string LocationOf(std::string_view formationName);

    void Describe(Fields& fields);

    /// Removes that very layout, if it is one of these.
    void Remove(const std::shared_ptr<FormationItemInfo>& itemInfo) { std::erase(itemInfos, itemInfo); }

    std::string stageName;
    std::vector<std::shared_ptr<FormationItemInfo>> itemInfos;
};

}  // namespace hx
