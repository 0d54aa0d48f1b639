// The behaviour of stage F's trigger actors: a common set-up, then per trigger number a set-up and a frame step, each
// chosen through a table in the overlay's data, built from the group's sequences.
#include "overlays/stage-f/trigger-group/trigger_actor.h"

namespace stage_f_trigger_group {
namespace {

// Both tables are indexed by the actor's trigger number minus 1, so number 1 takes entry 0 and
// number 12 takes entry 11. The bound must be tested before either table is read.
constexpr Table<u32> set_up_table{0x801096B0}, frame_table{0x801096E0};
constexpr u32 trigger_number_count = 12;

// An actor moves from setting_up to running once the common set-up succeeds. Nothing in this
// routine writes idle or handed_over; it only responds to them.
enum MainState : u8 { setting_up, running, idle, handed_over };

constexpr int set_up_argument = 12;
// resident_80051B04's a2 by set-up step, and the a2 that progress_800BF873 chooses instead
constexpr int a2_8011A464 = 15, a2_8011A464_873 = 58, a2_8011A4C8 = 13, a2_8011A4EC = 14, a2_8011A4EC_873 = 57;
constexpr u8 byte_0D_bit_04 = 0x04, second_record_byte_3F_value = 20;
/// The trigger number in 0x800BF817 for which set-up step 8011A544, while 0x800BF816 is nonzero, sets +6 to sub-state 2
/// of the six-step sequence.
constexpr u8 step_8011A544_trigger_number = 12;
constexpr u8 step_8011A544_sub_state = 2;

// Runs one frame of a trigger actor. Set-up and running never share a call: the call that
// completes the set-up returns without a frame step. While running, a frame step leaves either
// through follow_up, which makes the shared resident calls, or straight through end_of_frame when
// it has made its own call of resident_8007778C.
Answer run_trigger_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TriggerActor> self{s0};
    constexpr Ref<MainActor> main{a1};
    constexpr Ref<Actor> linked{v1};
    // Several names share one register: n and answer are both v0, while state and linked are both
    // v1. Writing one destroys the other, so a value still needed must be used before its partner
    // is assigned.
    constexpr Int state{v1}, n{v0}, answer{v0}, set_up_a2{a2};

    ROUTINE(0x8011A398, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == running) goto run;
        BLOCK(0x8011A3B8, 3);
        answer = idle;
        // With running already taken out, a state below idle can only be setting_up.
        if (state < idle) goto set_up;
        BLOCK(0x8011A3C4, 3);
        // Set ahead of the idle test, so an idle actor leaves with 3 in v0 although nothing was
        // done for it.
        answer = handed_over;
        if (state == idle) goto finish;
        BLOCK(0x8011A3D0, 2);
        if (state == handed_over) goto hand_over;
        BLOCK(0x8011A3D8, 4);
        goto finish;

    set_up:
        BLOCK(0x8011A3E8, 4);
        CALL(resident_80051B70(self, set_up_argument, 0), 0x8011A3F8, 2);
        // A nonzero answer leaves the main state at setting_up, so the whole set-up is tried again
        // on the next call. The fields below are therefore initialised only once the call has
        // answered 0.
        if (answer != 0) goto finish;
        BLOCK(0x8011A400, 19);
        // Advanced before the table jump, so actors whose number has no set-up step of its own
        // start running too.
        ++self->main_state();
        self->linked() = 0;
        self->cue_switch() = 0;
        self->heading_copy() = self->heading();
        self->byte_28() |= 0x80;
        self->second_record()->word_40() = 0;
        // The unsigned comparison rejects both ends at once: number 0 becomes 0xFFFFFFFF and
        // number 13 becomes 12, and neither is below 12.
        n = self->trigger_number() - 1;
        if (u32(n) >= trigger_number_count) goto no_set_up;
        BLOCK(0x8011A44C, 6);
        JUMP(set_up_table[n])
        CASE(0x8011A464, 5) {  // set-up step 8011A464, which chooses the watch step's state by progress_800BFE56
            set_up_a2 = a2_8011A464;
            if (progress_800BF873 != 0) {
                BLOCK(0x8011A478, 1);
                set_up_a2 = a2_8011A464_873;
            }
            JOIN(0x8011A47C, 6);
            CALL(resident_80051B04(self->second_record(), set_up_argument, set_up_a2), 0x8011A494, 9);
            self->byte_46() = 1;
            self->cue_switch() = 1;
            // The bit is read only here, during set-up. The step state chosen now decides which
            // half of frame step 8011A5C0 runs later.
            if ((progress_800BFE56 & progress_800BFE56_bit_02) == 0) goto watch_state;
            BLOCK(0x8011A4B8, 2);
            self->step_state() = running_gated;
            goto no_set_up;
        watch_state:
            BLOCK(0x8011A4C0, 2);
            self->step_state() = watching_trigger;
            goto no_set_up;
        }
        CASE(0x8011A4C8, 7) {  // set-up step 8011A4C8
            self->byte_46() = 1;
            self->cue_switch() = 1;
            CALL(resident_80051B04(self->second_record(), set_up_argument, a2_8011A4C8), 0x8011A4E4, 2);
            goto no_set_up;
        }
        CASE(0x8011A4EC, 5) {  // set-up step 8011A4EC
            set_up_a2 = a2_8011A4EC;
            if (progress_800BF873 != 0) {
                BLOCK(0x8011A500, 1);
                set_up_a2 = a2_8011A4EC_873;
            }
            JOIN(0x8011A504, 6);
            CALL(resident_80051B04(self->second_record(), set_up_argument, set_up_a2), 0x8011A51C, 10);
            self->byte_0D() |= byte_0D_bit_04;
            self->second_record()->byte_3F() = second_record_byte_3F_value;
            self->byte_46() = 0;
            self->cue_switch() = 1;
            goto no_set_up;
        }
        CASE(0x8011A544,
             5) {  // set-up step 8011A544: with progress_800BF816 up and 12 in progress_800BF817, sub-state 2
            if (progress_800BF816 == 0) goto no_set_up;
            BLOCK(0x8011A558, 5);
            // This compares the global trigger number, not the actor's own, which has already
            // selected this set-up step.
            if (trigger_number != step_8011A544_trigger_number) goto no_set_up;
            BLOCK(0x8011A56C, 4);
            // The main state is already running after the increment above; the write that matters
            // is the sub-state, which makes the six-step sequence begin at 2 instead of 0.
            self->main_state() = running;
            self->step_state() = 0;
            self->sub_state() = step_8011A544_sub_state;
        }
        ALSO(0x8011A57C);
        END_JUMP
    no_set_up:
        // Every path of a successful set-up meets here, including numbers outside the table. It
        // then skips end_of_frame, so bytes +0x29 and +0x01 are not cleared on this frame.
        JOIN(0x8011A57C, 2);
        CALL(resident_800517F8(self), 0x8011A584, 2);
        goto finish;

    run:
        BLOCK(0x8011A58C, 6);
        n = self->trigger_number() - 1;
        // A number outside 1 to 12 gets no frame step and no follow_up, only the clearing at the
        // end of the frame.
        if (u32(n) >= trigger_number_count) goto end_of_frame;
        BLOCK(0x8011A5A4, 7);
        JUMP(frame_table[n])
        CASE(0x8011A5C0, 4) {  // watch for the trigger, or run the gated sequence
            state = self->step_state();
            answer = running_gated;
            if (state == running_gated) goto gated_sequence;
            BLOCK(0x8011A5D0, 2);
            if (state != watching_trigger) goto follow_up;
            BLOCK(0x8011A5D8, 4);
            state = self->sub_state();
            if (state == untriggered) goto test_trigger;
            BLOCK(0x8011A5E8, 2);
            if (state != triggered) goto follow_up;
            BLOCK(0x8011A5F0, 5);
            // The triggered sub-state is a latch. It holds while the main actor's trigger code
            // stays of the group's kind, so one activation makes the pair of calls below once, not
            // every frame. Rearming takes a frame of its own, and the trigger is tested again on
            // the next.
            if (is_group_kind(main_actor->trigger_code())) goto follow_up;
            BLOCK(0x8011A604, 2);
            self->sub_state() = untriggered;
            goto follow_up;
        test_trigger:
            BLOCK(0x8011A60C, 5);
            main = main_actor;
            RUN(0x8011A620, 0x8011A630, trigger_test(self, main));
            if (!passed()) goto follow_up;
            BLOCK(0x8011A640, 4);
            self->sub_state() = triggered;
            CALL(resident_8004ED94(watch_8004ED94_a0, 65), 0x8011A650, 4);
            CALL(resident_80074590(25, 0, 15), 0x8011A660, 2);
            goto follow_up;
        gated_sequence:
            BLOCK(0x8011A684, 2);
            CALL(gated_sequence(self), 0x8011A68C, 2);
            goto follow_up;
        }
        CASE(0x8011A694, 2) {
            CALL(branching_machine(self), 0x8011A69C, 2);
            goto follow_up;
        }
        CASE(0x8011A6A4,
             2) {  // the six-step sequence, while progress_800BF8D8 or bit 0x200 of progress_800BF89E is up
            // The answer of this call is not tested, since the progress bytes alone decide whether
            // the sequence runs. Leaving through end_of_frame avoids a second call in follow_up.
            CALL(resident_8007778C(self), 0x8011A6AC, 5);
            if (progress_800BF8D8 != 0) goto six_steps;
            BLOCK(0x8011A6C0, 6);
            if ((progress_800BF89E & 0x200) != 0) goto six_steps;
            BLOCK(0x8011A6D8, 2);
            goto end_of_frame;
        }
        CASE(0x8011A6E0, 5) {  // runs the timed trigger routine until bit 0x04 of the main actor's byte +0x174 is set,
                               // then the six-step sequence once object_gate_byte reads 0
            if (progress_800BF873 != 0) goto follow_up;
            BLOCK(0x8011A6F4, 4);
            state = self->step_state();
            // The steps form a loop: the timed trigger runs until bit 0x04 is set, then the gate
            // byte is awaited, then the six-step sequence runs until the bit clears, which returns
            // to the timed trigger.
            if (state == running_six_steps) goto six_steps_while_bit_04;
            BLOCK(0x8011A704, 3);
            if (state >= waiting_for_gate_byte) goto state_2_or_more;
            BLOCK(0x8011A710, 6);
            answer = waiting_for_gate_byte;
            if ((main_actor->byte_174() & MainByte174::bit_04) == 0) goto timed;
            BLOCK(0x8011A728, 2);
            self->step_state() = waiting_for_gate_byte;
            goto follow_up;
        state_2_or_more:
            BLOCK(0x8011A730, 3);
            if (state == waiting_for_gate_byte) goto wait_for_gate_byte;
            BLOCK(0x8011A73C, 2);
            goto follow_up;
        timed:
            BLOCK(0x8011A744, 3);
            CALL(timed_trigger(self), 0x8011A750, 2);
            goto follow_up;
        six_steps_while_bit_04:
            BLOCK(0x8011A758, 6);
            if ((main_actor->byte_174() & MainByte174::bit_04) != 0) goto run_six_steps;
            BLOCK(0x8011A770, 2);
            // The sequence is abandoned wherever it stands. Its sub-state and timer are not reset
            // here, but on the next pass through the gate wait.
            self->step_state() = running_timed_trigger;
            goto follow_up;
        run_six_steps:
            BLOCK(0x8011A778, 2);
            CALL(six_step_sequence(self), 0x8011A780, 2);
            goto follow_up;
        wait_for_gate_byte:
            BLOCK(0x8011A788, 4);
            if (object_gate_byte != 0) goto follow_up;
            BLOCK(0x8011A798, 4);
            linked = self->linked();
            // The link may be empty, so it is tested before the write. Clearing it afterwards
            // keeps later frames from writing to a record that has been ended.
            if (linked != 0) {
                BLOCK(0x8011A7A8, 2);
                linked->main_state() = linked_ended;
                self->linked() = 0;
            }
            JOIN(0x8011A7B0, 3);
            self->step_state() = running_six_steps;
            // Sub-state and timer are cleared together so that the sequence starts from its
            // beginning, whatever an earlier run or the timed trigger left in them.
            self->sub_state() = 0;
            self->timer() = 0;
        }
        CASE(0x8011A7DC, 2) {
            CALL(resident_8007778C(self), 0x8011A7E4);
        // Shared with frame step 8011A6A4, which jumps here after making its own call of
        // resident_8007778C.
        six_steps:
            BLOCK(0x8011A7E4, 2);
            CALL(six_step_sequence(self), 0x8011A7EC, 2);
            goto end_of_frame;
        }
        CASE(0x8011A7F4, 2) {
            CALL(resident_8007778C(self), 0x8011A7FC, 2);
            CALL(second_six_step_sequence(self), 0x8011A804);
            goto end_of_frame;
        }
        END_JUMP
    follow_up:
        JOIN(0x8011A7BC, 2);
        // Here the answer does matter: resident_800517F8 is called only when it is nonzero.
        CALL(resident_8007778C(self), 0x8011A7C4, 2);
        if (answer == 0) goto end_of_frame;
        BLOCK(0x8011A7CC, 2);
        CALL(resident_800517F8(self), 0x8011A7D4, 2);
        goto end_of_frame;

    end_of_frame:
        BLOCK(0x8011A804, 6);
        // Cleared after the frame step, so the step can still see a value set before this call.
        self->byte_29() = 0;
        if ((answer = progress_800BF816) == 0) goto finish;
        BLOCK(0x8011A81C, 2);
        self->byte_01() = 0;
        goto finish;

    hand_over:
        BLOCK(0x8011A824, 2);
        // The main state is not changed here, so the call is repeated for as long as the actor is
        // run in this state.
        CALL(resident_8007A624(self), 0x8011A82C);
    finish:
        BLOCK(0x8011A82C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_trigger_group

BODY(stage_f, func_8011A398, stage_f_trigger_group::run_trigger_actor());
