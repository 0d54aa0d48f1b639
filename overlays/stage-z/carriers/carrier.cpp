// A carrier whose arrival carry, when progress byte 0x800BF871 is 6, places the main actor at x 11130, z 19904 and
// moves both by -10 on y, and whose boarding carry later takes the main actor over at that place and moves both by +10
// on y. While either carry is between its first and last step, it calls resident_80074590 on every run on which the
// scratchpad counter at 0x1F80017C is a multiple of 10.
#include "game/compare_tree.h"
#include "overlays/stage-z/carriers/carriers.h"

using namespace carriers;

namespace {

// Runs the carrier as a state machine on two levels: the main state picks set-up and arrival,
// boarding, idling or removal, and within a carry carry_step picks the step. Each call runs one
// step, and both carries count their time in step_timer. Arrival reports its end by answering 1,
// upon which the carrier clears its sub-state and carry_step and goes over to boarding. Boarding
// has no end of its own: its last step keeps moving both. The main actor is taken over and
// released through its state bytes and object_gate_byte.
constexpr int set_up_a1 = 12, set_up_a2 = 43, linked_value_3F = 0x60, set_up_heading = -375;
constexpr u8 arrival_progress = 6, arrived_progress = 5, boarding_byte_2A = 10;
constexpr s16 place_x = 11130, place_z = 19904;
// The shift has to equal the moving time multiplied by carry_speed: 40 runs of 10 undo the 400,
// which brings the carrier back to the y it had before the carry. Change one and the others must
// follow.
constexpr int arrival_shift = 400, arrival_wait_timer = 8, arrival_moving_timer = 40;
constexpr int boarding_moving_timer = 15, change_state_a1 = 2, change_state_a2 = 6, boarding_heading = 641;
constexpr int arrival_end_a0 = 49, arrival_end_a1 = -16, arrival_end_a2 = -40;
constexpr int carrier_tick_a0 = 39, carrier_tick_a1 = -16, carrier_tick_a2 = -40;
constexpr int arrival_end_state = 36, arrival_end_sub_state = 4, value_800BF83A = 0x0600, value_1F800236 = 4;
constexpr Routine carry_on_arrival{0x8012C44C}, carry_on_boarding{0x8012C628};

/// Values of the main state +0x04; larger values are idle too.
struct MainState {
    enum : u8 { set_up_and_arrival, boarding, idle, removal };
};
/// Values of the sub-state of main state 0.
enum SubState : u8 { setting_up, arrival_carry };

Call carrier_counter_tick_call() { return resident_80074590(carrier_tick_a0, carrier_tick_a1, carrier_tick_a2); }

/// Moves the carrier along y by `by`, and the main actor with it.
void carry_both(Ptr<Actor> carrier, s32 by) {
    // Both get the same step, which keeps the distance between them. The low 16 bits come out the
    // same for negative values: -5 is read as 65531, and 65531 - 10 = 65521 is -15 again.
    carrier->y() = u16(carrier->y()) + by;
    main_actor->y() = u16(main_actor->y()) + by;
}

Answer carrier() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Carrier> self{s1};
    constexpr Int s{v1}, u{s0}, answer{v0};

    ROUTINE(0x8012C858, 9) {
        frame.open();
        self = a0;
        s = self->main_state();
        if (s == MainState::boarding) {
            BLOCK(0x8012C93C, 2);
            CALL(carry_on_boarding(self), 0x8012C944);
            // Jumps into the block of main state 0, so that boarding ends with the same two calls
            // as the arrival carry.
            goto common_tail;
        }
        RUN(0x8012C87C, 0x8012C8A0, section::pass_tree_of_three(s));
        // Idle and the values above 3 match no case here and leave without a call.
        SELECT(s)
        WHEN(MainState::set_up_and_arrival) {
            BLOCK(0x8012C8B0, 4);
            u = self->carrier_sub_state();
            if (u == setting_up) {
                BLOCK(0x8012C8D0, 3);
                CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8012C8DC, 2);
                // A nonzero answer leaves the sub-state at 0, so the set-up is tried again on the
                // next run.
                if (answer) goto exit;
                BLOCK(0x8012C8E4, 14);
                self->byte_0D() = self->byte_0D() | 0x04;
                self->linked_record_C0(0)->byte_3F() = linked_value_3F;
                {
                    const u8 sub_state = self->carrier_sub_state();
                    self->half_54() = 0;
                    self->heading() = set_up_heading;
                    self->half_58() = 0;
                    // Goes from 0 to 1, the arrival carry, which takes its first step on the next
                    // run; this run also skips the two calls at common_tail.
                    self->carrier_sub_state() = sub_state + 1;
                }
                goto exit;
            }
            JOIN(0x8012C8C0, 2);
            if (u != arrival_carry) {
                BLOCK(0x8012C8C8, 2);
                goto exit;
            }
            BLOCK(0x8012C91C, 2);
            CALL(carry_on_arrival(self), 0x8012C924, 2);
            if (answer) {
                BLOCK(0x8012C92C, 4);
                // 1 is also MainState::boarding. u is in s0, which keeps its value across the
                // carry call.
                self->main_state() = u;  // still 1, the arrival carry's sub-state
                self->carrier_sub_state() = 0;
                // The two carries number their steps separately but share this field: a 3 left
                // from arrival_end would be read as boarding_onward and skip the boarding
                // conditions.
                self->carry_step() = 0;
            }
        common_tail:
            BLOCK(0x8012C944, 2);
            CALL(resident_8007778C(self), 0x8012C94C, 2);
            CALL(resident_800517F8(self), 0x8012C954, 2);
        }
        WHEN(MainState::removal) {
            BLOCK(0x8012C8A8, 2);
            BLOCK(0x8012C95C, 2);
            CALL(resident_8007A624(self), 0x8012C964);
        }
    exit:
        BLOCK(0x8012C964, 5);
        return frame.ret();
    }
}

/// Answers 1 once the arrival carry has ended, or when the progress byte is not 6.
Answer carry_on_arrival_body() {
    constexpr Frame frame{24, 16, ra};
    // a3 need not survive a call. That is enough here because self is not used after either call
    // in this routine; a use added after one would need a saved register.
    constexpr Ref<Carrier> self{a3};
    constexpr Int step{v1}, answer{v0};

    ROUTINE(0x8012C44C, 8) {
        frame.open();
        self = a0;
        step = self->carry_step();
        t0 = main_actor;
        t1 = main_actor_page;
        if (step != arrival_wait) {
            RUN(0x8012C46C, 0x8012C498, section::pass_tree_of_four_after_one(step));
        }
        SELECT(step)
        WHEN(arrival_start) {
            BLOCK(0x8012C4A0, 4);
            // With any other progress value the carry is over at once: nothing is moved, and the
            // answer 1 sends the carrier straight to boarding.
            if (progress_800BF871 != arrival_progress) goto return_one;
            BLOCK(0x8012C4B0, 17);
            {
                const u16 y = self->y();
                self->carry_step() = arrival_wait;
                self->step_timer() = arrival_wait_timer;
                self->y() = y + arrival_shift;
            }
            main_actor->x() = place_x;
            {
                // Read again to include the shift: from a carrier y of 1000 this is 1400, and with
                // a half_84 of 128 the main actor goes to 1272.
                const u16 y = self->y();
                const u16 half_84 = main_actor->half_84();
                main_actor->z() = place_z;
                main_actor->state_byte() = ActorFlag::flag_0x02;
                main_actor->y() = y - half_84;
            }
        }
        WHEN(arrival_wait) {
            BLOCK(0x8012C4F4, 8);
            // Tests for -1, not 0, so a timer of 8 lasts nine runs: eight bring it to 0 and the
            // ninth goes on.
            if ((self->step_timer() = s16(self->step_timer() - 1)) == -1) {
                BLOCK(0x8012C514, 3);
                self->step_timer() = arrival_moving_timer;
                ++self->carry_step();
            }
        }
        WHEN(arrival_moving) {
            BLOCK(0x8012C520, 15);
            carry_both(self, -carry_speed);
            // Tests for 0, unlike the wait, so a timer of 40 gives exactly 40 moves, the last of
            // them in the run that advances the step.
            if (u16(self->step_timer() = s16(self->step_timer() - 1)) == 0) {
                BLOCK(0x8012C55C, 1);
                JOIN(0x8012C560, 4);
                ++self->carry_step();
            }
        }
        WHEN(arrival_end) {
            BLOCK(0x8012C570, 18);
            main_actor->main_state() = 4;
            main_actor->state() = arrival_end_state;
            main_actor->sub_state() = arrival_end_sub_state;
            main_actor->state_byte_07() = 0;
            object_gate_byte = 0;
            // Adds bit 0 and keeps the others, whereas arrival_start replaced the whole byte.
            main_actor->state_byte() = main_actor->state_byte() | ActorFlag::bit_0x01;
            self->flag_29() = 0;
            // No longer 6, so an arrival_start that finds this value ends at once.
            progress_800BF871 = arrived_progress;  // in the call's delay slot
            CALL(resident_80074590(arrival_end_a0, arrival_end_a1, arrival_end_a2), 0x8012C5B8);
        return_one:
            BLOCK(0x8012C5B8, 2);
            answer = 1;
            goto exit;
        }
        BLOCK(0x8012C5C0, 4);
        answer = 0;
        if (self->carry_step() == arrival_start) goto exit;
        BLOCK(0x8012C5D0, 13);
        if (counter_tick_is_due()) {
            BLOCK(0x8012C604, 4);
            CALL(carrier_counter_tick_call(), 0x8012C614);
        }
        BLOCK(0x8012C614, 1);
        // The call may have changed v0, and a nonzero value would tell the carrier that the
        // arrival is over.
        answer = 0;
    exit:
        JOIN(0x8012C618, 4);
        return frame.ret(answer);
    }
}

Answer carry_on_boarding_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Carrier> self{s2};
    constexpr Ref<MainActor> main{s1};
    constexpr Int step{v1};

    ROUTINE(0x8012C628, 12) {
        frame.open();
        self = a0;
        step = self->carry_step();
        main = main_actor;
        s3 = main_actor_page;
        if (step != boarding_moving) {
            RUN(0x8012C658, 0x8012C684, section::pass_tree_of_four_after_one(step));
        }
        SELECT(step)
        WHEN(boarding_wait) {
            BLOCK(0x8012C68C, 4);
            if (main->byte_2A() != boarding_byte_2A) goto tail;
            BLOCK(0x8012C69C, 5);
            // The main actor has to be beyond 19904; standing exactly at it is not enough.
            if (main->z() <= place_z) goto tail;
            BLOCK(0x8012C6B0, 5);
            // The place is set before the remaining tests. If one of them fails, the main actor is
            // still put back to z 19904, and the next attempt needs it to be beyond that z again.
            // All conditions therefore have to hold in one run.
            main->x() = place_x;
            main->z() = place_z;
            if (!main->flag_29()) goto tail;
            BLOCK(0x8012C6C4, 4);
            if (main->byte_17B()) goto tail;
            BLOCK(0x8012C6D4, 5);
            if (progress_800BF80D != 0) goto tail;
            BLOCK(0x8012C6E8, 4);
            if (progress_800BF839 != 0) goto tail;
            BLOCK(0x8012C6F8, 11);
            object_gate_byte = object_gate_2;
            self->step_timer() = boarding_moving_timer;
            ++self->carry_step();  // in the call's delay slot
            CALL(stage_objects::change_main_actor_state(change_state_a1, change_state_a2), 0x8012C724, 9);
            // Written after the call, so these values stand over whatever the call leaves in the
            // same fields.
            main->main_state() = 4;
            main->state() = stage_objects::state_33;
            main->sub_state() = 0;
            main->state_byte() = ActorFlag::flag_0x02;
            main->heading() = boarding_heading;
            goto tail;
        }
        WHEN(boarding_moving) {
            BLOCK(0x8012C748, 16);
            carry_both(self, carry_speed);
            // Like the arrival wait, this ends at -1: a timer of 15 gives 16 moves, 160 units in
            // all.
            if ((self->step_timer() = s16(self->step_timer() - 1)) != -1) goto tail;
            BLOCK(0x8012C788, 2);
            goto advance;
        }
        WHEN(boarding_progress) {
            BLOCK(0x8012C790, 9);
            scratch_1F800236 = value_1F800236;
            // boarding_wait needs this byte to be 0, so no new boarding starts while it stays 1.
            // Neither the carrier nor the main actor moves during this one step.
            progress_800BF839 = 1;
            progress_800BF80F = 2;
            progress_800BF83A = value_800BF83A;
        advance:
            JOIN(0x8012C7B4, 5);
            ++self->carry_step();
            goto tail;
        }
        WHEN(boarding_onward) {
            BLOCK(0x8012C7C8, 8);
            // The step is not advanced, so both go on by 10 on each run for as long as the carrier
            // stays in this state.
            carry_both(self, carry_speed);
        }
    tail:
        JOIN(0x8012C7E8, 4);
        // Reads the step afresh: the run that takes the main actor over already counts as past
        // boarding_wait and can tick.
        if (self->carry_step() == boarding_wait) goto exit;
        BLOCK(0x8012C7F8, 14);
        if (counter_tick_is_due()) {
            BLOCK(0x8012C830, 3);
            CALL(carrier_counter_tick_call(), 0x8012C83C);
        }
    exit:
        BLOCK(0x8012C83C, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012C858, carrier());
BODY(stage_z, func_8012C44C, carry_on_arrival_body());
BODY(stage_z, func_8012C628, carry_on_boarding_body());
