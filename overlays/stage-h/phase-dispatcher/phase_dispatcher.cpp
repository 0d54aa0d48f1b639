// Stage H's phase dispatcher. The main actor's phase chooses, through a table of the stage's data, whether it runs
// the list-1 pass, the full pass (list 0, then the list-1 pass) or neither; then the three pair passes always run, and
// last the end check: while object_gate_byte and the progress byte 0x800BF80D are 0, a pending code of the main actor's
// is consumed, and code 0x700 sets its state bytes to phase 3. The contact reaction of list 0's kind-211 records is
// also a routine of its own, on any two records.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/maths.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/lists.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/routines.h"

namespace stage_h::phase_dispatcher {
namespace {

/// For each phase below 8, where the dispatch goes on: list 1's pass, the full pass, or the pair passes alone. A
/// word of the table that is none of them leaves to the host.
constexpr Table<u32> phase_case_table{0x80108FA0};
constexpr u32 phase_table_words = 8;
constexpr u32 table_page = 0x80110000;  // the dispatcher forms the table's address from it

/// A kind-211 record for which the contact test answers non-zero sets the actor's heading byte from its +0x140,
/// turned by half a turn where bit 0 of the record's +0x46 is set, and calls resident_80022D08. The contact test runs
/// in the caller's block; RUN(back, back + 0x2C, ...), where back is the test's return address. Fails when the test
/// answers 0.
inline Answer react_to_kind_211_record(Ptr<MainActor> actor, Ptr<ListedRecord> record) {
    constexpr Int heading{v0};

    SECTION(0) {
        CALL(resident_80022F04(actor, record), 0x00, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x08, 5);
        heading = u16(actor->angle_140());
        if (!(record->flag_bits() & ListedRecord::half_turn_bit)) goto no_half_turn;
        BLOCK(0x1C, 3);
        heading = u32(heading + half_turn) >> 4;
        goto store_heading_byte;
    no_half_turn:
        BLOCK(0x28, 1);
        heading = u32(heading) >> 4;
    store_heading_byte:
        JOIN(0x2C, 8);
        actor->heading_byte() = heading;
        return leave_to_callee(resident_80022D08(actor, record, 1, 0), 0x4C);
    }
}

// ---- the main actor against list 1 ----

/// The start of the main actor's pass over list 1. The test of `record_158` runs in the caller's block; RUN(start,
/// start + 0x20, ...), where start is the block that copies the count. Passes when the list has entries.
inline Answer begin_list_one_pass(Ptr<MainActor> actor) {
    constexpr Entry entry{s0};

    SECTION(0) {
        {
            const bool names_record = word(actor->record_158()) >= first_record_address;
            v0 = scratchpad;
            if (names_record) return done(false);
        }
        BLOCK(0x00, 8);
        if (!begin_list_a(entry, lists_1)) return done(false);
        BLOCK(0x20, 1);
        s2 = scratchpad;
        return done(true);
    }
}

/// One entry of that pass: an active record of kind 18, 7 or 23 goes, with the main actor, to the handler of its kind.
/// Passes while entries are left. RUN(head, head + 0xB8, ...), where head is the loop's first block.
inline Answer list_one_pass_entry(Ptr<MainActor> actor) {
    constexpr Entry entry{s0};
    constexpr Ref<ListedRecord> record{a1};
    constexpr Int kind{v1}, sub_kind{v1};

    SECTION(0) {
        JOIN(0x00, 9);
        if (!take_active(entry, record)) goto skipped;
        BLOCK(0x24, 4);
        kind = record->kind();
        RUN(0x34, 0x58,
            section::choose_tree<section::tree_of_three>(kind, ListOneKind::kind_18, ListOneKind::kind_18 + 1,
                                                         ListOneKind::kind_7, ListOneKind::kind_23));
        SELECT(verdict())
        WHEN(ListOneKind::kind_18) {
            BLOCK(0x60, 2);
            CALL(resident_8002311C(actor, record), 0x68, 2);
        }
        WHEN(ListOneKind::kind_7) {
            BLOCK(0x70, 3);
            CALL(swing_point_contact(actor, record, record->reference_record()), 0x7C, 2);
        }
        WHEN(ListOneKind::kind_23) {
            BLOCK(0x84, 4);
            sub_kind = record->sub_kind();
            a2 = record->reference_record();
            if (sub_kind != ListedObject::reference_contact) goto call_8001F650;
            BLOCK(0x94, 3);
            CALL(range_and_angle_contact_at_placement(actor, record, a2), 0xA0, 2);
        }
        v1 = scratchpad;  // every way here is a jump that sets it in its delay slot
        goto next;
    call_8001F650:
        BLOCK(0xA8, 3);
        CALL(resident_8001F650(actor, record, a2), 0xB4);
    skipped:
        BLOCK(0xB4, 1);
        v1 = scratchpad;
    next:
        JOIN(0xB8, 4);
        return done(object_pass_cursor != 0);
    }
}

// ---- the dispatcher ----

Answer dispatch_phase() {
    constexpr Frame frame{40, 16, s0, s1, ra, s3, s2};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry list_zero_entry{s2};
    constexpr Ref<ListedRecord> record{s0};
    constexpr Int phase{v1}, kind{v1}, pending{v0}, code{v1};

    STORES(0x8010A7AC, 0x8010A7B4, 0x8010A7C0, 0x8010A7C4, 0x8010A7CC, 0x8010A824, 0x8010A844, 0x8010A924, 0x8010A944,
           0x8010A9B4, 0x8010AA18, 0x8010AA38, 0x8010AB4C, 0x8010AB54, 0x8010AB5C, 0x8010AB64, 0x8010AB6C, 0x8010AB70,
           0x8010AB74);
    ROUTINE(0x8010A7A8, 10) {
        frame.open();
        s0 = main_actor_page;  // the phase is read through it
        actor = main_actor;
        CALL(resident_8002288C(actor), 0x8010A7D0, 5);
        phase = actor->phase_00();
        v0 = table_page;  // in the delay slot
        if (u32(phase) >= phase_table_words) goto full_pass;
        BLOCK(0x8010A7E4, 7);
        v0 = phase_case_table.address;
        v1 = (phase << 2) + v0;
        JUMP(at<u32>(v1), v0)
        CASE(0x8010A800, 5) {
            RUN(0x8010A814, 0x8010A834, begin_list_one_pass(actor));
            if (!passed()) goto pair_passes;
            for (;;) {
                RUN(0x8010A838, 0x8010A8F0, list_one_pass_entry(actor));
                if (!passed()) goto pair_passes;
                BLOCK(0x8010A900, 2);
            }
        }
        ALSO(0x8010A908);
        ALSO(0x8010AAF4);
        END_JUMP

    full_pass:
        BLOCK(0x8010A908, 2);
        CALL(resident_80022760(actor), 0x8010A910, 9);
        if (!begin_list_a(list_zero_entry, lists_0)) goto list_one_again;
        BLOCK(0x8010A934, 1);
        s3 = scratchpad;
        do {
            JOIN(0x8010A938, 9);
            if (!take_active(list_zero_entry, record)) goto skipped;
            BLOCK(0x8010A95C, 4);
            if ((kind = record->kind()) == ListZeroKind::kind_106) goto kind_106;
            BLOCK(0x8010A96C, 2);
            if (kind != ListZeroKind::kind_211) goto skipped;
            BLOCK(0x8010A974, 3);
            RUN(0x8010A980, 0x8010A9AC, react_to_kind_211_record(actor, record));
            if (!passed()) goto skipped;
            BLOCK(0x8010A9CC, 2);
            v1 = scratchpad;
            goto next;
        kind_106:
            BLOCK(0x8010A9D4, 3);
            CALL(react_to_object_record(actor, record), 0x8010A9E0);
        skipped:
            BLOCK(0x8010A9E0, 1);
            v1 = scratchpad;
        next:
            JOIN(0x8010A9E4, 4);
        } while (object_pass_cursor != 0);

    list_one_again:
        BLOCK(0x8010A9F4, 5);
        RUN(0x8010AA08, 0x8010AA28, begin_list_one_pass(actor));
        if (passed()) {
            do {
                RUN(0x8010AA2C, 0x8010AAE4, list_one_pass_entry(actor));
            } while (passed());
        }

    pair_passes:
        BLOCK(0x8010AAF4, 2);
        CALL(pair_chain_with_list_zero(), 0x8010AAFC, 2);
        CALL(pair_chain_with_list_one(), 0x8010AB04, 2);
        CALL(pair_list_zero_with_list_one(), 0x8010AB0C, 5);

        if (object_gate_byte != 0) goto finish;
        BLOCK(0x8010AB20, 5);
        a0 = progress_flags;
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x8010AB34, 6);
        pending = actor->pending_code();
        code = pending & pending_code_bits;
        {
            const bool none = !(pending & code_pending_bit);
            v0 = phase_3_code;
            if (none) goto finish;
        }
        BLOCK(0x8010AB4C, 3);
        actor->pending_code() = 0;
        progress_800BF81E = 0;  // in the delay slot: whatever the code
        if (code != phase_3_code) goto finish;
        BLOCK(0x8010AB58, 8);
        actor->phase_00() = phase_3_phase;
        actor->main_state() = phase_3_main_state;
        actor->state() = phase_3_state;
        actor->sub_state() = 0;
        actor->state_byte_07() = 0;
    finish:
        JOIN(0x8010AB78, 7);
        return frame.ret();
    }
}

/// a0: record A, in the main actor's role; a1: record B, the other record.
Answer react_as_kind_211() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> record_a{s0};  // in the role of the main actor
    constexpr Ref<ListedRecord> record_b{s1};

    STORES(0x8010AEE8, 0x8010AEF0, 0x8010AEF4, 0x8010AF34);
    ROUTINE(0x8010AEE4, 7) {
        frame.open();
        record_a = a0;
        record_b = a1;
        RUN(0x8010AF00, 0x8010AF2C, react_to_kind_211_record(record_a, record_b));
        BLOCK(0x8010AF4C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::phase_dispatcher

BODY(stage_h, func_8010A7A8, stage_h::phase_dispatcher::dispatch_phase());
BODY(stage_h, func_8010AEE4, stage_h::phase_dispatcher::react_as_kind_211());
