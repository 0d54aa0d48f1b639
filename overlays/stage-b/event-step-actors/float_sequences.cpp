// The float actor's sequence workers with the main actor: sub-type 2 runs resident_80041438 on it and waits on its z,
// flies the actor on an arc and makes it a sub-type 3, which waits for event_step 6, runs resident_80041438 on the main
// actor again and waits on its z again.
#include "game/contact_steps.h"
#include "overlays/stage-b/event-step-actors/event_step_actors.h"

namespace stage_b::event_step_actors {
namespace {

// Two workers move one float actor forward a little per run: each reads worker_step and jumps
// through its own table, and a case adds one to worker_step once its condition holds. The helpers
// act on the shared register alias self, so they work only after a worker has loaded self from a0.
// event_step is the link to the rest of the stage: both workers write it, and sub-type 3 also
// waits to read step_6 from it. Timed steps share run_counter, which has to be filled before the
// counting begins.
constexpr int sub_type_2_steps = 8, sub_type_3_steps = 5;
constexpr u16 value_32 = 32, value_128 = 128;  // for scratch_1F800190
constexpr u8 value_1 = 1, value_8 = 8;         // for main_actor's +0x1EC
// The two tests point in opposite directions: sub-type 2 goes on once main_actor's z is 12681 or
// more, sub-type 3 once it is below 12100.
constexpr int sub_type_2_awaited_z = 12681, sub_type_3_awaited_z = 12100, argument_256 = 256;
constexpr int target_x = 2336, target_y = -11260, target_z = 12712;
constexpr int wait_runs = 30, flight_runs = 32, after_flight_runs = 45;
// These two belong with flight_runs: the first lift is minus half of 32 * 384, which is -6144, so
// the 33 lifts run from -6144 to 6144 and cancel. Changing one of the three alone leaves y off its
// line at the end.
constexpr int launch_lift = -6144, flight_lift_step = 384;
constexpr int main_actor_state_2 = 2,
              main_actor_state_115 = 115;  // what resident_object_change_state gives the main actor

constexpr Table<u32> sub_type_2_cases{0x8010A368}, sub_type_3_cases{0x8010A388};

constexpr Ref<FloatActor> self{s0};
// Both are registers, so answer_80041438 has to be read straight after the call, before other code
// reuses v0.
constexpr Int step{v1}, answer_80041438{v0};

Call call_80041438(s32 angle) { return resident_80041438(main_actor, angle, argument_256); }
void main_actor_to_state_0() { enter_state(main_actor, 0); }
void main_actor_to_state_30() { enter_state(main_actor, 30, 2); }

/// The two forms of resident_8004BD64: the hold form and the wait form.
Call hold_form() { return resident_8004BD64(self, 1, main_actor->word_DC(), 0, self->triple_60()); }
Call wait_form() { return resident_8004BD64(self, 0, main_actor->word_DC(), main_actor->word_D0(), 0); }

/// A wait lasts one run more than it is given.
bool runs_are_over() { return --self->run_counter() == -1; }

// It advances worker_step itself, so it runs once, and the same run goes on into the z wait.
void prepare() {
    record_800E8008->byte_64() = value_8;
    ++self->worker_step();
    main_actor_to_state_0();
    self->triple_60()->x() = 0;
    self->triple_60()->y() = 0;
    self->triple_60()->z() = 0;
}

void wait_for_z_12681() {
    // Written on each waiting run and cleared on the run that ends the wait. At z 12680 the
    // function returns here with 32 in place; at 12681 it goes on.
    scratch_1F800190 = value_32;
    if (main_actor->z() < sub_type_2_awaited_z) return;
    scratch_1F800190 = 0;
    main_actor_to_state_30();
    ++self->worker_step();
}

void launch() {
    // Velocities are in 1/256 units per run. A distance of 320 gives 320 * 256 / 32 = 2560, and
    // fly multiplies by 256 again, so the fine position gains 655360, or 10 units, per run.
    const s32 x_velocity = divide((target_x - self->x()) * 256, flight_runs);
    // Filled before the y and z divisions because they read it back as their divisor; fly then
    // counts the same field down.
    self->run_counter() = flight_runs;
    // Each reads its distance before the flight time.
    const s32 y_distance = (target_y - self->y()) * 256;
    const s32 y_velocity = divide(y_distance, self->run_counter());
    const s32 z_distance = (target_z - self->z()) * 256;
    const s32 z_velocity = divide(z_distance, self->run_counter());
    self->lift() = launch_lift;
    self->lift_step() = flight_lift_step;
    self->velocity_x() = x_velocity;
    self->velocity_y() = y_velocity;
    self->velocity_z() = z_velocity;
}

/// A straight line, plus an arc whose lifts add up to nothing. Answers whether the flight is over.
bool fly() {
    self->fine_x() += self->velocity_x() * 256;
    self->fine_y() += self->velocity_y() * 256;
    self->fine_z() += self->velocity_z() * 256;
    // The answer is taken here but returned after the lift is added, so the last run still gets
    // its lift of 6144. Leaving early would keep the arc from closing.
    const bool over = runs_are_over();
    // This run uses the old lift and the next one the stepped value. The first 16 lifts sum to
    // -52224, which puts y 204 units below the straight line in value; the 17th is 0 and the other
    // 16 bring it back.
    const s16 L = self->lift();
    self->lift() = L + self->lift_step();
    self->fine_y() += L * 256;
    return over;
}

void become_sub_type_3() {
    if (!runs_are_over()) return;
    self->sub_type() = sub_type_3_float;
    // Both workers use worker_step as their table index, so it restarts with the new sub-type. A
    // leftover value of 5 or more would send run_sub_type_3 straight to finish.
    self->worker_step() = 0;
    self->sub_state() = 0;
    event_step = sub_type_3_begun;
}

Answer run_sub_type_2() {
    constexpr Frame frame{40, 24, s0, s1, ra};

    ROUTINE(0x80137BDC, 20) {
        frame.open();
        self = a0;
        // The table has eight entries, so a step of 8 or more must not reach the jump; it gets
        // just the closing calls.
        if ((step = self->worker_step()) >= sub_type_2_steps) goto closing_calls;
        JUMP(sub_type_2_cases[step])
        CASE(0x80137C2C, 4) {
            CALL(call_80041438(-quarter_turn), 0x80137C3C, 5);
            // A zero answer leaves the step alone, so the next run makes the same call again.
            if (answer_80041438) ++self->worker_step();
            goto hold;
        }
        CASE(0x80137C50, 12) {
            prepare();
            // Reached from prepare in the same run, or directly from the table on later runs of
            // the wait.
            JOIN(0x80137C80, 16);
            wait_for_z_12681();
            CALL(hold_form(), 0x80137CDC, 2);
            CALL(resident_8006CBA8(main_actor->position()), 0x80137FA4);
        }
        ALSO(0x80137C80);
        CASE(0x80137CE4, 4) {
            CALL(call_80041438(half_turn), 0x80137CF4, 2);
            if (answer_80041438) {
                BLOCK(0x80137CFC, 6);
                main_actor->state() = state_33;
                main_actor->sub_state() = 0;
                CALL(change_main_actor_state(main_actor_state_115, 6), 0x80137D14, 5);
                // Filled here for the step that calls wait_form, which then moves on at its 31st
                // run.
                self->run_counter() = wait_runs;
                ++self->worker_step();
            }
        hold:
            JOIN(0x80137D28, 7);
            CALL(hold_form(), 0x80137D44, 2);
        }
        CASE(0x80137D4C, 15) {
            if (runs_are_over()) ++self->worker_step();
            CALL(wait_form(), 0x80137D90, 2);
        }
        CASE(0x80137D98, 52) {
            launch();
            CALL(resident_8004ED0C(value_46, 6), 0x80137E88, 3);
            CALL(resident_8004D650(value_46, 1), 0x80137E94, 7);
            event_step = float_launched;
            ++self->worker_step();
            // The run that launches also makes the first of the 33 moves; later runs enter here
            // and leave the velocities as they are.
            JOIN(0x80137EB0, 33);
            if (fly()) {
                BLOCK(0x80137F34, 10);
                // The flight left the counter at -1, so it is filled again; become_sub_type_3 then
                // acts on its 46th run.
                self->run_counter() = after_flight_runs;
                ++self->worker_step();
                event_step = flight_ended;
                CALL(change_main_actor_state(main_actor_state_2, 0), 0x80137F5C, 2);
            }
        }
        ALSO(0x80137EB0);
        CASE(0x80137F64, 11) {
            become_sub_type_3();
            CALL(resident_8006CBA8(self->position()), 0x80137FA4);
        }
        END_JUMP
    closing_calls:
        BLOCK(0x80137FA4, 2);
        CALL(resident_8007778C(self), 0x80137FAC, 2);
        CALL(resident_800517F8(self), 0x80137FB4, 5);
        return frame.ret();
    }
}

/// It makes no closing calls of resident_8007778C and resident_800517F8.
Answer run_sub_type_3() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80137FC8, 18) {
        frame.open();
        self = a0;
        if ((step = self->worker_step()) >= sub_type_3_steps) goto finish;
        JUMP(sub_type_3_cases[step])
        CASE(0x80138010, 5) {
            // The test is for equality, so a later value does not start this step. The scripted
            // event actor writes step_6 when it finds step_5 and progress_800BFAC3 nonzero.
            if (event_step != step_6) goto finish;
            BLOCK(0x80138024, 12);
            record_800E8008->byte_64() = value_1;
            ++self->worker_step();
            main_actor_to_state_30();
        }
        CASE(0x80138054, 4) {
            CALL(call_80041438(quarter_turn), 0x80138064, 2);
            if (!answer_80041438) goto finish;
            BLOCK(0x8013806C, 8);
            ++self->worker_step();
            main_actor_to_state_0();
        }
        CASE(0x8013808C, 8) {
            scratch_1F800190 = value_128;
            if (main_actor->z() < sub_type_3_awaited_z) {
                BLOCK(0x801380AC, 8);
                // Replaces the 128 written a moment earlier in this same run, so the value does
                // not outlast the wait.
                scratch_1F800190 = 0;
                main_actor_to_state_30();
                CALL(change_main_actor_state(main_actor_state_2, 0), 0x801380CC, 4);
                ++self->worker_step();
            }
            JOIN(0x801380DC, 2);
            CALL(resident_8006CBA8(main_actor->position()), 0x801380E4, 2);
        }
        CASE(0x801380EC, 4) {
            CALL(call_80041438(half_turn), 0x801380FC, 5);
            if (answer_80041438) ++self->worker_step();
        }
        CASE(0x80138118, 5) {
            // worker_step is not advanced here, so another run at this step would write the same
            // two values again.
            event_step = sequence_ended;
            self->main_state() = float_handed_over;
        }
        END_JUMP
    finish:
        JOIN(0x8013812C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::event_step_actors

BODY(stage_b, func_80137BDC, event_step_actors::run_sub_type_2());
BODY(stage_b, func_80137FC8, event_step_actors::run_sub_type_3());
