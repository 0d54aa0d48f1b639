// The pass pairs each chain record that takes part with the records of object list 1. Two of the handlers, the
// marking handler and the sub-type-gated handler, also stand as single-pair routines of their own.
#include "game/chain_record.h"
#include "overlays/stage-a/contact-passes/chain_records.h"

namespace {

using namespace stage_a_passes;

// Walks the chain records and, for each one that takes part, sends the active records of list 1 to
// a handler picked from handler_table by their type. Handlers hand the pair to contact routines;
// the marking handler also writes the contact into the list record and ends the walk. Its stores
// are shared with a routine that handles a single pair, so both callers must hold the chain record
// in s1 and the list record in s0.
constexpr Table<u32> handler_table{0x801092B8};
// The table covers types 3 to 103, as indices 0 to 100.
constexpr int first_type = 3, type_count = 101;
/// The marking handler's list record: its direction byte +0x46 takes the contact angle shifted right by 4.
struct MarkedListRecord : Actor {
    FIELD(u8, direction_byte_46, 0x46)
    FIELD(u32, word_C0, 0xC0)  // handed on to the resident contact routines
};

constexpr int mark_value = 0x01, mark_value_with_5E = 0x81;  // into the list record's byte +0x2B
constexpr int last_gated_sub_type = 5;                       // from 1 on

constexpr Routine contact_with_placement{0x8010A670}, cylinder_contact_at_fixed_z{0x8010C22C},
    widened_contact_with_placement{0x8010DAF0};

constexpr Ref<ChainRecord> chain_record{s1};
constexpr Ref<Actor> list_record{s0};
constexpr Ref<MarkedListRecord> marked{list_record};
constexpr Int contact_test{v0}, sub_type{v1};

/// The marking handler's stores: the contact recorded on the list record, and the chain record's walk ended.
Answer mark_list_record() {
    // Runs at 0x8010EEA0 in the pass and at 0x8010F434 in the single-pair routine, hence the
    // relative addresses.
    SECTION(0) {
        // The answer is not looked at: once contact is found, the walk ends whatever this call
        // returns.
        CALL(resident_8001E860(chain_record, marked, marked->word_C0(), resident_8001E860_a3), 0x00, 10);
        marked->contact_mark() = mark_value;
        // An angle of 0x400 is stored as 0x40.
        marked->direction_byte_46() = to_byte_angle(contact_angle);
        // The plain mark is stored first and then replaced by 0x81 if the chain record's +0x5E is
        // nonzero.
        if (chain_record->byte_5E()) {
            BLOCK(0x28, 1);
            marked->contact_mark() = mark_value_with_5E;
        }
        JOIN(0x2C, 2);
        end_walk();
        return done();
    }
}

Answer pair_chain_with_list_1() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Entry entry{s2};
    constexpr Int index{v1};

    STORES(0x8010EDA4, 0x8010EDA8, 0x8010EDAC, 0x8010EDB0, 0x8010EDB4, 0x8010EDBC, 0x8010EE10, 0x8010EE2C, 0x8010EEAC,
           0x8010EEB4, 0x8010EEC8, 0x8010EED0);
    ROUTINE(0x8010ED98, 10) {
        v0 = lists_1->wide_count_a();
        frame.open();
        if (v0 == 0) goto finish;
        BLOCK(0x8010EDC0, 5);
        chain_record = primary_object_ptr, s3 = scratchpad;
        // The loop below tests the chain pointer at its end, so an empty chain has to be turned
        // away here.
        if (!chain_record) goto finish;
        BLOCK(0x8010EDD4, 2);
        s4 = handler_table;
        do {
            JOIN(0x8010EDDC, 5);
            RUN(0x8010EDF0, 0x8010EE00, begin_chain_record_walk(chain_record, entry, lists_1));
            if (!passed()) goto next_chain_record;
            do {
                BLOCK(0x8010EE20, 9);
                if (!take_active(entry, list_record)) goto loop_tail;
                BLOCK(0x8010EE44, 6);
                // The unsigned compare catches both ends: type 2 gives -1, which becomes
                // 0xFFFFFFFF and is skipped, and type 104 gives 101 and is skipped too.
                if (u32(index = list_record->type_02() - first_type) >= type_count) goto next_object;
                BLOCK(0x8010EE5C, 6);
                // The table's words are matched with the CASE addresses, so the two have to agree.
                JUMP_OUT(handler_table[index])
                CASE(0x8010EE74, 4) {
                    CALL(resident_8002313C(chain_record, marked, marked->word_C0()), 0x8010EE84, 2);
                    if (!contact_test) goto next_object;
                    BLOCK(0x8010EE8C, 5);
                    RUN(0x8010EEA0, 0x8010EECC, mark_list_record());
                    goto loop_tail;
                }
                CASE(0x8010EED4, 3) CALL(resident_80023618(chain_record, list_record), 0x8010EEE0, 2);
                CASE(0x8010EEE8, 3) CALL(cylinder_contact_at_fixed_z(chain_record, list_record), 0x8010EEF4, 2);
                CASE(0x8010EEFC, 5) {
                    // Sub-types 1 to 5 go on to the shared call; 0 and anything from 6 up leave
                    // the pair without a reaction.
                    IF ((sub_type = list_record->sub_type_03()) <= last_gated_sub_type,
                        AND(0x8010EF10, 2, sub_type != 0)) {
                        BLOCK(0x8010EF18, 2);
                        goto call_800216B4;
                    }
                }
                CASE(0x8010EF20, 3) CALL(contact_with_placement(chain_record, list_record), 0x8010EF2C, 2);
                CASE(0x8010EF34, 2) {
                // Entered from the case above as well as from the gated one, so a change to this
                // call affects both sets of types.
                call_800216B4:
                    JOIN(0x8010EF3C, 2);
                    CALL(resident_800216B4(chain_record, list_record, 0), 0x8010EF44, 2);
                }
                CASE(0x8010EF4C, 3) {
                    CALL(widened_contact_with_placement(chain_record, list_record), 0x8010EF58);
                // Inactive records and marked pairs come here directly, so the call before it
                // carries no count of its own.
                loop_tail:
                    BLOCK(0x8010EF58, 1);
                }
                END_JUMP
            next_object:
                JOIN(0x8010EF5C, 4);
                v0 = scratchpad;  // the base that the count's read goes through, which the exit keeps
            } while (object_pass_cursor != 0);
        next_chain_record:
            BLOCK(0x8010EF6C, 4);
        } while ((chain_record = chain_record->next()));
    finish:
        BLOCK(0x8010EF7C, 8);
        return frame.ret();
    }
}

// The marking handler for one pair given in a0 and a1: the contact test decides whether the shared
// stores run, and without contact neither the record nor the walk is touched.
Answer single_pair_marking_handler() {
    constexpr Frame frame{32, 16, s1, s0, ra};

    STORES(0x8010F400, 0x8010F404, 0x8010F40C, 0x8010F440, 0x8010F448, 0x8010F45C, 0x8010F464);
    ROUTINE(0x8010F3FC, 8) {
        frame.open();
        chain_record = a0, list_record = a1;
        CALL(resident_8002313C(chain_record, marked, marked->word_C0()), 0x8010F41C, 2);
        if (contact_test) {
            BLOCK(0x8010F424, 4);
            RUN(0x8010F434, 0x8010F460, mark_list_record());
        }
        JOIN(0x8010F468, 5);
        return frame.ret();
    }
}

Answer single_pair_sub_type_gated_handler() {
    constexpr Frame frame{24, 16, ra};
    // The records stay in their argument registers, since no call comes before their use.
    constexpr Ref<Actor> list_record{a1};

    STORES(0x8010F7C4);
    ROUTINE(0x8010F7C0, 7) {
        frame.open();
        IF ((sub_type = list_record->sub_type_03()) <= last_gated_sub_type, AND(0x8010F7DC, 2, sub_type != 0)) {
            BLOCK(0x8010F7E4, 2);
            CALL(resident_800216B4(a0, list_record, 0), 0x8010F7EC);
        }
        BLOCK(0x8010F7EC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010ED98, pair_chain_with_list_1());
BODY(stage_a, func_8010F3FC, single_pair_marking_handler());
BODY(stage_a, func_8010F7C0, single_pair_sub_type_gated_handler());
