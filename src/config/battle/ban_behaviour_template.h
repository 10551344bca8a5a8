#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// The bit numbers of `BehaviourType`, as the table lists them.
enum class BehaviourBit {
    Attack = 1,
    UseSkill,
    Move,
    ChangeTarget,
    AnimationUpdate,
    Invisibility,
    IgnoreAttackDistance,
    Splatter,
    Split,
    Bounce,
    DodgeResist,
    CantBeSelect,
    NoCollisionShape,
    Penetration,
    IgnoreArmorReduction,
    ResistPoison
};

/// A set of behaviours that a buff bans.
struct BanBehaviourTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "BanBehavioursConfig";

    int BanBehaviourId = 0;
    std::vector<BehaviourBit> BanBehaviours;
    /// The animation that the unit shows while the ban holds.
    std::string StateName;

    void Describe(Fields& fields) override;
};

struct BanBehaviourTemplateData {
    std::string_view StateName;
    /// Flags of `BehaviourType`.
    int banBehaviourBit = 0;

    static BanBehaviourTemplateData Bake(const BanBehaviourTemplate& row);
};

using BanBehaviourTemplateExt = BakedRow<BanBehaviourTemplate, BanBehaviourTemplateData>;

class BanBehaviourTemplateManager : public ConfigSingleExtend<BanBehaviourTemplateManager, BanBehaviourTemplateExt> {
public:
    static constexpr std::string_view NAME = "BanBehaviourTemplateManager";
    static int GetId(const Row& row) { return row.BanBehaviourId; }
};

class BanBehaviourTemplateAsset
    : public TemplateAsset<BanBehaviourTemplateAsset, BanBehaviourTemplateManager, BanBehaviourTemplateData> {
public:
    static constexpr std::string_view NAME = "BanBehaviourTemplateAsset";
};

}  // namespace hx
