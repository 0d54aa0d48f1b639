// Reactions of a record to its contact with another, reached through routine addresses in the overlay's data: one marks
// the other record on contact, one claims it as the target when the record faces the contact direction, and one walks
// the segments of a segmented object with the contact handler of each segment's type. The flow controller also enters
// the claim past its first tests, with the scratchpad's page in v0 and whatever frame its caller has.
#include "game/actor_set.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-g/passes.h"
#include "game/stage-g/segment_record.h"
#include "game/stage-g/target_claim.h"

namespace stage_g::contact_reactions {
namespace {

/// The segment-type table: for each segment type, the block of the walk below that runs its contact handler.
constexpr Table<u32> segment_type_table{0x801093AC};

/// The record's flag bits +0x17E: 0x200 ends the mark before its test, and either bit ends the claim.
constexpr u16 flag_bit_0x200 = 0x200, flag_bits_0x8200 = 0x8200;

/// What the other record becomes on contact, in its flag byte and its main state. v0 answers it whether or not the
/// two touched.
constexpr u8 marked = 2;
static_assert(marked == ActorFlag::flag_0x02 && marked == Life::state_2);

/// The value of the record's byte +0x00 that ends the segment walk before it starts.
constexpr u8 value_7 = 7;

/// Marks the other record when the resident test says that the two touch.
Answer mark_on_contact() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<MainActor> record{a0};
    constexpr Ref<Actor> other{s0};

    ROUTINE(0x8011281C, 7) {
        frame.open();
        other = a1;
        if ((v0 = u16(record->flag_bits()) & flag_bit_0x200) != 0) goto finish;
        BLOCK(0x80112838, 3);
        CALL(resident_80022F04(record, other), 0x80112844, 2);
        // The test's delay slot sets the answer on both ways.
        if (v0 == 0) {
            v0 = marked;
            goto finish;
        }
        BLOCK(0x8011284C, 2);
        v0 = marked;
        other->flags() = ActorFlag::flag_0x02;
        other->main_state() = Life::state_2;
    finish:
        JOIN(0x80112854, 4);
        return frame.ret();
    }
}

/// Claims the other record as the target when resident_8002300C answers nonzero, nothing is claimed yet,
/// object_gate_byte is 0, bit 1 of the other record's byte +0x00 is clear and the record faces the contact direction; a
/// record in state 31 claims only its parent.
Answer claim_when_facing() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> record{s0};
    constexpr Ref<Actor> other{s1};  // the other record
    constexpr Int angle{a0}, d{v1};

    ROUTINE(0x80112864, 8) {
        frame.open();
        other = a1;
        record = a0;
        CALL(resident_8002300C(record, other, other->reach()), 0x80112884, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011288C, 5);
        v0 = scratchpad;
        if (u16(record->flag_bits()) & flag_bits_0x8200) goto finish;
        BLOCK(0x801128A0, 6);
        v0 = at<u16>(contact_angle.address);
        angle = v0 & angle_mask;
        if (claim_word != 0) goto finish;
        BLOCK(0x801128B8, 5);
        v0 = scratchpad;
        ENTRY(0x801128BC, 4);
        if ((v0 = object_gate_byte) != 0) goto finish;
        BLOCK(0x801128CC, 5);
        v0 = ActorFlag::kept_out;
        if (other->flags() & ActorFlag::kept_out) goto finish;
        BLOCK(0x801128E0, 7);
        d = fine_angle_difference(angle, u16(record->heading()));
        if (d >= 0) goto compare;
        BLOCK(0x801128FC, 1);
        d = -d;
    compare:
        JOIN(0x80112900, 3);
        v0 = ActorSetState::state_31;
        if (d > ahead_window) goto finish;
        BLOCK(0x8011290C, 4);
        if (record->state() != ActorSetState::state_31) {
            v0 = ClaimWordCode::code_1200;
            goto claim;
        }
        BLOCK(0x8011291C, 4);
        v0 = ClaimWordCode::code_1200;
        if (u32(record->parent()) != word(other)) goto finish;
    claim:
        BLOCK(0x8011292C, 6);
        make_target_claim(ClaimWordCode::code_1200, other, claim_code_75);
        v0 = claim_code_75;
    finish:
        JOIN(0x80112944, 5);
        return frame.ret();
    }
}

/// Runs the contact handler of each segment's type, until one of the first four answers nonzero: that answer is the
/// walk's. Types without a handler are passed over, and the count is read again after every segment.
Answer walk_segments() {
    constexpr Frame frame{40, 16, s2, s1, ra, s4, s3, s0};
    constexpr Ref<MainActor> record{s2};
    constexpr Ref<SegmentedObject> object{s1};
    constexpr Int index{s0}, table{s4};
    constexpr Cursor<SegmentSlot> slot{s3};
    constexpr Ref<SegmentRecord> segment{a2};
    constexpr Var<u8> type{v1};

    ROUTINE(0x80112958, 12) {
        v0 = scratch_1F80027A;
        frame.open();
        record = a0;
        object = a1;
        if (v0 != 0) goto finish;
        BLOCK(0x80112988, 4);
        v0 = value_7;
        if (record->flags() == value_7) goto finish;
        BLOCK(0x80112998, 4);
        index = 0;
        if ((v0 = object->segment_count()) == 0) goto finish;
        BLOCK(0x801129A8, 3);
        table = segment_type_table.address, slot = object;
        do {
            JOIN(0x801129B4, 7);
            segment = slot->segment();
            if ((type = segment->segment_type()) >= segment_types) goto passed_over;
            BLOCK(0x801129D0, 5);
            JUMP_OUT(segment_type_table[type])
            CASE(0x801129E4, 3) {
                CALL(carry_along_x_with_state_switch(record, object, segment), 0x801129F0, 2);
                ++slot;
                if (v0 != 0) goto finish;
                BLOCK(0x801129F8, 2);
                goto next;
            }
            CASE(0x80112A00, 3) {
                CALL(carry_along_x(record, object, segment), 0x80112A0C, 2);
                ++slot;
                if (v0 != 0) goto finish;
                BLOCK(0x80112A14, 2);
                goto next;
            }
            CASE(0x80112A1C, 3) {
                CALL(carry_along_z(record, object, segment), 0x80112A28, 2);
                ++slot;
                if (v0 != 0) goto finish;
                BLOCK(0x80112A30, 2);
                goto next;
            }
            CASE(0x80112A38, 3) {
                CALL(ramp_along_x_or_block(record, object, segment), 0x80112A44, 2);
                ++slot;
                if (v0 != 0) goto finish;
                BLOCK(0x80112A4C, 2);
                goto next;
            }
            CASE(0x80112A54, 3) {
                CALL(ramp_along_z_or_block(record, object, segment), 0x80112A60);
            }
            END_JUMP
        passed_over:
            BLOCK(0x80112A60, 1);
            ++slot;
        next:
            JOIN(0x80112A64, 5);
        } while (++index < s32(object->segment_count()));
        v0 = 0;
    finish:
        BLOCK(0x80112A78, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::contact_reactions

BODY(stage_g, func_8011281C, stage_g::contact_reactions::mark_on_contact());
BODY(stage_g, func_80112864, stage_g::contact_reactions::claim_when_facing());
BODY(stage_g, func_80112958, stage_g::contact_reactions::walk_segments());
