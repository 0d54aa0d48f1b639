// The point-list actor's six phases in main state 1: it waits for the value that starts its sequence, counts down,
// turns a full turn while it drifts, drifts on, makes its return turn, and then keeps its y at the reference y plus
// the captured offset.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

constexpr Table<u32> phase_branch_table{0x80109A78};
constexpr int phase_count = 6, starts_sequence = 1, progress_value_128 = 128, drift_time = 60, turn_step_size = 128,
              bob_step = 128;
constexpr int sub_state_4 = 4, random_interval_value = 3, x_wait_value = 10, x_wait_limit = 5901, turn_end = 5120;
constexpr int id_152 = 152, wait_call_a1 = 18, main_actor_state_18 = 18, progress_value_3 = 3;
constexpr u16 progress_half_value = 2064;

// One counter serves several phases in turn: the interval between random draws while waiting, then
// the countdown, then the time left to drift. Each change of use reloads it first.
struct PhasedActor : PointListActor {
    FIELD(s16, frame_counter, 0x40)
};

constexpr Ref<PhasedActor> self{s0};

Answer six_phases() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int phase{v1}, left{v0}, byte_2A{v1}, p{a0};
    constexpr Address finish_now = 0x80120F2C;

    ROUTINE(0x80120C50, 9) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        // A sub-state of 6 or more does nothing, which also keeps the table index in range.
        if (phase >= phase_count) return continue_at(finish_now);
        BLOCK(0x80120C74, 7);
        JUMP(phase_branch_table[phase])
        CASE(0x80120C90, 4) {  // wait for the value that starts the sequence
            if (progress_800BFA47 == starts_sequence) {
                BLOCK(0x80120CA0, 8);
                // Gives 30 runs when bit 0 of the variant bits is clear and 10 when it is set.
                // This run is not counted, as the countdown begins on the next one.
                self->frame_counter() = 30 - 20 * (self->variant_bits() & 1);
                ++self->sub_state();
                return continue_at(finish_now);
            }
            BLOCK(0x80120CC0, 5);
            byte_2A = main_actor->byte_2A();
            // While the start value has not come, the main actor's +0x2A decides whether to stay.
            // A value of 3 goes on to the random draws; 10 stays while the reference x is below
            // 5901, so 5900 stays and 5901 closes; anything else closes.
            if (byte_2A != random_interval_value) {
                BLOCK(0x80120CD4, 2);
                if (byte_2A == x_wait_value) {
                    BLOCK(0x80120CDC, 5);
                    if (ref_position->x() < x_wait_limit) return continue_at(finish_now);
                }
                BLOCK(0x80120CF0, 3);
                self->main_state() = closing;
                return continue_at(finish_now);
            }
            BLOCK(0x80120CFC, 10);
            left = s16(self->frame_counter() - 1);
            self->frame_counter() = left;
            if (left > 0) return continue_at(finish_now);
            BLOCK(0x80120D24, 6);
            // With byte +0x01 nonzero, one draw in two makes the call. The counter is reloaded
            // below in either case.
            if (self->byte_01()) {
                CALL(resident_rand(), 0x80120D3C, 4);
                if (v0 & 1) {
                    BLOCK(0x80120D4C, 2);
                    CALL(resident_80074590(id_152, wait_call_a1, 0), 0x80120D54);
                }
            }
            BLOCK(0x80120D54, 2);
            CALL(resident_rand(), 0x80120D5C, 3);
            // The next draw is 1 to 31 runs away, since a counter of 0 or 1 both run out on the
            // next run.
            self->frame_counter() = v0 & 0x1F;
        }
        CASE(0x80120D68, 7) {  // count down
            left = s16(self->frame_counter() - 1);
            self->frame_counter() = left;
            if (left > 0) return continue_at(finish_now);
            BLOCK(0x80120D84, 5);
            CALL(resident_80077CFC(self, param_table_d, 2, 8), 0x80120D98, 12);
            self->z_step() = self->variant_bits() & 1 ? 6 : 4;
            self->bob_phase() = 0;
            // The 60 runs cover the turn and the drift after it together, so the counter is not
            // reloaded between those two phases.
            self->frame_counter() = drift_time;
            ++self->sub_state();
        }
        CASE(0x80120DC8, 7) {  // a full turn, drifting all the while
            // From a heading of 1024 the turn takes 32 steps of 128 to reach 5120, which leaves 28
            // of the 60 runs for drifting on.
            left = s16(self->heading() + turn_step_size);
            self->heading() = left;
            if (left >= turn_end) {
                BLOCK(0x80120DE4, 6);
                // 5120 is one full turn of 4096 past a quarter turn, so this brings the angle back
                // into range without changing the direction.
                self->heading() = quarter_turn;
                ++self->sub_state();
            }
            JOIN(0x80120DFC, 13);
            p = u16(self->bob_phase() + bob_step);
            // Over the 60 runs the steady part moves y by -120 and z by -240, or by -360 with a z
            // step of 6.
            self->y() = u16(self->y()) - 2;
            self->z() = u16(self->z()) - self->z_step();
            self->bob_phase() = p;
            CALL(resident_sin(s16(p)), 0x80120E30, 10);
            // The bob comes on top of the steady rise; a sine of 4096, for example, moves y by
            // another 4.
            self->y() = u16(self->y()) - (v0 >> 10);
            left = s16(self->frame_counter() - 1);
            self->frame_counter() = left;
            if (left > 0) return continue_at(finish_now);
            BLOCK(0x80120E58, 2);
            // Written outright instead of incremented, because this block runs both in the turning
            // phase and in the one after it.
            self->sub_state() = sub_state_4;
        }
        ALSO(0x80120DFC);
        // The bob phase carries on from the drift, so the motion has no jump, but the steady
        // movement in y and z stops. From a quarter turn the heading reaches 0 in 8 runs.
        CASE(0x80120E60, 7) {  // the return turn, to heading 0
            p = u16(self->bob_phase() + bob_step);
            self->bob_phase() = p;
            CALL(resident_sin(s16(p)), 0x80120E7C, 9);
            self->y() = u16(self->y()) - (v0 >> 10);
            left = s16(self->heading() - turn_step_size);
            self->heading() = left;
            if (left > 0) return continue_at(finish_now);
            BLOCK(0x80120EA0, 9);
            self->heading() = 0;
            // The offset takes over the half at +0x50 that held the bob phase, so the phase is
            // lost from here on. Unsigned wrapping is harmless: y -2800 against a reference of
            // -2700 stores -100 as 0xFF9C, and a later reference of -2650 gives y -2750.
            self->y_offset() = u16(self->y()) - u16(ref_position->y());
            // An actor with bit 0 set goes on to the follow phase without touching the progress
            // values or the main actor.
            if (!(self->variant_bits() & 1)) {
                BLOCK(0x80120EC4, 14);
                // This is the value the first phase waits on. Once it is 128 instead of 1, an
                // actor still waiting there no longer starts its sequence from it.
                progress_800BFA47 = progress_value_128;
                main_actor->state() = main_actor_state_18;
                main_actor->sub_state() = 0;
                main_actor->step() = 0;
                progress_800BF80A = progress_value_3;
                progress_800BF83A = progress_half_value;
            }
            JOIN(0x80120EFC, 6);
            ++self->sub_state();
        }
        // The last phase: the sub-state is not changed here, and x, z and heading keep their
        // values while y follows the reference.
        CASE(0x80120F14, 6) {  // follow: y at the reference y plus the captured offset
            self->y() = u16(ref_position->y()) + self->y_offset();
        }
        END_JUMP
        JOIN(0x80120F2C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_80120C50, point_list_actor::six_phases());
