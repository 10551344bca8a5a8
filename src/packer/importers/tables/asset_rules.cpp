/*
 * Checks that the assets which table rows refer to exist in the default package, so it needs a
 * package that already holds them. CheckRowAssets goes through roles and bonfire options and
 * reports each gap under its table and row. For a role it also compares the clips that its skills
 * play with those its skeleton has for the role's skin.
 */
#include "app/base/util/utils.h"
#include "battle/data/records/animation_state_object.h"
#include "config/all_tables.h"
#include "engine/assets/package.h"
#include "packer/importers/tables/table_rules.h"

namespace hx {
namespace {

void ExpectAsset(const TableRules::Row& row, const std::string& location) {
    row.Expect(Package::Default().Contains(location), "there is no " + location);
}

// Lists clips that the role needs: four basic ones, one more for a boss, and those of the
// animations in its skills. A name shared by two skills appears twice. The views point to literals
// and to names held by the skill templates, so they are for use at once.
std::vector<std::string_view> ClipsPlayedBy(const RoleTemplate& role) {
    std::vector<std::string_view> clips = {"idle", "walk", "die", "win"};
    if (role.Type == RoleType::MonsterBoss) clips.emplace_back("dengchang");
    for (const int id : role.SkillUniqueIds) {
        for (const ExecutionTemplateData* clip :
             SkillTemplateAsset::Instance().GetItemTemplate(id).ExecutionTemplateDatas) {
            const ExecutionAnimationTemplateData* move = clip->animationTemplateDataReference;
            // Only some clips of a skill carry an animation.
            if (!move) continue;
            clips.insert(clips.end(), {move->PreAlertAnimationName, move->BeforeAnimationName,
                                       move->TriggerAnimationName, move->PostAnimationName});
        }
    }
    std::erase(clips, "");
    return clips;
}

void CheckBody(const TableRules::Row& row, const RoleTemplateExt& role) {
    const std::string location = Format("{0}{1}/{2}", PACKAGE_ROOT, role.Bundle, AnimationStateObject::FILE_NAME);
    const auto lengths = Package::Default().Load<AnimationStateObject>(location);
    // Without this file there is no skin or clip to look up, so the role's other assets are not
    // checked either until it is there.
    if (!lengths) return row.Expect(false, "there is no " + location);

    ExpectAsset(row, role.ModelPath());
    ExpectAsset(row, role.AvatarPath());
    ExpectAsset(row, Utils::ConcatBundlePath(role.IconBundle, role.FullAvatar, "png"));
    const auto skin = lengths->animationLengthInfos.find(role.SkinName);
    if (skin == lengths->animationLengthInfos.end())
        return row.Expect(false, "its skeleton has no skin " + role.SkinName);
    for (const std::string_view clip : ClipsPlayedBy(role)) {
        // Clips are looked up under the role's own skin, so a clip that only another skin has
        // counts as lacking.
        row.Expect(skin->second.innerDictionary.contains(clip), Format("its skeleton has no clip {0}", clip));
    }
}

}  // namespace

void CheckRowAssets(TableRules& rules) {
    for (const auto& role : RoleTemplateManager::Instance().Rows()) CheckBody(rules.For("Role", role.RoleId), role);
    for (const auto& option : BonfireEventTemplateManager::Instance().Rows()) {
        ExpectAsset(rules.For("BonfireEvent", option.Id),
                    Utils::ConcatBundlePath(option.BundlePath, option.Icon, "png"));
    }
}

}  // namespace hx
