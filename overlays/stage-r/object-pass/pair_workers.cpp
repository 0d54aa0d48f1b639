// The workers of the object list pass that let two records meet: one listed record and an actor, with a side test
// by angle; descriptor 1's list with descriptor 2's; and the primary chain with descriptor 2's list.
#include "game/contact.h"
#include "game/maths.h"
#include "game/object_pass_walks.h"
#include "game/progress.h"
#include "game/side_turn.h"

namespace stage_r::object_pass {
namespace {

using namespace pass_walks;
using namespace side_turn;

// ---- one record and an actor ----

/// The record's contact mark: 1 once the resident test passes, 2 once the reach test also holds.
enum ContactMark : u8 { resident_test_holds = 1, reach_test_holds = 2 };

/// Added to the two reaches before they are held against the distance.
constexpr s32 added_to_reaches = 80;

/// a0: the actor, a1: the listed record. Marks the record when resident_8002300C answers nonzero, writes the side
/// heading and side code for a record that lies a quarter turn to either side of the actor's angle at +0x140, and
/// marks it again when the two are within reach.
Answer test_contact_and_side() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<MainActor> actor{s1};  // the actor: MainActor's fields reach its offsets
    constexpr Ref<Actor> record{s2};
    constexpr Int result{v0}, minus_centre{s0};

    ROUTINE(0x801090C4, 11) {
        frame.open();
        actor = a0;
        result = actor->half_17E() & MainStatus::bits_8200;
        record = a1;
        if (result != 0) goto finish;
        BLOCK(0x801090F0, 3);
        CALL(resident_8002300C(actor, record, record->reach() << 2), 0x801090FC, 2);  // four reaches
        {
            const bool answered_zero = result == 0;
            result = resident_test_holds;
            if (answered_zero) goto finish;
        }
        BLOCK(0x80109104, 6);
        record->contact_mark() = result;
        if (object_gate_byte != 0) goto reach_test;
        BLOCK(0x8010911C, 14);
        CALL(measure_direction_to(actor, record, minus_centre), 0x80109154, 7);
        RUN(0x80109170, 0x801091DC, record_side(actor, minus_centre));
    reach_test:
        JOIN(0x801091F8, 9);
        {
            const s32 actor_reach = actor->reach();
            const s32 reach = actor_reach + record->reach() + added_to_reaches;
            result = reach_test_holds;
            if (reach < s32(u16(contact_distance))) goto finish;
        }
        BLOCK(0x8010921C, 1);
        record->contact_mark() = result;
    finish:
        JOIN(0x80109220, 6);
        return frame.ret();
    }
}

// ---- the lists and the chain ----

/// Kinds of descriptor 2's records that the workers hand on: 12 and 31 meet descriptor 1's records, 12 and 18 the
/// primary chain's.
struct PairedKind {
    enum : s32 { kind_12 = 12, kind_31 = 31, kind_18 = 18 };
};

/// Values of an outer record's flag byte that keep it out of the pairing with descriptor 2's list.
constexpr u8 passed_over = PairedFlags::passed_over, bit_3 = PairedFlags::skipped_bit;

/// Every record of descriptor 1's list, active or not, unless passed over or with bit 3 set, meets the active records
/// of kinds 12 and 31 of descriptor 2's list.
Answer descriptor_1_meets_descriptor_2() {
    constexpr Frame frame{48, 16, s3, ra, s6, s5, s4, s2, s1, s0};
    constexpr Ref<Actor> outer{s1};
    constexpr Entry outer_entry{s3};
    constexpr Int outer_count{a0}, gate{v0}, flags{v1}, kind{v1}, paired_12{s6}, paired_31{s5};

    ROUTINE(0x8010945C, 18) {
        frame.open();
        outer_entry = lists_0->list_a();
        outer_count = lists_0->count_a();
        gate = lists_1->wide_count_a();   // descriptor 2's count with the byte after it
        outer_pass_cursor = outer_count;  // also when the pass goes no further
        if (gate == 0) goto finish;
        BLOCK(0x801094A4, 3);
        s4 = scratchpad;
        if (u8(outer_count) == 0) goto finish;
        BLOCK(0x801094B0, 3);
        s2 = scratchpad, paired_12 = PairedKind::kind_12, paired_31 = PairedKind::kind_31;
        do {
            JOIN(0x801094BC, 9);
            outer = outer_entry->actor();
            outer_pass_cursor = outer_pass_cursor - 1;
            ++outer_entry;
            if ((flags = outer->flags()) == passed_over) goto next_outer;
            BLOCK(0x801094E0, 3);
            if (flags & bit_3) goto next_outer;
            BLOCK(0x801094EC, 8);
            if (!begin_walk(entry, lists_1)) goto next_outer;
            do {
                BLOCK(0x8010950C, 9);
                if (!take_active(entry, listed)) goto next_inner;
                BLOCK(0x80109530, 4);
                if ((kind = listed->kind()) == paired_12) goto meet;
                BLOCK(0x80109540, 2);
                if (kind != paired_31) goto next_inner;
            meet:
                BLOCK(0x80109548, 2);
                CALL(resident_8002421C(outer, listed), 0x80109550, 1);
            next_inner:
                JOIN(0x80109554, 4);
            } while (object_pass_cursor != 0);
        next_outer:
            BLOCK(0x80109564, 1);
            JOIN(0x80109568, 4);
        } while (outer_pass_cursor != 0);

    finish:
        BLOCK(0x80109578, 10);
        ra = Local<s32>{44};
        // The flow controller enters here, at a fixed address, with its own ra and frame.
        ENTRY(0x8010957C, 9);
        s6 = Local<s32>{40};
        s5 = Local<s32>{36};
        s4 = Local<s32>{32};
        s3 = Local<s32>{28};
        s2 = Local<s32>{24};
        s1 = Local<s32>{20};
        s0 = Local<s32>{16};
        sp += 48;
        return ret();
    }
}

/// Every active, unmarked record of the primary chain meets the active records of descriptor 2's list: those of kind
/// 12 through one resident routine, those of kind 18 through another.
Answer chain_meets_descriptor_2() {
    constexpr Frame frame{32, 16, ra, s2, s1, s0};
    constexpr Ref<Actor> chain{s0};
    constexpr Entry listed_entry{s1};
    constexpr Int gate{v0}, kind{v1};

    ROUTINE(0x801095A0, 8) {
        gate = lists_1->wide_count_a();
        frame.open();
        if (gate == 0) goto finish;
        BLOCK(0x801095C0, 5);
        chain = primary_object_ptr;
        s2 = scratchpad;
        if (!chain) goto finish;
        do {
            BLOCK(0x801095D4, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_record;
            BLOCK(0x801095E8, 4);
            if (chain->contact_mark() != 0) goto next_record;
            BLOCK(0x801095F8, 8);
            if (!begin_walk(listed_entry, lists_1)) goto next_record;
            do {
                BLOCK(0x80109618, 9);
                if (!take_active(listed_entry, listed)) goto next_listed;
                BLOCK(0x8010963C, 4);
                kind = listed->kind();
                PASS(0x8010964C, 2, kind != PairedKind::kind_12);
                PASS(0x80109654, 2, kind != PairedKind::kind_12 && kind != PairedKind::kind_18);
                SELECT(kind)
                WHEN(PairedKind::kind_12) {
                    BLOCK(0x8010965C, 2);
                    CALL(resident_80023618(chain, listed), 0x80109664, 2);
                }
                WHEN(PairedKind::kind_18) {
                    BLOCK(0x8010966C, 3);
                    CALL(resident_800216B4(chain, listed, 0), 0x80109678, 1);
                }
            next_listed:
                JOIN(0x8010967C, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x8010968C, 4);
        } while ((chain = chain->next()));
    finish:
        BLOCK(0x8010969C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::object_pass

BODY(stage_r, func_801090C4, stage_r::object_pass::test_contact_and_side());

BODY(stage_r, func_8010945C, stage_r::object_pass::descriptor_1_meets_descriptor_2());
BODY(stage_s, func_8010959C, stage_r::object_pass::descriptor_1_meets_descriptor_2());
BODY(stage_u, func_801094F8, stage_r::object_pass::descriptor_1_meets_descriptor_2());

BODY(stage_r, func_801095A0, stage_r::object_pass::chain_meets_descriptor_2());
BODY(stage_s, func_8010978C, stage_r::object_pass::chain_meets_descriptor_2());
