// The records of the primary chain against the first list: a type-88 record that a chain record hits is marked, and a
// type-64 or type-103 one that it hits goes to resident_8001DC9C or resident_8001E860; an answer without bit 0x80
// ends that chain record's walk of the list.
#include "overlays/stage-o/contact-passes/contact_passes.h"

namespace stage_o::contact_passes {
namespace {

/// In this area a type-103 record's byte +0xBF, not its flags, says whether resident_8001E860 is selected.
constexpr int byte_BF_area = 14;
constexpr s32 a2_for_8002192C = 1;
constexpr s32 type_64_argument = 0, type_103_argument = 1;  // what resident_8001DC9C is given in a3

/// A chain record takes part while it is active and its flag byte +0x2B is 0.
Answer chain_against_first_list() {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Ref<ListedRecord> listed{s0};
    constexpr Int type{v1}, below_89{v0}, answer{v0};

    ROUTINE(0x8010B174, 9) {
        v0 = lists_0->wide_count_a();  // the count with the byte after it
        frame.open();
        if (s16(v0) == 0) goto finish;
        BLOCK(0x8010B198, 5);
        chain = primary_object_ptr, s3 = scratchpad;
        if (!chain) goto finish;
        do {
            BLOCK(0x8010B1AC, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_chain;
            BLOCK(0x8010B1C0, 4);
            if (chain->flag_byte() != 0) goto next_chain;
            BLOCK(0x8010B1D0, 8);
            if (!begin_list_a(entry, lists_0)) goto next_chain;
            do {
                BLOCK(0x8010B1F0, 9);
                if (!take_active(entry, listed)) goto next;
                BLOCK(0x8010B214, 4);
                type = listed->type_02();
                below_89 = s32(type) < FirstListType::type_88 + 1;
                if (type == FirstListType::type_88) goto type_88_contact;
                BLOCK(0x8010B224, 2);
                if (below_89 == 0) goto above_88;
                BLOCK(0x8010B22C, 2);
                if (type == FirstListType::type_64) goto type_64_contact;
                BLOCK(0x8010B234, 2);
                goto next;
            above_88:
                BLOCK(0x8010B23C, 3);
                if (type == FirstListType::type_103) goto type_103_reaction;
                BLOCK(0x8010B248, 2);
                goto next;
            type_64_contact:
                BLOCK(0x8010B250, 3);
                CALL(resident_80022F04(chain, listed), 0x8010B25C, 2);
                if (answer == 0) goto next;
                BLOCK(0x8010B264, 5);
                a0 = chain, a1 = listed, a2 = 0, a3 = type_64_argument;
                goto react;
            type_88_contact:
                BLOCK(0x8010B278, 4);
                CALL(resident_8002192C(chain, listed, a2_for_8002192C), 0x8010B288, 2);
                if (answer == 0) goto next;
                BLOCK(0x8010B290, 3);
                listed->hit_mark_5E() = 1;
                goto next;
            type_103_reaction:
                BLOCK(0x8010B29C, 3);
                CALL(resident_80022F04(chain, listed), 0x8010B2A8, 2);
                if (answer == 0) goto next;
                BLOCK(0x8010B2B0, 5);
                if (area_number != byte_BF_area) goto by_flag;
                BLOCK(0x8010B2C4, 4);
                if (listed->byte_BF() == 0) goto react_in_area;
                BLOCK(0x8010B2D4, 2);
                goto selected;
            by_flag:
                BLOCK(0x8010B2DC, 5);
                if (!(listed->flags() & ListedRecord::select_bit)) goto react_for_type_103;
            selected:
                BLOCK(0x8010B2F0, 4);
                CALL(resident_8001E860(chain, listed, 0, 0), 0x8010B300, 2);
                goto answered;
            react_in_area:
                BLOCK(0x8010B308, 1);
            react_for_type_103:
                JOIN(0x8010B30C, 2);
                a0 = chain, a1 = listed, a2 = 0, a3 = type_103_argument;
            react:
                JOIN(0x8010B314, 2);
                CALL(resident_8001DC9C(chain, listed, 0, a3), 0x8010B31C, 1);
            answered:
                JOIN(0x8010B320, 2);
                if (answer & ReactionAnswer::goes_on) goto walk_goes_on;
                BLOCK(0x8010B328, 1);
                end_walk();
            walk_goes_on:
                JOIN(0x8010B32C, 1);
            next:
                JOIN(0x8010B330, 4);
            } while (object_pass_cursor != 0);
        next_chain:
            BLOCK(0x8010B340, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010B350, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_passes

BODY(stage_o, func_8010B174, stage_o::contact_passes::chain_against_first_list());
