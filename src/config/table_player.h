#pragma once

#include <vector>

#include "config/language_type.h"

namespace hx {

/// The player as the tables see it: the language of their texts, the pity of the drops and what the player holds.
/// The player's service lies above the tables and stands in for it while it lives.
class TablePlayer {
public:
    /// A partner card that the player holds.
    struct Card {
        int configId = 0;
        int quality = 0;
    };

    virtual ~TablePlayer() {
        if (current == this) current = nullptr;
    }

    /// The player's service, or none before it is made and after it is released.
    static TablePlayer* Current() { return current; }

    virtual LanguageType TextLanguage() const = 0;
    /// 0 without a record, too.
    virtual int GetNoDropProb(int dropDetailId) const = 0;
    virtual void AddNoDropProb(int dropDetailId, int prob) = 0;
    virtual void ClearNoDropProb(int dropDetailId) = 0;
    /// The config ids of the items in a bag, in its order; none without a record.
    virtual std::vector<int> HeldItemIds(int type) const = 0;
    /// The partner cards in their order; none without a record.
    virtual std::vector<Card> HeldCards() const = 0;

protected:
    TablePlayer() { current = this; }
    TablePlayer(const TablePlayer&) = delete;
    TablePlayer& operator=(const TablePlayer&) = delete;

private:
    static inline TablePlayer* current = nullptr;
};

}  // namespace hx
