// The three workers of placed objects of type 0. The first waits for P1 (progress byte 0x800BF8BF) and starts a
// state table on each trigger; the second creates a companion and starts three state tables in turn; the third, which
// the driver may also start with, starts the last ones and ends the object.
#include "overlays/stage-e/placed-objects/placed_objects.h"

namespace stage_e::placed_objects {
namespace {

// Steps a placed object of type 0 through triggers and state tables, a little on each worker call.
// Each worker branches on the object's state: a trigger starts a table through resident_80040D68
// and sets status byte +0x70, and later calls wait until that byte reads finished before they move
// on. A worker hands over by writing a new selector together with state 0, which the driver acts
// on at its next call. Progress bytes choose between tables, and between handing over and ending.
// The paths of each worker meet in closing code that calls resident_80041098 and
// resident_8004190C.
constexpr Table<Address> second_stage_jump_table{0x80109A68}, third_stage_jump_table{0x80109A80};

constexpr Address state_table_8013687C{0x8013687C}, state_table_80136808{0x80136808};
constexpr Address state_table_8013694C{0x8013694C}, state_table_80136974{0x80136974}, state_table_801369BC{0x801369BC},
    state_table_80136A1C{0x80136A1C};
constexpr Address state_table_80136A54{0x80136A54}, state_table_8013690C{0x8013690C}, state_table_80136A7C{0x80136A7C};
// The tests reject a z below the limit, so 14750 and 14900 themselves pass.
constexpr s16 z_limit_14750 = 14750, z_limit_14900 = 14900;  // the limits on ref_position z of the range triggers
constexpr u8 kind_byte_value = 2;                            // written while P5 reads 255
constexpr u8 p6_bit_0_clear = 0, p6_bit_0_set = 1;           // +0x7A as bit 0 of P6 read before the trigger

// The three workers share this name for s0, so each of them saves s0 in its frame and loads it
// from a0 first.
constexpr Ref<PlacedObject> object{s0};

/// Values of Actor::state in the first worker.
enum FirstStage : u8 { state_0, state_1, state_2 };

// States 0 and 1 listen for different triggers: state 0 uses the range test while P1 is 0, state 1
// the object's trigger byte until P1 reads 255. Either trigger starts a table and goes to state 2,
// which returns to state 1 when the table has finished. With P1 at 0 and the range entered, the
// states run 0, 2, 1, then 2 and 1 again for each further trigger.
Answer first_stage() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int one{s2}, S{v1}, bits{v0};

    ROUTINE(0x8011ECFC, 11) {
        frame.open();
        object = a0;
        S = object->state();
        one = 1;
        if (S == state_1) goto state_1;
        BLOCK(0x8011ED28, 2);
        if (S == state_0) goto p1_test;
        BLOCK(0x8011ED30, 3);
        if (S == state_2) goto waiting;
        BLOCK(0x8011ED3C, 2);
        goto closing;

    p1_test:
        BLOCK(0x8011ED44, 4);
        CALL(resident_8007778C(object), 0x8011ED54, 5);
        // A nonzero P1 skips the range trigger altogether. State 1 begins its own tests on the
        // next call, not in this one.
        if (progress_800BF8BF == 0) goto range;
        BLOCK(0x8011ED68, 2);
        object->state() = one;
        goto closing;
    range:
        BLOCK(0x8011ED70, 4);
        // A failure in this chain of tests leaves state 0 as it is, so the range is tried again on
        // the next call. resident_8005308C is asked last, once the other conditions hold.
        if (object->byte_01() == 0) goto closing;
        BLOCK(0x8011ED80, 5);
        if (scratch_1F800207 != type_0_trigger_value) goto closing;
        BLOCK(0x8011ED94, 4);
        if (ref_position->z() < z_limit_14750) goto closing;
        BLOCK(0x8011EDA4, 2);
        CALL(resident_8005308C(), 0x8011EDAC, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x8011EDB4, 2);
        CALL(resident_80042354(1, 1), 0x8011EDBC, 4);
        CALL(resident_80040D68(object, state_table_8013687C), 0x8011EDCC, 4);
        // State 2 waits for this byte to read finished, so a finished left by an earlier table
        // must not still stand here.
        object->status_byte_70() = sequence_status_2;
        object->state() = state_2;
        goto closing;

    state_1:
        BLOCK(0x8011EDDC, 2);
        CALL(resident_8007778C(object), 0x8011EDE4, 6);
        s1 = area_number.address;
        // P1 is tested before the trigger, so at 255 the handover wins and a trigger in the same
        // call is not looked at.
        if (progress_800BF8BF != progress_255) goto state_1_trigger;
        BLOCK(0x8011EDFC, 3);
        // State 0 has to go with the new selector: second_stage creates its companion in state 0,
        // and keeping state 1 would skip that.
        object->state() = state_0;
        object->worker_selector() = one;
        goto closing;
    state_1_trigger:
        BLOCK(0x8011EE08, 4);
        if (object->byte_01() == 0) goto closing;
        BLOCK(0x8011EE18, 4);
        if (object->trigger_byte() != set_e_triggered) goto closing;
        BLOCK(0x8011EE28, 2);
        CALL(resident_80042354(1, 1), 0x8011EE30, 4);
        // The old value of P6 is kept in bits so that +0x7A can tell the first trigger from later
        // ones. With P6 at 4, the first trigger writes 5 and +0x7A becomes 0; the next one reads
        // 5, leaves P6 alone and +0x7A becomes 1.
        bits = progress_800BF9F0;
        if (bits & p6_bit_0) goto at_0x8011EE50;
        BLOCK(0x8011EE40, 4);
        progress_800BF9F0 = bits | p6_bit_0;
        object->byte_7A() = p6_bit_0_clear;
        goto at_0x8011EE54;
        BLOCK(0x8011EE50, 1);
        object->byte_7A() = p6_bit_0_set;
        JOIN(0x8011EE54, 4);
        CALL(resident_80040D68(object, state_table_80136808), 0x8011EE64, 6);
        object->status_byte_70() = sequence_status_2;
        // From 1 to 2, the same wait that the range trigger enters.
        object->state() = object->state() + 1;
        goto closing;

    waiting:
        BLOCK(0x8011EE7C, 4);
        // Finished or not, the call goes on to resident_80077E7C; only the state differs, and
        // state 1 looks for a trigger one call later.
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011EE8C, 1);
        object->state() = one;
    call_80077E7C:
        JOIN(0x8011EE90, 3);
        object->byte_01() = one;
        CALL(resident_80077E7C(object), 0x8011EE9C);
    closing:
        BLOCK(0x8011EE9C, 2);
        CALL(resident_80041098(object), 0x8011EEA4, 2);
        CALL(resident_8004190C(object), 0x8011EEAC, 6);
        return frame.ret();
    }
}

// States 0 to 4 run in a line: make the companion, wait for the range trigger, then wait out three
// tables. State 4 either ends the object or hands it to third_stage, depending on P5.
Answer second_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    // table is a1, the register of the second argument, so a branch can load its table and join
    // the shared start; no call may come between the two. companion is v0, so the later test of v0
    // is a test of the companion just loaded.
    constexpr Int S{v1}, table{a1};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x8011EEC4, 8) {
        frame.open();
        object = a0;
        // The unsigned compare keeps the index within the five entries of the jump table; a larger
        // state goes straight to the closing calls.
        if (u32(S = object->state()) >= 5) goto closing;
        BLOCK(0x8011EEE4, 7);
        JUMP(second_stage_jump_table[S])
        ALSO(0x8011EF00);
        ALSO(0x8011EF20);
        ALSO(0x8011EF94);
        ALSO(0x8011EFB0);
        ALSO(0x8011F018);
        END_JUMP_WITH_WORD

        BLOCK(0x8011EF00, 4);
        // State 0 makes the companion once, moves to state 1 and falls through, so the trigger
        // tests already run in this call.
        CALL(spawn_companion(object, 0), 0x8011EF10, 4);
        object->companion() = companion;
        object->state() = object->state() + 1;
        JOIN(0x8011EF20, 2);
        CALL(resident_8007778C(object), 0x8011EF28, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x8011EF30, 5);
        if (scratch_1F800207 != type_0_trigger_value) goto closing;
        BLOCK(0x8011EF44, 4);
        if (ref_position->z() < z_limit_14900) goto closing;
        BLOCK(0x8011EF54, 2);
        CALL(resident_8005308C(), 0x8011EF5C, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x8011EF64, 2);
        CALL(resident_80042354(1, 1), 0x8011EF6C, 4);
        CALL(resident_80040D68(object, state_table_8013694C), 0x8011EF7C, 6);
        object->status_byte_70() = sequence_status_2;
        object->state() = object->state() + 1;
        goto closing;

        BLOCK(0x8011EF94, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011EFA4, 3);
        table = state_table_80136974;
        goto start;

        BLOCK(0x8011EFB0, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011EFC0, 5);
        // P5 is read here to choose the table and again in state 4 to choose the outcome. A change
        // between the two reads gives the table of one case and the outcome of the other.
        if (progress_800BF8BE != progress_255) goto p5_not_255;
        BLOCK(0x8011EFD4, 5);
        object->kind_byte_00() = kind_byte_value;
        table = state_table_801369BC;
        goto start;
    p5_not_255:
        BLOCK(0x8011EFE8, 2);
        table = state_table_80136A1C;
    start:
        JOIN(0x8011EFF0, 4);
        CALL(resident_80040D68(object, table), 0x8011F000, 6);
        object->status_byte_70() = sequence_status_2;
        // Serves states 2 and 3, which become 3 and 4.
        object->state() = object->state() + 1;
        goto call_80077E7C;

        BLOCK(0x8011F018, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F028, 4);
        companion = object->companion();
        // The companion is released from its part on both outcomes, before P5 is read; third_stage
        // makes another one when it needs it. A field of 0 is skipped.
        if (v0 == 0) goto at_0x8011F03C;
        BLOCK(0x8011F038, 1);
        companion->lifecycle_byte() = Life::state_3;
        JOIN(0x8011F03C, 5);
        if (progress_800BF8BE != progress_255) goto hand_over;
        BLOCK(0x8011F050, 8);
        object->kind_byte_00() = kind_byte_value;
        // The rest of this call still runs, and the driver takes its ending branch on the next
        // one.
        object->lifecycle_byte() = Life::ending;
        progress_800BFA01 |= type_0_ended;
        goto call_80077E7C;
    hand_over:
        BLOCK(0x8011F070, 3);
        // Written as a pair: third_stage must start at state 0, where it looks at P5, and not at
        // state 4, its last step.
        object->state() = 0;
        object->worker_selector() = 2;
    call_80077E7C:
        JOIN(0x8011F07C, 4);
        object->byte_01() = 1;
        CALL(resident_80077E7C(object), 0x8011F08C);
    closing:
        BLOCK(0x8011F08C, 2);
        CALL(resident_80041098(object), 0x8011F094, 2);
        CALL(resident_8004190C(object), 0x8011F09C, 4);
        return frame.ret();
    }
}

// Two chains share this code. While P5 is not 255, states 0 and 1 form a loop: the trigger byte
// starts a table, and its finish leads back to 0. Once state 0 sees 255, it makes a companion and
// goes to state 2, from which the range trigger leads through states 3 and 4 to the end of the
// object.
Answer third_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int S{v1}, table{a1};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x8011F0AC, 8) {
        frame.open();
        object = a0;
        if (u32(S = object->state()) >= 5) goto closing;
        BLOCK(0x8011F0CC, 7);
        JUMP(third_stage_jump_table[S])
        ALSO(0x8011F0E8);
        ALSO(0x8011F158);
        ALSO(0x8011F178);
        ALSO(0x8011F1F8);
        ALSO(0x8011F230);
        END_JUMP_WITH_WORD

        BLOCK(0x8011F0E8, 5);
        // P5 is read in state 0 alone, so a change to 255 while state 1 waits is noticed after the
        // table has finished.
        if (progress_800BF8BE != progress_255) goto at_0x8011F114;
        BLOCK(0x8011F0FC, 3);
        CALL(spawn_companion(object, 0), 0x8011F108, 3);
        object->companion() = companion;
        // Control still falls through to the trigger-byte test in this call, now with state 2 in
        // the object.
        object->state() = 2;
        JOIN(0x8011F114, 2);
        CALL(resident_8007778C(object), 0x8011F11C, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x8011F124, 4);
        if (object->trigger_byte() != set_e_triggered) goto closing;
        BLOCK(0x8011F134, 2);
        CALL(resident_80042354(1, 1), 0x8011F13C, 4);
        CALL(resident_80070724(1, 0, 154), 0x8011F14C, 3);
        table = state_table_80136A54;
        goto start;

        BLOCK(0x8011F158, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F168, 4);
        // Back from 1 to 0, ready for another trigger or for P5 at 255.
        object->state() = object->state() - 1;
        goto call_80077E7C;

        BLOCK(0x8011F178, 4);
        // State 2 listens to the range test in place of the trigger byte.
        CALL(resident_8007778C(object), 0x8011F188, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x8011F190, 5);
        if (scratch_1F800207 != type_0_trigger_value) goto closing;
        BLOCK(0x8011F1A4, 4);
        if (ref_position->z() < z_limit_14900) goto closing;
        BLOCK(0x8011F1B4, 2);
        CALL(resident_8005308C(), 0x8011F1BC, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x8011F1C4, 2);
        CALL(resident_80042354(1, 1), 0x8011F1CC, 2);
        table = state_table_8013690C;
    start:
        JOIN(0x8011F1D4, 3);
        CALL(resident_80040D68(object, table), 0x8011F1E0, 6);
        object->status_byte_70() = sequence_status_2;
        // Relative on purpose of both chains: state 0 becomes 1, the loop's wait, while state 2
        // becomes 3, the first wait of the ending chain.
        object->state() = object->state() + 1;
        goto closing;

        BLOCK(0x8011F1F8, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F208, 4);
        // The next table starts in the same call that sees the previous one finished.
        CALL(resident_80040D68(object, state_table_80136A7C), 0x8011F218, 6);
        object->status_byte_70() = sequence_status_2;
        object->state() = object->state() + 1;
        goto call_80077E7C;

        BLOCK(0x8011F230, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F240, 4);
        companion = object->companion();
        if (v0 == 0) goto at_0x8011F254;
        BLOCK(0x8011F250, 1);
        companion->lifecycle_byte() = Life::state_3;
        JOIN(0x8011F254, 9);
        object->lifecycle_byte() = Life::ending;
        // The OR keeps the other bits: 5 becomes 7. choose_type_0_worker reads this bit when an
        // object of type 0 is set up again.
        progress_800BFA01 |= type_0_ended;
    call_80077E7C:
        JOIN(0x8011F278, 3);
        object->byte_01() = 1;
        CALL(resident_80077E7C(object), 0x8011F284);
    closing:
        BLOCK(0x8011F284, 2);
        CALL(resident_80041098(object), 0x8011F28C, 2);
        CALL(resident_8004190C(object), 0x8011F294, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::placed_objects

BODY(stage_e, func_8011ECFC, stage_e::placed_objects::first_stage());
BODY(stage_e, func_8011EEC4, stage_e::placed_objects::second_stage());
BODY(stage_e, func_8011F0AC, stage_e::placed_objects::third_stage());
