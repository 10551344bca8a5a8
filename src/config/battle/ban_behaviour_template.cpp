/*
 * Reads the sets of banned behaviours and bakes each list into one number of flags.
 */
#include "config/battle/ban_behaviour_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {

void BanBehaviourTemplate::Describe(Fields& fields) {
    fields("BanBehaviourId", BanBehaviourId);
    fields("BanBehaviours", BanBehaviours);
    fields("StateName", StateName);
}

BanBehaviourTemplateData BanBehaviourTemplateData::Bake(const BanBehaviourTemplate& row) {
    BanBehaviourTemplateData data;

    data.StateName = RowBaker("BanBehaviour", row.BanBehaviourId).Name(row.StateName);
    // The list of bit numbers becomes a single int, so the order of the list is lost.
    data.banBehaviourBit = BitSet(row.BanBehaviours);
    return data;
}

}  // namespace hx
