// The records of the primary chain against the records of one kind in list 0 (106 here, 105 in stage L): each chain
// record for which resident_80022F04 answers nonzero on one takes reaction D or E on it, and a reaction whose answer
// lacks bit 0x80 ends its walk of the list.
#include "game/chain_record.h"
#include "game/contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/lists.h"

namespace stage_h::pair_passes {
namespace {

/// In this area a list-0 record's byte +0xBF, not its flags, selects reaction E.
constexpr int byte_rule_area = 14;
constexpr int reaction_e_flag = 0x08;  // in a list-0 record's flags, outside that area
constexpr int reaction_d_argument = 1;

struct ListZeroRecord : Actor {
    FIELD(u8, takes_reaction_e, 0xBF)  // in the byte rule's area
};

/// `handled_kind`: the kind of list 0's records that the pass handles.
Answer pair_chain_with_list_zero(u8 handled_kind) {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Ref<ListZeroRecord> list_0_record{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};

    STORES(0x8010A488, 0x8010A48C, 0x8010A490, 0x8010A494, 0x8010A49C, 0x8010A4E8, 0x8010A504, 0x8010A5B4);
    ROUTINE(0x8010A47C, 9) {
        v0 = lists_0->wide_count_a();  // both count bytes of list 0 at once
        frame.open();
        if (v0 == 0) goto finish;
        BLOCK(0x8010A4A0, 5);
        chain = primary_object_ptr;
        s3 = scratchpad;
        if (chain == 0) goto finish;
        do {
            BLOCK(0x8010A4B4, 5);
            if ((chain->flags() & ActorFlag::active) == 0) goto next_chain_record;
            BLOCK(0x8010A4C8, 4);
            if (chain->byte_2B() != 0) goto next_chain_record;
            BLOCK(0x8010A4D8, 8);
            if (!begin_list_a(entry, lists_0)) goto next_chain_record;
            do {
                BLOCK(0x8010A4F8, 9);
                if (!take_active(entry, list_0_record)) goto next_list_0_entry;
                BLOCK(0x8010A51C, 4);
                if (list_0_record->kind() != handled_kind) goto next_list_0_entry;
                BLOCK(0x8010A52C, 3);
                CALL(resident_80022F04(chain, list_0_record), 0x8010A538, 2);
                if (v0 == 0) goto next_list_0_entry;
                BLOCK(0x8010A540, 5);
                if (area_number != byte_rule_area) goto by_flag;
                BLOCK(0x8010A554, 4);
                if (list_0_record->takes_reaction_e() == 0) goto reaction_d_in_area;
                BLOCK(0x8010A564, 2);
                goto reaction_e;
            by_flag:
                BLOCK(0x8010A56C, 5);
                if ((list_0_record->flags() & reaction_e_flag) == 0) goto reaction_d;
            reaction_e:
                BLOCK(0x8010A580, 4);
                CALL(resident_8001E860(chain, list_0_record, 0, 0), 0x8010A590, 2);
                goto reaction_answered;
            reaction_d_in_area:
                BLOCK(0x8010A598, 1);
            reaction_d:
                JOIN(0x8010A59C, 3);
                CALL(resident_8001DC9C(chain, list_0_record, 0, reaction_d_argument), 0x8010A5A8, 1);
            reaction_answered:
                JOIN(0x8010A5AC, 2);
                v0 = v0 & ReactionAnswer::goes_on;
                if (v0 != 0) goto walk_goes_on;
                BLOCK(0x8010A5B4, 1);
                end_walk();
            walk_goes_on:
                JOIN(0x8010A5B8, 1);
            next_list_0_entry:
                JOIN(0x8010A5BC, 4);
            } while (object_pass_cursor != 0);
        next_chain_record:
            BLOCK(0x8010A5CC, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010A5DC, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::pair_passes

BODY(stage_h, func_8010A47C, stage_h::pair_passes::pair_chain_with_list_zero(ListZeroKind::kind_106));
BODY(stage_l, func_80109F44, stage_h::pair_passes::pair_chain_with_list_zero(105));
