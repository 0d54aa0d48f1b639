// The records of the primary chain against the first list: a kind-75 object is handed on at once, a kind-101 one that
// is touched takes the first or the second reaction, and a reaction whose answer lacks bit 0x80 ends the chain
// record's inner pass.
#include "game/progress.h"
#include "game/services.h"
#include "overlays/stage-j/chain-passes/chain_passes.h"

namespace stage_j::chain_passes {
namespace {

/// In this area the object's byte +0xBF, not bit 3 of its byte +0, selects the first reaction.
constexpr int area_14 = 14;
constexpr int first_reaction_flag = 0x08;  // bit 3 of an object's byte +0, outside that area
constexpr int second_reaction_argument = 1;
constexpr int hand_on_argument = 0;  // what resident_800216B4 is given in a2

struct FirstListRecord : Actor {
    FIELD(u8, takes_first_reaction, 0xBF)  // in area 14
};

Answer chain_against_first_list() {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Ref<FirstListRecord> object{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Int kind{v1};

    STORES(0x8010A240, 0x8010A244, 0x8010A248, 0x8010A24C, 0x8010A254, 0x8010A2A0, 0x8010A2BC, 0x8010A394);
    ROUTINE(0x8010A234, 9) {
        v0 = lists_0->wide_count_a();  // the count with the byte after it
        frame.open();
        if (v0 == 0) goto finish;
        BLOCK(0x8010A258, 5);
        chain = primary_object_ptr;
        s3 = scratchpad;
        if (chain == 0) goto finish;
        do {
            BLOCK(0x8010A26C, 5);
            if ((chain->flags() & ActorFlag::active) == 0) goto next_chain_record;
            BLOCK(0x8010A280, 4);
            if (chain->byte_2B() != 0) goto next_chain_record;
            BLOCK(0x8010A290, 8);
            if (!begin_list_a(entry, lists_0)) goto next_chain_record;
            do {
                BLOCK(0x8010A2B0, 9);
                if (!take_active(entry, object)) goto next_object;
                BLOCK(0x8010A2D4, 4);
                kind = object->kind();
                if (kind == FirstListKind::kind_75) goto kind_75;
                BLOCK(0x8010A2E4, 2);
                if (kind == FirstListKind::kind_101) goto kind_101;
                BLOCK(0x8010A2EC, 2);
                goto next_object;
            kind_75:
                BLOCK(0x8010A2F4, 4);
                CALL(resident_800216B4(chain, object, hand_on_argument), 0x8010A304, 2);
                goto next_object;
            kind_101:
                BLOCK(0x8010A30C, 3);
                CALL(resident_80022F04(chain, object), 0x8010A318, 2);
                if (v0 == 0) goto next_object;
                BLOCK(0x8010A320, 5);
                if (area_number != area_14) goto by_flag;
                BLOCK(0x8010A334, 4);
                if (object->takes_first_reaction() == 0) goto second_reaction_in_area;
                BLOCK(0x8010A344, 2);
                goto first_reaction;
            by_flag:
                BLOCK(0x8010A34C, 5);
                if ((object->flags() & first_reaction_flag) == 0) goto second_reaction;
            first_reaction:
                BLOCK(0x8010A360, 4);
                CALL(resident_8001E860(chain, object, 0, 0), 0x8010A370, 2);
                v0 = v0 & ReactionAnswer::goes_on;
                goto reaction_answered;
            second_reaction_in_area:
                BLOCK(0x8010A378, 1);
            second_reaction:
                JOIN(0x8010A37C, 3);
                CALL(resident_8001DC9C(chain, object, 0, second_reaction_argument), 0x8010A388, 1);
                v0 = v0 & ReactionAnswer::goes_on;
            reaction_answered:
                JOIN(0x8010A38C, 2);
                if (v0 != 0) goto pass_goes_on;
                BLOCK(0x8010A394, 1);
                end_walk();
            pass_goes_on:
                JOIN(0x8010A398, 1);
            next_object:
                JOIN(0x8010A39C, 4);
            } while (object_pass_cursor != 0);
        next_chain_record:
            BLOCK(0x8010A3AC, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010A3BC, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::chain_passes

BODY(stage_j, func_8010A234, stage_j::chain_passes::chain_against_first_list());
