/*
 * Names the fields under which a formation, its layouts and its monster placements are described,
 * and makes copies of a layout that share no monsters with their source.
 */
#include "battle/base/stage_data.h"

#include <utility>

#include "app/base/util/utils.h"
#include "engine/core/fields.h"

namespace hx {

REGISTER_ASSET(StageData);

void MonsterPos::Describe(Fields& fields) { fields("roleId", roleId)("pos", pos); }

FormationItemInfo FormationItemInfo::CopyFrom(std::string newName, const FormationItemInfo& info) {
    FormationItemInfo copy = info;
    copy.itemInfoName = std::move(newName);
    // Copying the layout duplicates only the pointers, so each monster is cloned here; otherwise
    // moving one in the copy would move it in the source. Every pointer must be set, since it is
    // dereferenced.
    for (auto& monster : copy.monsterPoses) monster = std::make_shared<MonsterPos>(*monster);
    return copy;
}

void FormationItemInfo::Describe(Fields& fields) {
    fields("itemInfoName", itemInfoName)("initCameraPos", initCameraPos)("myZones", myZones)("monsterPoses",
                                                                                             monsterPoses);
}

std::string StageData::LocationOf(std::string_view formationName) {
    return Utils::ConcatBundlePath("Formation", formationName, "asset");
}

void StageData::Describe(Fields& fields) { fields("stageName", stageName)("itemInfos", itemInfos); }

}  // namespace hx
