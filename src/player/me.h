#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/base/singleton.h"
#include "config/table_player.h"
#include "player/property_resource_type.h"
#include "player/records/player_info.h"
#include "player/save/player_data_context.h"
#include "player/settlement_data.h"

namespace hx {

struct ItemTemplateExt;
class RoleTemplateExt;
struct ShopEventTemplateExt;
struct DropItemData;
struct FormationItemInfo;

/// The player's record and every rule that changes it. A rule saves the record only where it says so.
///
/// Cards and items are passed by value, because a rule may take them out of the list that the caller found them in.
/// Each group of rules below has its own source file, me_<topic>.cpp.
class Me final : public Singleton<Me>, public TablePlayer {
public:
    // The record's life

    /// Loads the save file, fills in what it lacks and starts energy recovery. Needs the tables and the clock.
    void InitMe();
    /// Gives every absent member of the record the value of a new player. Saves nothing.
    void InitData();
    /// With `saveRandomProgress`, the next start resumes the seeded generators where they are now.
    void Save(bool saveRandomProgress = false);
    /// The id of the text that tells the player that saves have begun to fail, or that one succeeded again after
    /// that; empty when nothing changed since the last call.
    std::string_view TakeSavingNotice();
    /// The name under which the start kept a save file that held what the game could not use, once; else empty.
    std::string TakeKeptSaveName();
    /// Deletes the save file and the preferences; the record stays in memory.
    void ClearData();
    /// Switches texts and fonts, and saves.
    void SaveLanguage(LanguageType languageType);
    static void OnLanguageChanged();
    /// The loaded record, or null; creates nothing.
    static PlayerInfo* TryGetPlayer() { return Exists() ? Instance().Player.get() : nullptr; }

    /// Ends the journey, won, lost or abandoned: its cards, money and items go. Saves.
    void ClearAllBattleData();
    void ClearBackpackInCombat();
    void ResetCards();
    void ResetAvatar();
    /// Replaces the partners with those that the current stage starts with.
    void ResetPartner();
    /// Puts the hero and all partners in one lineup, leaving their seats to the battle scene.
    void ResetLineUp();
    /// Puts the hero into the battle's lineup when it is not there, leaving its seat to the battle scene.
    void SeatHero();

    // Resources

    /// Never goes below 0, nor energy above its limit. Saves.
    void AddResourceValue(PropertyResourceType type, int value);
    void AddDropCoin(int value);
    void AddDropItem(const DropItemData& dropItemData);
    /// Gives the player any kind of item but a package of money, for which it throws. Saves.
    void AddDropItem(const ItemTemplateExt& item, int count);
    /// The journey's money at the rate of a settlement, without its limit.
    int CurrencyAsCoins() const;
    SettlementData GetSettleItem(bool isWin, int diff) const;
    /// Credits what `data` shows and ends the journey. Saves.
    void SettleItem(const SettlementData& data);

    // Energy

    /// Credits the energy regained while the game was closed, then checks for more every second.
    void OnTiming();
    void OfflineEnergyRecover();
    void OnEnergyRecoverProcessor();
    /// Moves the two recovery times after energy went from `oldValue` to `newValue` on a request of that many points.
    void AddEnergyRecoverTime(int oldValue, int newValue, int energyChangePoint);
    void RecalculateNextRecoverEnergyTime();
    /// Seconds until the bar is full; this and the next two are 0 while nothing recovers.
    int GetEnergyRemainRecoverFullTime() const;
    /// Seconds until the next point.
    int GetEnergyRemainRecoverTime() const;
    /// Seconds since the next point was due, and so negative while the player waits.
    int GetNextEnergyRecoverTimeRemain() const;

    // The journey

    /// Makes the stage's record, or empties its days; day and difficulties stay.
    void SetStage(int stageId, int eventGroupId);
    /// Null for a stage that was never played.
    StagePtr GetStage(int stageId) const;
    StagePtr GetCurStage() const;
    /// Throws without a record of the current stage.
    SharedList<StageEventPtr> GetCurStageEvents() const;
    /// Appends a day to the stage's record.
    void SaveStageEvent(int stageId, int stageEventId, BattleEventType battleType, ShopEventType shopType, int subType);
    /// Saves, if the current stage has a record.
    void SetCurrentDay(int days);
    /// Returns the new count and saves; 0 without a record of the current stage.
    int SetCurrentStageEventRescueTriggerCount(int count, bool isAdd = false);
    void ClearStageAffix();
    /// Records the journey's difficulty and affixes, and draws the weather of a weather affix.
    void SaveStageAffix(std::span<const int> affixIds, int curDiff);
    /// Also makes it the current difficulty. Saves.
    void UnlockNextDifficulty();
    void SaveFormationName(const FormationItemInfo& formationItemInfo);

    void GenerateNewRandomSeed();
    void ClearAllNoDropProb();
    void AddNoDropProb(int dropDetailId, int prob) override;
    void ClearNoDropProb(int dropDetailId) override;
    /// 0 without a record, too.
    int GetNoDropProb(int dropDetailId) const override;
    LanguageType TextLanguage() const override { return Language; }
    std::vector<int> HeldItemIds(int type) const override;
    std::vector<Card> HeldCards() const override;

    // Shop memory

    static constexpr int ALL_SHOP_GROUPS = -1;

    /// Replaces the remembered offers of a group. Saves.
    void NewRandomShopEvent(int groupId, const std::vector<ShopEventTemplateExt*>& shopEventTemplates);
    void PurchaseRandomShopEvent(int groupId, int shopEventId);
    /// Forgets the offers of a group, or of all groups for a negative id.
    void RemoveShopEventsRandomItem(int groupId);
    /// `RemoveShopEventsRandomItem`, and saves.
    void ResetShopEventsRandomItems(int groupId = ALL_SHOP_GROUPS);
    void AddShopRefreshCount();
    void ClearShopRefreshCount();

    // Cards

    /// `CardInfo::TYPE_PARTNER` or `CardInfo::TYPE_HERO`.
    static int GetCardType(int64_t cardId);
    /// Null for an unknown id.
    CardPtr GetCard(int64_t id, int& cardType) const;
    /// Null for id 0. The id alone tells the kind of card: `cardType` plays no part.
    CardPtr GetCard(int64_t id, int cardType, bool throwException) const;
    /// The live list of partners.
    SharedList<CardPtr> GetCards() const;
    SharedList<CardPtr> GetPlayerHeroes() const;
    CardPtr GetPlayerHero() const;
    CardPtr GetPlayerHero(int64_t uid) const;
    int GetCardSameConfigIdCount(int configId) const;
    /// At least `count` partners are of that quality or better.
    bool HasEnoughCardWithQuality(int quality, int count) const;
    bool HasEnoughCardWithGroup(int groupId, int count) const;
    bool HasEnoughCardWithId(int templateId, int count) const;

    static void UpdateBaseProperties(CardInfo& info, const RoleTemplateExt& role);
    /// Base properties and skills from a role; returns `info`.
    static CardPtr SetBaseProperties(CardPtr info, const RoleTemplateExt& role);
    /// Adds one card and returns its id; 0 for a null role. A `setHpProportion` above -1 is its share of full health.
    int64_t AddCardItem(const RoleTemplateExt* role, int count, bool autoLineup, float setHpProportion = -1);
    /// Takes the card out of every lineup and frees its relics. False when it was not a partner.
    bool RemoveCard(CardPtr card, bool isRefreshSameKindCards);
    /// Saves.
    void ReviveCard(CardPtr cardInfo);
    /// Rebuilds the hero's card for the worn weapon. Saves.
    void SetPlayerHeroWeapon();
    /// Tells the views of `items` that a card changed. With `queryUpdate` it is found by id, and may be missing.
    static void UpdateCardPackItemInfo(ObservableList<CardPtr>& items, CardPtr cardInfo, bool queryUpdate = true);

    // Evolution

    /// How a role evolves: by absorbing partners of its own role, or by using up a relic that it carries.
    static constexpr int EVOLUTION_GROUP = 1;
    static constexpr int EVOLUTION_SUPER = 2;
    /// How an evolution went.
    static constexpr int EVOLUTION_REFUSED = 0;
    static constexpr int EVOLUTION_DONE = 1;
    static constexpr int EVOLUTION_DONE_WITH_RELIC = 2;

    /// Whether an owned card can evolve now. The outputs tell the role's needs even when it cannot.
    bool IsCardCanEvolution(CardPtr cardInfo, const RoleTemplateExt* role, int& evolutionType,
                            int& evolutionCondition) const;
    /// Whether one more card of the role would complete a group; with the flag, exactly the next whole group.
    bool IsCardCanEvolution(const RoleTemplateExt* role, bool baseConditionMultiple) const;
    /// Evolves a partner the way its role does. A refusal shows a toast; success saves.
    int EvolutionCard(int64_t id, int evolutionConfigId);
    /// `condition` is the number of cards needed, the evolving one included.
    bool EatGroupEvolution(CardPtr pendingEvolutionCardInfo, int evolutionConfigId, int condition);
    /// `condition` is the item id of the relic that is used up.
    int SuperEvolutionCard(CardPtr pendingEvolutionCardInfo, int evolutionConfigId, int condition);
    /// 0 when the tables hold no relic.
    int GetRandomRelicItemId();

    // Items

    /// Adds a relic or consumable, saves and returns it; adds equipment and returns null; ignores anything else.
    ItemPtr AddItem(const ItemTemplateExt* item, int count, int64_t belongTo = 0);
    void AddItem(int configId, int count);
    void AddEquip(int configId);
    /// `type` is `ItemInfo::TYPE_RELIC`, or anything else for consumables.
    ItemPtr GetItem(int64_t id, int type) const;
    /// A copy of the bag.
    std::vector<ItemPtr> GetItems(int type) const;
    /// The live bag that a battle item belongs in; null for other items.
    SharedList<ItemPtr> GetItems(const ItemTemplateExt* item) const;
    /// Counts entries, carried ones included.
    int GetItemCount(int configId, int type) const;
    /// Clears an item's "new" mark, and saves if it was set.
    void ViewItem(int64_t id, const ItemTemplateExt* item);
    /// Tells the views of `items` that an item changed; see `UpdateCardPackItemInfo`.
    static void UpdateBackpackItemInfo(ObservableList<ItemPtr>& items, ItemPtr itemInfo, bool queryUpdate = true);

    /// Stores `type` in the item and returns it; 0 or less derives it from the tables. -1 for what is no battle item.
    static int GetCardItemType(ItemInfo& itemInfo, int type = 0);
    /// Whether the card carries that relic.
    bool ExistItemInCard(int64_t cardId, int64_t itemId) const;
    /// Gives a partner a relic, or the hero a consumable, and saves. Most refusals show a toast.
    bool AddItem2Card(int cardType, int64_t cardId, int type, ItemPtr itemInfo);
    bool AddItem2Card(int64_t cardId, ItemPtr itemInfo, int type = 0);
    bool AddItem2Card(CardPtr cardInfo, ItemPtr itemInfo, int type = 0);
    bool RemoveItem2Card(int cardType, int64_t cardId, int type, ItemPtr itemInfo);
    bool RemoveItem2Card(CardPtr cardInfo, ItemPtr itemInfo, int type = 0);
    /// Takes the item off whichever card carries it, and saves. False for a free item.
    bool RemoveItem2Card(ItemPtr itemInfo);

    // Lineups. A `formationIndex` of 0 means the current lineup; changes always go to the current one.

    /// The index of the lineup meant, after making sure that the record has lineups.
    int InitLineups(int formationIndex = 0);
    LineupPtr GetCurrentLineup(int formationIndex = 0);
    /// Puts a partner in or takes it off, and saves. A full lineup refuses with a toast.
    bool SetCardLineup(int64_t id, bool isUp, Int2 seatIndex, Vec3 position, LineupCardPtr& outLineupCardInfo,
                       int formationIndex = 0);
    bool SetCardLineup(int64_t id, bool isUp, Int2 seatIndex, LineupCardPtr& outLineupCardInfo, int formationIndex = 0);
    bool SetCardLineup(int64_t id, bool isUp, Int2 seatIndex, int formationIndex = 0);
    bool SetCardLineup(int64_t id, bool isUp, Vec3 position, int formationIndex = 0);
    /// Saves, if the card is in the lineup.
    void UpdateCardLineupPosition(int64_t id, Int2 seatIndex, Vec3 position, int formationIndex = 0);
    /// The same with position zero.
    void UpdateCardLineupPosition(int64_t id, Int2 seatIndex, int formationIndex = 0);
    /// The hero's (x, z).
    Vec2 GetPlayerLineupPosition(int formationIndex = 0);
    LineupCardPtr GetCardLineupInfo(int64_t id);
    bool IsCardInLineup(int64_t id);
    void SetLineupCount();

    std::string Uid;
    std::string Token;
    /// Null until `InitMe`.
    std::shared_ptr<PlayerInfo> Player;
    LanguageType Language = LanguageType::None;

private:
    StageInfo& RequireStage(int stageId) const;

    static CardPtr NewCard(int64_t id, const RoleTemplateExt& role);
    ObservableList<CardPtr>& CardsOfType(int cardType) const;
    /// Tells the views about every partner of that role but `except`, since their evolution hints may have changed.
    void RefreshCardsOfRole(int configId, const CardInfo* except);
    void RefreshRelics(const CardInfo& card);
    void BecomeRole(const CardPtr& card, int roleId);

    /// The bag of relics for `ItemInfo::TYPE_RELIC`, and of consumables for any other type.
    const SharedList<ItemPtr>& Bag(int type) const;
    ItemPtr AppendBattleItem(const ItemTemplateExt& item, int count, int64_t belongTo);
    bool AttachRelic(const CardPtr& card, int cardType, const ItemPtr& relic);
    bool AttachConsumable(const CardPtr& card, int cardType, const ItemPtr& consumable);

    void ChangeEnergy(PropertyResourceType type, int value);

    PlayerDataContext _context;
    bool _isSaveFailing = false;
    std::string_view _savingNotice;
    std::string _keptSaveName;
    bool _isFilling = false;
    std::vector<int> _itemRelicIdList;
};

}  // namespace hx
