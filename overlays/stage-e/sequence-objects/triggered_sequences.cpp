// The triggered two-sequence object: on each trigger it plays two sequences one after the other, then waits again.
// Its run also stands alone, without the life cycle and with only resident_8004190C after it.
#include "overlays/stage-e/sequence-objects/sequence_objects.h"

namespace stage_e::sequence_objects {
namespace {

/// Values of Actor::state.
enum Play : u8 { awaiting, playing };
/// Values of SequenceObject::sequence_index while playing.
enum Sequence : u8 { first_sequence, second_sequence };

constexpr Address resident_800519E0_a3 = 0x80136084, second_sequence_data = 0x801360FC;
constexpr Address first_sequence_data = resident_800A3CF0;
constexpr s32 resident_800519E0_a1 = 15, set_up_value = 5;
constexpr s16 parameter_value = 2048;

constexpr Ref<SequenceObject> self{s0};

/// The first sequence as it begins.
void mark_first_started(Ptr<SequenceObject> object) {
    // The index has to be reset here because it still reads second_sequence after an earlier
    // round; without that, the new round would end after its first sequence. Setting state to
    // playing sends the next call to the playing branch.
    object->sequence_status() = 2;
    object->sequence_index() = first_sequence;
    object->state() = playing;
}

// One round goes like this: a trigger while awaiting starts the first sequence with state 1 and
// index 0, its end starts the second with index 1, and the end of that one returns state to 0. The
// lifecycle byte wraps this in a set-up and a state 3 that ends in resident_8007A624.
Answer triggered_driver() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int life{s1}, play{s2};
    constexpr Var<u8> sequence_index{v1};

    ROUTINE(0x8011AB80, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x8011ABA8, 0x8011ABD4, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8011ABDC, 7);
            // life lives in s1 too, so its value is gone from here on; the lifecycle byte is read
            // again below before it is advanced.
            s1 = resource_ptr_table;
            CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[15], resident_800519E0_a3),
                 0x8011ABF8, 2);
            // A nonzero answer leaves with the fields unfilled and the lifecycle byte not advanced
            // here.
            if (v0 != 0) goto leave;
            BLOCK(0x8011AC00, 7);
            self->resource() = resource_ptr_table[29];
            CALL(set_state_table(self, resident_8001B4DC, resident_800A3D18), 0x8011AC1C, 6);
            self->byte_7B() = set_up_value;
            CALL(resident_80041718(self, set_up_value, 0), 0x8011AC34, 23);
            {
                const u8 life_now = self->lifecycle_byte();
                self->half_B8() = parameter_value;
                self->half_BA() = parameter_value;
                self->half_BC() = parameter_value;
                self->heading() = quarter_turn;
                self->kind_active_byte() = 9;
                self->extents(0) = 90;
                self->extents(1) = 180;
                self->extents(2) = 80;
                self->half_54() = 0;
                self->half_58() = 0;
                self->extents(3) = 144;
                self->flag_byte() = 0;
                self->lifecycle_byte() = life_now + 1;
            }
            goto leave;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011AD80, 2);
            CALL(resident_8007A624(self), 0x8011AD88);
        }
        else goto leave;
        goto leave;

    run:
        BLOCK(0x8011AC90, 4);
        play = self->state();
        // A state other than playing or awaiting skips both branches and gets only the common
        // steps at the end.
        if (play == playing) goto call_80077E7C;
        BLOCK(0x8011ACA0, 2);
        if (play == awaiting) goto call_8007778C;
        BLOCK(0x8011ACA8, 2);
        goto call_8004190C;
    call_8007778C:
        BLOCK(0x8011ACB0, 2);
        CALL(resident_8007778C(self), 0x8011ACB8, 4);
        // resident_8007778C runs on each waiting frame, ahead of this test, so the flag is judged
        // as that call leaves it.
        if (self->flag_byte() != trigger_value) goto call_8004190C;
        BLOCK(0x8011ACC8, 2);
        CALL(resident_80042354(1, 3), 0x8011ACD0, 4);
        CALL(resident_80040D68(self, first_sequence_data), 0x8011ACE0, 5);
        // The sequence starts in the same frame as its trigger; the staged object takes one more
        // call to do so.
        mark_first_started(self);
        goto call_8004190C;
    call_80077E7C:
        BLOCK(0x8011ACF4, 2);
        // Nothing in this driver clears the flag again, so after the first round resident_800518FC
        // is also called on the waiting frames.
        self->call_flag() = 1;
        CALL(resident_80077E7C(self), 0x8011ACFC, 2);
        CALL(resident_80041098(self), 0x8011AD04, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto call_8004190C;
        BLOCK(0x8011AD14, 4);
        sequence_index = self->sequence_index();
        // The index names the sequence that has just ended, not the one to play next.
        if (sequence_index == first_sequence) goto second;
        BLOCK(0x8011AD24, 2);
        if (sequence_index == second_sequence) goto back_to_waiting;
        BLOCK(0x8011AD2C, 2);
        goto call_8004190C;
    second:
        BLOCK(0x8011AD34, 4);
        // byte_7A is cleared ahead of the second sequence only; the first one starts without
        // touching it.
        self->byte_7A() = 0;
        CALL(resident_80040D68(self, second_sequence_data), 0x8011AD44, 4);
        // The status has just read finished, so it is rewritten for the new sequence. State stays
        // at playing, and only the index records the change.
        self->sequence_status() = 2;
        self->sequence_index() = second_sequence;
        goto call_8004190C;
    back_to_waiting:
        BLOCK(0x8011AD54, 1);
        // The index is left at second_sequence, and the next trigger resets it.
        self->state() = awaiting;
    call_8004190C:
        JOIN(0x8011AD58, 2);
        CALL(resident_8004190C(self), 0x8011AD60, 4);
        if (self->call_flag() != 0) {
            BLOCK(0x8011AD70, 2);
            CALL(resident_800518FC(self), 0x8011AD78);
        }
        BLOCK(0x8011AD78, 2);
        // Clearing the flag at the end of each running frame drops a trigger that arrives while
        // the sequences play.
        self->flag_byte() = 0;
    leave:
        BLOCK(0x8011AD88, 6);
        return frame.ret();
    }
}

/// The bare run step: the two sequences on a trigger, then resident_8004190C; flag byte +0x2B is left as it is.
Answer bare_run_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int play{s1};
    constexpr Var<u8> sequence_index{v1};

    ROUTINE(0x8011ADA0, 9) {
        frame.open();
        self = a0;
        play = self->state();
        if (play == playing) goto call_80077E7C;
        BLOCK(0x8011ADC4, 2);
        if (play == awaiting) goto call_8007778C;
        BLOCK(0x8011ADCC, 2);
        goto call_8004190C;
    call_8007778C:
        BLOCK(0x8011ADD4, 2);
        CALL(resident_8007778C(self), 0x8011ADDC, 4);
        if (self->flag_byte() != trigger_value) goto call_8004190C;
        BLOCK(0x8011ADEC, 2);
        CALL(resident_80042354(1, 3), 0x8011ADF4, 4);
        CALL(resident_80040D68(self, first_sequence_data), 0x8011AE04, 6);
        mark_first_started(self);
        goto call_8004190C;
    call_80077E7C:
        BLOCK(0x8011AE1C, 2);
        // The flag is only set here and not acted on, since this step makes no call to
        // resident_800518FC.
        self->call_flag() = 1;
        CALL(resident_80077E7C(self), 0x8011AE24, 2);
        CALL(resident_80041098(self), 0x8011AE2C, 4);
        // The end of a sequence is handled as in the driver: the first leads to the second, the
        // second back to waiting, and another index changes nothing.
        if (self->sequence_status() != SequenceStatus::finished) goto call_8004190C;
        BLOCK(0x8011AE3C, 4);
        sequence_index = self->sequence_index();
        if (sequence_index == first_sequence) goto second;
        BLOCK(0x8011AE4C, 2);
        if (sequence_index == second_sequence) goto back_to_waiting;
        BLOCK(0x8011AE54, 2);
        goto call_8004190C;
    second:
        BLOCK(0x8011AE5C, 4);
        self->byte_7A() = 0;
        CALL(resident_80040D68(self, second_sequence_data), 0x8011AE6C, 4);
        self->sequence_status() = 2;
        self->sequence_index() = second_sequence;
        goto call_8004190C;
    back_to_waiting:
        BLOCK(0x8011AE7C, 1);
        self->state() = awaiting;
    call_8004190C:
        JOIN(0x8011AE80, 2);
        // This runs on every call, whichever branch was taken, and is the only step common to all
        // of them.
        CALL(resident_8004190C(self), 0x8011AE88, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::sequence_objects

BODY(stage_e, func_8011AB80, sequence_objects::triggered_driver());
BODY(stage_e, func_8011ADA0, sequence_objects::bare_run_step());
