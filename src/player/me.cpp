/*
 * Loads the player's record, fills its gaps, saves it and resets it when a journey ends. Filling
 * follows what depends on what: the stage and the collections come before the cards, and the hero
 * before the lineup. Saving is held back while this runs, and the loaded file is compared with the
 * result before energy recovery begins. The same reset methods serve a new record and the end of a
 * journey.
 */
#include "player/me.h"

#include "app/base/logging/log_manager.h"
#include "app/base/util/random_x.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "app/util/guid.h"
#include "app/util/time_utils.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "config/journey/stage_template.h"
#include "player/local_id_generate.h"
#include "player/records/battle_statistics.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<Me>();

constexpr int FIRST_TUTORIAL_STEP = 1;
/// Not quite the origin, which would read as "not placed yet".
const Vec3 HERO_START_POSITION{0, 0.001f, 0};
const Int2 NO_SEAT{-1, -1};

/// Holds a flag up while it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    // Runs when an exception leaves the scope too, so a failed start does not block saving for
    // good. It lowers the flag outright, so two of these must not be nested on one flag.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

template <class T, class... Args>
void FillIfAbsent(std::shared_ptr<T>& member, Args&&... args) {
    // Only a null member is filled: saved currency of 0 stays 0 and is not raised to the starting
    // amount.
    if (!member) member = std::make_shared<T>(std::forward<Args>(args)...);
}

template <class T>
void FillIfAbsent(std::optional<T>& member, T value = {}) {
    // A list that is present but empty counts as filled.
    if (!member) member = std::move(value);
}

void FillIdentity(PlayerInfo& player) {
    if (player.id.empty()) player.id = SdkWrapper::Instance().GetDeviceId();
    LOG.InfoFormat("Player[{0}]", player.id);

    // Both stage numbers are set together, so a new record starts with its current stage unlocked.
    if (player.currentStageId <= 0) {
        player.currentStageId = StageInfo::STAGE_ID_TUTORIAL;
        player.stageIdUnlocked = StageInfo::STAGE_ID_TUTORIAL;
    }
    if (player.firstLoginDateTimeMilliSeconds <= 0) {
        player.firstLoginDateTimeMilliSeconds = TimeUtils::CurDateTimeUnix();
    }
    if (player.language <= LanguageType::None) player.language = LanguageTools::GetDeviceLanguageType();
}

void FillResources(PlayerInfo& player) {
    const auto& constants = ConstantTemplateManager::Template();
    FillIfAbsent(player.exp, 0.0f);
    FillIfAbsent(player.dropCoin, 0);
    FillIfAbsent(player.currency, constants.StageCoins);
    FillIfAbsent(player.scissor, 0);
    FillIfAbsent(player.scissorTotalDropped, 0);
    FillIfAbsent(player.coin, 0);
    FillIfAbsent(player.energy, constants.PowerLimit);
}

void FillCollections(PlayerInfo& player) {
    FillIfAbsent(player.stages);
    FillIfAbsent(player.backpackRemains, ItemInfo::TYPE_RELIC);
    FillIfAbsent(player.backpackConsumables, ItemInfo::TYPE_CONSUMABLE);
    FillIfAbsent(player.backpackWeapons, ItemInfo::TYPE_EQUIPMENT);
    FillIfAbsent(player.backpckDropEquipments, ItemInfo::TYPE_EQUIPMENT);
    FillIfAbsent(player.lineups);
    FillIfAbsent(player.completedStageEventIds);
    FillIfAbsent(player.stagePlayTimesWithDifficulty);
    FillIfAbsent(player.SingleTriggerStageIds);
    FillIfAbsent(player.tutorialToCompleteIds, {FIRST_TUTORIAL_STEP});
    FillIfAbsent(player.boxViewedIds);
    FillIfAbsent(player.stageAffixIds);
    FillIfAbsent(player.NoDropProb);
}

/// Rewinding is what keeps a player from re-rolling a shop or a drop by restarting the game.
void RewindGenerators(PlayerInfo& player) {
    // Pointers to the members, so that a missing generator is created in the record itself.
    for (std::shared_ptr<FixedRandom>* generator : {&player.BattleRandom, &player.ShopRandom, &player.DropRandom}) {
        if (!*generator) *generator = std::make_shared<FixedRandom>(FixedRandom::GetNewRandom());
        (*generator)->ResetProgress();
    }
}

void FillEquipment(SharedProperty<EquipmentPtr>& slot, int startingEquipId, int filed) {
    // A slot whose property holds no piece is filled as well.
    if (slot && slot->Value()) return;
    if (startingEquipId == 0) {
        // The slot gets a new property object; whoever held the old one does not see the change.
        slot = NewProperty(EquipmentInfo::GetDefault(filed));
        return;
    }
    auto piece = std::make_shared<EquipmentInfo>(startingEquipId);
    piece->isEquiped = true;
    piece->isNew = false;
    slot = NewProperty(piece);
}

void FillPartnerGroups(PlayerInfo& player) {
    // Only an absent list is built, so groups added to the table later do not enter an existing
    // one here.
    if (player.partnerGroups) return;
    player.partnerGroups = NewList<GroupPtr>();
    for (const int groupId : ConstantTemplateManager::Template().Partner_RoleGroups) {
        player.partnerGroups->Add(std::make_shared<GroupInfo>(groupId));
    }
}

}  // namespace

void Me::InitMe() {
    Player = _context.Load();
    InitData();
    // Has to come before OnTiming, whose energy credit would make the record differ from the file
    // by itself.
    if (const auto kept = _context.KeepIfChanged(*Player)) _keptSaveName = kept->filename().string();
    OnTiming();
    RandomX::Instance().SetSeed(NewGuid());
    // Read after the filling, which replaces an unset language with the device's.
    Language = Player->language;
}

void Me::InitData() {
    // Nothing is written until the start has weighed what it loaded against what it made of it: the rules that fill
    // in a lineup would otherwise save over a file that must be kept first.
    const RaisedFlag filling(_isFilling);
    FillIfAbsent(Player);
    FillIdentity(*Player);
    FillResources(*Player);
    FillCollections(*Player);
    RewindGenerators(*Player);

    const auto& constants = ConstantTemplateManager::Template();
    FillEquipment(Player->weapon, constants.DefaultWearWeapon, EquipmentInfo::FILED_WEAPON);
    FillEquipment(Player->armor, constants.DefaultWearArmor, EquipmentInfo::FILED_ARMOR);

    if (!Player->cards) {
        // The list must exist before ResetCards, which clears it and then adds the partners of the
        // current stage.
        Player->cards = NewList<CardPtr>();
        ResetCards();
    }
    // Covers a record that has cards but has lost its hero; ResetCards has already made one
    // otherwise.
    if (!GetPlayerHero()) ResetAvatar();
    if (Player->lineups->empty()) ResetLineUp();
    // ResetLineUp seats the hero itself, so this matters for a lineup that came from the file.
    SeatHero();
    FillPartnerGroups(*Player);

    // The battle report shows the last fight: the scene's `battleStatistics` reads this ledger.
    if (Player->lastBattleStatistics) HeldBattleStatistics{} = Player->lastBattleStatistics;
}

void Me::Save(bool saveRandomProgress) {
    if (_isFilling) return;
    const bool isSaved = _context.Save(*Player, saveRandomProgress);
    // True only when the outcome changes. The first failure compares false with false and sets the
    // notice, a second failure compares false with true and stays silent, and the next success
    // compares true with true and announces the recovery.
    if (isSaved == _isSaveFailing) {
        // Once for each change: a full disk fails every save, and the player needs telling only that it does.
        _isSaveFailing = !isSaved;
        _savingNotice = isSaved ? "ui_toast_save_restored" : "ui_toast_save_failed";
    }
}

// Reading empties the notice, so it is shown once. The view stays valid because Save points it at
// string literals.
std::string_view Me::TakeSavingNotice() { return std::exchange(_savingNotice, {}); }

std::string Me::TakeKeptSaveName() { return std::exchange(_keptSaveName, {}); }

void Me::ClearData() { PlayerDataContext::ClearData(true); }

void Me::SaveLanguage(LanguageType languageType) {
    Language = languageType;
    Player->language = languageType;
    OnLanguageChanged();
    LanguageTools::Instance().ResetFontAsset();
    Save();
}

void Me::OnLanguageChanged() {
    // The cached names are still in the previous language.
    for (RoleTemplateExt& role : RoleTemplateManager::Instance().Rows()) role.ClearNameCaches();
}

void Me::ClearAllBattleData() {
    // The stage has to move on before ResetCards, which takes the partners from the current stage.
    if (Player->currentStageId == StageInfo::STAGE_ID_TUTORIAL) {
        Player->currentStageId = StageInfo::STAGE_ID_FIRST;
        Player->stageIdUnlocked = StageInfo::STAGE_ID_FIRST;
    }
    SetCurrentDay(1);
    SetCurrentStageEventRescueTriggerCount(1);
    Player->SingleTriggerStageIds->clear();
    ClearBackpackInCombat();
    ResetCards();
    ResetLineUp();
    RemoveShopEventsRandomItem(ALL_SHOP_GROUPS);
    StageManager::Reset();
    Player->hasProgress = false;
    // Keeps the generators' progress, so that a restart does not repeat the draws of the journey
    // that ended.
    Save(true);
}

// Changes the values and lists in place, so that views watching them stay attached. The bag of
// weapons is left alone, since owned equipment outlasts a journey.
void Me::ClearBackpackInCombat() {
    Player->currency->SetValue(0);
    Player->dropCoin->SetValue(0);
    Player->scissor->SetValue(0);
    Player->scissorTotalDropped->SetValue(0);
    Player->backpackRemains->items->Clear();
    Player->backpackConsumables->items->Clear();
    Player->backpckDropEquipments->items->Clear();
}

void Me::ResetCards() {
    ResetAvatar();
    ResetPartner();
}

void Me::ResetAvatar() {
    // Emptied before the id is made, so the hero gets 100001 each time and an existing lineup
    // entry with that id still fits.
    Player->avatars = NewList<CardPtr>();
    const auto& role = RoleTemplateManager::Instance().Require(Player->GetBattleActorTemplateId());
    Player->avatars->Add(NewCard(LocalIDGenerate::GeneratePlayerAvatarID(), role));
}

void Me::ResetPartner() {
    Player->cards->Clear();
    const auto* stage = StageTemplateManager::Instance().GetItemTemplate(Player->currentStageId);
    // A stage without a template leaves the player with no partners.
    if (!stage) return;
    for (const int roleId : stage->OriginalPartnersIds) {
        const auto& role = RoleTemplateManager::Instance().Require(roleId);
        // Each card joins the list before the next id is made, which gives 200001, 200002 and so
        // on; ids made in advance would be equal.
        Player->cards->Add(NewCard(LocalIDGenerate::GeneratePlayerCardID(), role));
    }
}

void Me::ResetLineUp() {
    Player->lineups = {std::make_shared<LineupInfo>()};
    // The hero goes in before the partners and so holds entry 0, which the day map's party skips
    // as the hero's.
    SeatHero();
    // Walks a copy, so that the loop holds even if a change to the lineup alters the list of
    // cards.
    for (const CardPtr& card : Snapshot(*Player->cards)) SetCardLineup(card->id, true, NO_SEAT);
}

void Me::SeatHero() {
    // A fight without its hero never ends: a lineup that lost the hero's entry gets it back first in line.
    ObservableList<LineupCardPtr>& entries = *GetCurrentLineup()->cards;
    // Needs an existing hero, which is why InitData makes the avatar first.
    const int64_t heroId = GetPlayerHero()->id;
    if (std::ranges::any_of(entries, [heroId](const LineupCardPtr& entry) { return entry->id == heroId; })) return;
    auto hero = std::make_shared<LineupCardInfo>();
    hero->id = heroId;
    // Set before the insertion, so that whoever watches the list sees a finished entry.
    hero->SetLineupCardPosition(HERO_START_POSITION);
    entries.Insert(0, hero);
}

}  // namespace hx
