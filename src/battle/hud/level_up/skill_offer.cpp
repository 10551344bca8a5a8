/*
 * Builds a level-up's offer in two steps: it gathers what the hero holds into levels, conflicts
 * and a count of active skills, then tests each row of the skill table against that. A surplus of
 * rows is cut down by random draws without repeats. The hero's record is only read here.
 */
#include "battle/hud/level_up/skill_offer.h"

#include <algorithm>
#include <map>
#include <set>

#include "battle/base/fixed_random.h"
#include "config/battle/skill_template.h"
#include "config/constant_template.h"
#include "player/me.h"
#include "player/records/battle_result.h"
#include "player/records/player_info.h"

namespace hx {

namespace {

/// Tells which skills a hero can take next, from those that it holds.
class SkillEligibility {
public:
    // Each held skill adds its conflicts, attacks included, but only those of type Skill enter the
    // level map, and only active ones among them count toward the limit.
    SkillEligibility(const BattleActor& actor, int level) : _actor(actor), _level(level) {
        for (const int uniqueId : actor.initiaiveSkills) {
            const SkillTemplateData& skill = Hold(uniqueId);
            if (skill.SkillType != SkillType::Skill) continue;
            _heldLevels[skill.SkillId] = skill.Level;
            if (skill.SkillSpellType == SkillSpellType::Initiative) ++_activeCount;
        }
        for (const SkillItem& passive : actor.passiveSkills) Hold(passive.uniqueId);
    }

    bool Admits(const SkillTemplateData& skill) const {
        // The mask has one bit per weapon type: a weapon of value 2 needs the bit worth 4.
        const bool suitsWeapon = (skill.LimitWeaponBit & (1 << static_cast<int>(_actor.weaponType))) != 0;
        if (!suitsWeapon || skill.IsAttack() || !skill.IsComplete) return false;
        if (_conflicts.contains(skill.SkillUniqueId)) return false;
        if (skill.SkillSpellType == SkillSpellType::Passive) return CanStack(skill);
        // Spell types other than passive and active are never offered.
        return skill.SkillSpellType == SkillSpellType::Initiative && AdmitsActive(skill);
    }

private:
    const SkillTemplateData& Hold(int uniqueId) {
        const SkillTemplateData& skill = SkillTemplateManager::Instance().Require(uniqueId).GetData();
        _conflicts.insert(skill.ConflictSkillIds.begin(), skill.ConflictSkillIds.end());
        return skill;
    }

    /// A passive's row gives as its level how often it can be taken.
    bool CanStack(const SkillTemplateData& skill) const {
        // With 3 in the row, a passive held at level 2 is still offered and one at level 3 is not.
        // One not held at all passes.
        return std::ranges::none_of(_actor.passiveSkills, [&](const SkillItem& held) {
            return held.uniqueId == skill.SkillUniqueId && held.level >= skill.Level;
        });
    }

    bool AdmitsActive(const SkillTemplateData& skill) const {
        const ConstantTemplate& constants = ConstantTemplateManager::Template();
        // Below this level of the hero, only passives can be offered.
        if (_level < constants.PassiveSkillUtil) return false;
        const auto held = _heldLevels.find(skill.SkillId);
        // A held skill is offered just one level up: from level 2, only the row of level 3 passes,
        // even when the active limit is reached. A new skill enters at level 1 and needs room
        // under that limit.
        if (held != _heldLevels.end()) return skill.Level == held->second + 1;
        return skill.Level == 1 && _activeCount < constants.MaxBattlePlayerSkillCount;
    }

    // A reference, so the actor must outlive this object and stay unchanged while it is in use.
    const BattleActor& _actor;
    int _level;
    /// By skill id.
    std::map<int, int> _heldLevels;
    int _activeCount = 0;
    /// Unique ids.
    std::set<int> _conflicts;
};

}  // namespace

std::vector<int> RandomSkill(const BattleActor& actor, int curLevel, int maxCount) {
    const SkillEligibility eligibility(actor, curLevel);
    std::vector<int> candidates;
    for (SkillTemplateExt& row : SkillTemplateManager::Instance().Rows()) {
        if (eligibility.Admits(row.GetData())) candidates.push_back(row.SkillUniqueId);
    }
    // With few candidates the generator is left untouched; otherwise it advances once per skill
    // offered, which shifts whatever is drawn from it next.
    if (std::ssize(candidates) <= maxCount) return candidates;

    FixedRandom& random = *Me::Instance().Player->ShopRandom;
    std::vector<int> offer;
    while (std::ssize(offer) < maxCount) {
        const auto drawn = candidates.begin() + random.Next(0, static_cast<int>(candidates.size()));
        offer.push_back(*drawn);
        // Removing the drawn id prevents repeats: with 5 candidates and room for 3, the draws are
        // from 5, 4 and 3. The offer keeps the order of the draws.
        candidates.erase(drawn);
    }
    return offer;
}

}  // namespace hx
