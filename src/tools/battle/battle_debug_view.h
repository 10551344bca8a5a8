#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Dropdown;
class InputField;
struct CharacterInitData;

/// The developer's panel in a fight: it adds units and skills, changes the weather and decides the outcome. Its lists
/// open on what was last added, also after a restart.
class BattleDebugView final : public Behaviour {
public:
    struct LastAdd {
        int templateId = 0;
        bool isEnemy = false;
        int count = 0;
    };

    /// These give nothing, or 0, when the preference is missing or damaged.
    static std::optional<LastAdd> GetLastClickData();
    static int GetLastClickTemplateId() { return GetLastClickData().value_or(LastAdd{}).templateId; }
    static std::optional<int> GetLastClickSkill();
    static int GetLastClickSkillUniqueId() { return GetLastClickSkill().value_or(0); }
    static void SaveLastAdd(int templateId, bool isEnemy, int count);
    static void SaveLastAddSkill(int templateId);

    void Describe(Fields& fields) override;

    /// Each unit takes a spawn slot; none is added once they have run out.
    void AddCharacter(int templateId, bool isEnemy, bool isPlayer, int count);
    /// A hero in the middle of the field, and a monster that takes no slot. Neither is remembered.
    void AddMainCharacter(int id);
    void AddMonsterCharacter(int id);
    /// Teaches the hero, or else the first living friend, at the typed level.
    void AddSkill(int skillUniqueId);

private:
    void Awake() override;
    void FillLists();
    void FillWeatherList();
    CharacterInitData NewCharacter(int templateId, bool isEnemy);
    void AddChosenRole(bool isEnemy, bool isPlayer);

    void OnClickAddPlayer() { AddChosenRole(false, true); }
    void OnClickAddFriend() { AddChosenRole(false, false); }
    void OnClickAddEnemy() { AddChosenRole(true, false); }
    void OnClickAddSkill();
    void OnClickShowTable() { roleTable->SetActive(true); }
    void TestWin();
    void TestLose();
    void OnClickStartBattleTutorial();
    void SwitchRootViewVisible() { rootView->SetActive(!rootView->IsActiveSelf()); }

    Ref<GameObject> rootView;
    Ref<GameObject> roleTable;
    Ref<Dropdown> dropDownRole;
    Ref<InputField> inputFilter;
    Ref<Dropdown> dropDownSkill;
    Ref<Dropdown> dropDownWeather;
    Ref<InputField> inputSkillLevel;
    /// The id of each option.
    std::vector<int> roleIdList;
    std::vector<int> skillUniqueIdList;
    RandomGenerator rand;
};

}  // namespace hx
