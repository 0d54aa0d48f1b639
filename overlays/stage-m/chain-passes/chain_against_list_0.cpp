// The records of the primary chain against list 0: a kind-79 entry goes to its contact routine, and a kind-102 entry
// for which resident_80022F04 answers nonzero goes either to resident_8001E860 or to resident_8001DC9C; an answer
// without bit 0x80 ends the chain record's walk of the list.
#include "game/contact.h"
#include "game/progress.h"
#include "game/services.h"
#include "overlays/stage-m/chain-passes/chain_passes.h"

namespace stage_m::chain_passes {
namespace {

/// In this area an entry's own byte, not its flags, says whether chain records go to resident_8001E860.
constexpr int byte_rule_area = 14;
constexpr int flag_bit_3 = 0x08;  // in an entry's flags, outside that area: set sends it there
constexpr int value_1 = 1;

struct ListZeroEntry : Actor {
    FIELD(u8, byte_BF, 0xBF)  // in the byte rule's area: nonzero sends the record to resident_8001E860
};

Answer pair_chain_with_list_zero() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ListZeroEntry> entry_record{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Int kind{v1};

    ROUTINE(0x8010AE50, 9) {
        frame.open();
        v0 = lists_0->wide_count_a();  // the count with the byte after it
        if (v0 == 0) goto finish;
        BLOCK(0x8010AE74, 5);
        chain = primary_object_ptr;
        s3 = scratchpad;
        if (chain == 0) goto finish;
        do {
            BLOCK(0x8010AE88, 5);
            if ((chain->flags() & ActorFlag::active) == 0) goto next_chain;
            BLOCK(0x8010AE9C, 4);
            if (chain->byte_2B() != 0) goto next_chain;
            BLOCK(0x8010AEAC, 8);
            if (!begin_list_a(entry, lists_0)) goto next_chain;
            do {
                BLOCK(0x8010AECC, 9);
                if (!take_active(entry, entry_record)) goto next_entry;
                BLOCK(0x8010AEF0, 4);
                kind = entry_record->kind();
                RUN(0x8010AF00, 0x8010AF24,
                    section::pass_split_tree_of_three_keys(kind, ListZeroKind::kind_85, ListZeroKind::kind_79,
                                                           ListZeroKind::kind_102));
                SELECT(kind)
                WHEN(ListZeroKind::kind_79) {
                    BLOCK(0x8010AF2C, 4);
                    CALL(chain_record_against_kind_79_entry(chain, entry_record), 0x8010AF3C, 2);
                }
                WHEN(ListZeroKind::kind_102) {
                    BLOCK(0x8010AF44, 3);
                    CALL(resident_80022F04(chain, entry_record), 0x8010AF50, 2);
                    if (v0 == 0) goto next_entry;
                    BLOCK(0x8010AF58, 5);
                    if (area_number != byte_rule_area) goto by_flag;
                    BLOCK(0x8010AF6C, 4);
                    if (entry_record->byte_BF() == 0) goto byte_BF_clear;
                    BLOCK(0x8010AF7C, 2);
                    goto call_8001E860;
                by_flag:
                    BLOCK(0x8010AF84, 5);
                    if ((entry_record->flags() & flag_bit_3) == 0) goto call_8001DC9C;
                call_8001E860:
                    BLOCK(0x8010AF98, 4);
                    CALL(resident_8001E860(chain, entry_record, 0, 0), 0x8010AFA8, 2);
                    v0 = v0 & ReactionAnswer::goes_on;
                    goto answered;
                byte_BF_clear:
                    BLOCK(0x8010AFB0, 1);
                call_8001DC9C:
                    JOIN(0x8010AFB4, 3);
                    CALL(resident_8001DC9C(chain, entry_record, 0, value_1), 0x8010AFC0, 1);
                    v0 = v0 & ReactionAnswer::goes_on;
                answered:
                    JOIN(0x8010AFC4, 2);
                    if (v0 != 0) goto walk_goes_on;
                    BLOCK(0x8010AFCC, 1);
                    end_walk();
                walk_goes_on:
                    JOIN(0x8010AFD0, 1);
                }
            next_entry:
                JOIN(0x8010AFD4, 4);
            } while (object_pass_cursor != 0);
        next_chain:
            BLOCK(0x8010AFE4, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010AFF4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::chain_passes

BODY(stage_m, func_8010AE50, stage_m::chain_passes::pair_chain_with_list_zero());
