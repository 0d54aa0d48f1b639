// The lift's two rides: the arrival ride, which carries the main actor 400 units in +y on the platform and then hands
// it a new state, and the departure ride, which once triggered carries it in -y.
#include "game/compare_tree.h"
#include "overlays/stage-b/rides/lift.h"

namespace stage_b_lift {
namespace {

using namespace stage_objects;

// Plays the two rides, one step of the step byte per call, with run_counter timing the steps that
// have a fixed length. The arrival ride displaces the platform, puts the main actor on it, waits,
// carries both back and hands the actor over, then answers 1 so that the driver can move on. The
// departure ride waits for its trigger, takes the main actor over and carries it the other way,
// with no end of its own. Both move through move_platform(), and both expect the step byte to be 0
// when they begin.
constexpr int step_per_run = 10, arrival_runs = 40, step_1_count = 8, lowering_count = 15;
constexpr int arrival_value = 6, value_after_arrival = 5, ride_byte_2A = 25;  // of 0x800BF871, and main_actor +0x2A
constexpr u16 code_1280 = 1280;                                               // for 0x800BF83A

Call pass_main_actor_position() { return resident_8006CBA8(main_actor->position()); }

// Adding the same step to the platform's offset and to the main actor's y keeps the distance
// between them constant. The position is passed on last, so that the call gets the new y.
Call move_platform(Ptr<Lift> self, s32 step) {
    self->platform()->offset_y() += step;
    main_actor->y() += step;
    return pass_main_actor_position();
}

// True when the counter is a multiple of 10, zero included: 30 / 10 * 10 gives 30 again, while 37
// gives 30 and fails.
bool periodic_call_due() {
    const u32 tick = running_counter;
    return divide_unsigned_by<10>(tick) * 10 == tick;
}

Call periodic_call() { return resident_80074590(54, -9, -60); }

// main_actor +0x1F4, +0x1F6 and +0x1F8 as a ride starts.
constexpr int ride_value_1F4 = 1750, ride_value_1F6 = 64, ride_value_1F8 = 1024;

// ---- the arrival ----

struct Arrival {
    // The order matters to the numbers: 0 is the step that the driver resets to, and the periodic
    // call is held back only there.
    enum : u8 { placing, step_1, carrying, handing_over };
};

Answer place_main_actor(Ref<Lift> self) {
    SECTION(0x8012074C) {
        BLOCK(0x8012074C, 22);
        self->step_byte_06() = Arrival::step_1;
        self->run_counter() = step_1_count;
        // Displaced by 40 * 10 = 400 first, so that the 40 moves of the carrying step bring the
        // platform back exactly to where it was.
        self->platform()->offset_y() -= arrival_runs * step_per_run;
        main_actor->x() = self->x();
        // Uses the offset that has just been changed. With a lift y of 1000, an offset of -400 and
        // a height of 100, the main actor starts at 500 and ends the ride at 900.
        main_actor->y() = self->y() + self->platform()->offset_y() - main_actor->height_84();
        main_actor->z() = self->z();
        CALL(pass_main_actor_position(), 0x801207A4, 11);
        record_800E8008->half_6C() = ride_value_1F4;
        record_800E8008->half_6E() = ride_value_1F6;
        record_800E8008->byte_64() = Byte64::value_1;
        record_800E8008->half_70() = ride_value_1F8;
        CALL(resident_8006E294(record_800E8008, record_800E8008->point_38()), 0x801207D0, 2);
        return done();
    }
}

// The lift's contact is cleared here because the driver clears it only in its running state, which
// has not begun yet. Replacing the 6 in 0x800BF871 with 5 makes a later arrival ride end at once,
// unless 6 is written again.
void hand_over_state(Ptr<Lift> self) {
    main_actor->state() = state_36;
    main_actor->main_state() = 4;
    main_actor->sub_state() = 4;
    main_actor->state_byte_07() = 0;
    object_gate_byte = 0;
    self->contact() = 0;
    progress_800BF871 = value_after_arrival;
}

/// Answers 1 when the ride is over or not wanted (progress_800BF871 not 6), else 0.
Answer arrival_ride() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Lift> self{s1};
    // `over` is v0, the register of the answer, and calls can overwrite it. It is therefore set
    // after the last call on each path.
    constexpr Int step{v1}, over{v0};

    ROUTINE(0x801206DC, 11) {
        frame.open();
        self = a0, s0 = main_actor, s2 = 1;
        step = self->step_byte_06();
        RUN(0x80120708, 0x80120734, section::choose_tree<section::wide_tree_of_four>(step, Arrival::step_1));
        SELECT(verdict())
        WHEN(Arrival::placing) {
            BLOCK(0x8012073C, 4);
            over = true;
            // An unwanted ride ends before anything is moved, so the platform keeps its offset and
            // the main actor its position.
            if (progress_800BF871 != arrival_value) goto finish;
            RUN(0x8012074C, 0x801207D0, place_main_actor(self));
        }
        WHEN(Arrival::step_1) {
            BLOCK(0x801207D8, 8);
            // Counting down to -1 rather than 0 makes a count of 8 last nine runs.
            if (--self->run_counter() == -1) {
                BLOCK(0x801207F8, 5);
                self->run_counter() = arrival_runs;
                self->step_byte_06() = Arrival::carrying;
            }
        }
        WHEN(Arrival::carrying) {
            BLOCK(0x8012080C, 11);
            CALL(move_platform(self, step_per_run), 0x80120838, 7);
            // The move comes before the count, so 40 runs make 40 moves, and the last one is made
            // in the run that changes the step.
            if (--self->run_counter() == 0) {
                BLOCK(0x80120854, 14);
                self->step_byte_06() = Arrival::handing_over;
                record_800E8008->byte_64() = Byte64::value_0;
                set_point_08_to_main_actor();
            }
        }
        WHEN(Arrival::handing_over) {
            BLOCK(0x8012088C, 15);
            hand_over_state(self);
            CALL(resident_80074590(16, 14, -20), 0x801208C8, 2);
            over = true;
            goto finish;
        }
        // The step is read again here, so the run that places the main actor can already make the
        // periodic call. The last run jumps past it.
        IF (AT(0x801208D0, 4, self->step_byte_06() != Arrival::placing), AND(0x801208E0, 13, periodic_call_due())) {
            BLOCK(0x80120914, 4);
            CALL(periodic_call(), 0x80120924);
        }
        BLOCK(0x80120924, 1);
        over = false;
    finish:
        JOIN(0x80120928, 6);
        return frame.ret();
    }
}

// ---- the departure ----

struct Departure {
    // The values index step_table, and `count` is the bound that is checked before the jump.
    enum : u8 { awaiting_trigger, awaiting_bytes, lowering, writing_progress, moving_on, count };
};

/// While the main actor's +0x2A is 25 and its z is greater than the lift's, it is set to the lift's z; the ride is
/// triggered once its contact flag is set, its +0x17B is 0 and progress bytes 0x800BF80D and 0x800BF839 are 0.
Answer await_trigger(Ref<Lift> self) {
    SECTION(0x801209A4) {
        // A main actor that has not passed the lift's z ends the run here, so the trigger below
        // can only be reached in a run that has just set the z back.
        IF (main_actor->byte_2A() != ride_byte_2A, OR(0x801209A4, 7, self->z() >= main_actor->z())) return done();
        BLOCK(0x801209C0, 4);
        main_actor->z() = self->z();
        // The z has already been corrected by now, whether or not the ride is triggered.
        IF (!main_actor->contact(), OR(0x801209D0, 4, main_actor->byte_17B()), OR(0x801209E0, 5, progress_800BF80D),
            OR(0x801209F4, 4, progress_800BF839))
            return done();
        BLOCK(0x80120A04, 5);
        s1 = main_actor->position(), s4 = object_gate_2;
        object_gate_byte = object_gate_2;
        CALL(pass_main_actor_position(), 0x80120A18, 16);
        s0 = quarter_turn;
        record_800E8008->byte_64() = Byte64::value_1;
        record_800E8008->half_6C() = ride_value_1F4;
        record_800E8008->half_6E() = ride_value_1F6;
        record_800E8008->half_70() = ride_value_1F8;
        self->run_counter() = lowering_count;
        CALL(change_main_actor_state(2, 6), 0x80120A58, 8);
        take_over_main_actor(state_33);
        main_actor->heading() = quarter_turn;
        CALL(pass_main_actor_position(), 0x80120A78, 5);
        // With 255 here the lowering starts in the next run. Otherwise resident_80040C00 is called
        // and the step between waits for two bytes to become 0.
        if (progress_800BF8CA == progress_255) {
            BLOCK(0x80120A8C, 2);
            self->step_byte_06() = Departure::lowering;
        } else {
            BLOCK(0x80120A94, 5);
            ++self->step_byte_06();
            CALL(resident_80040C00(argument_22), 0x80120AA8, 2);
        }
        return done();
    }
}

Answer departure_ride() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Table<u32> step_table{0x80109F18};
    constexpr Ref<Lift> self{s3};
    constexpr Int step{v1};

    ROUTINE(0x80120940, 14) {
        frame.open();
        self = a0, s2 = main_actor;
        step = self->step_byte_06();
        if (step >= Departure::count) goto periodic;
        BLOCK(0x80120978, 7);
        JUMP(step_table[step])
        CASE(0x80120994, 4) RUN(0x801209A4, 0x80120AA8, await_trigger(self));
        CASE(0x80120AB0, 5) {
            // Both bytes have to be 0 in the same run.
            IF (progress_800BF849, OR(0x80120AC4, 4, resident_800ED06D)) goto periodic;
            BLOCK(0x80120AD4, 2);
            goto advance;
        }
        CASE(0x80120ADC, 11) {
            CALL(move_platform(self, -step_per_run), 0x80120B08, 8);
            // The count runs from 15 down to -1, which makes 16 moves, or 160 units in -y.
            if (--self->run_counter() != -1) goto periodic;
            BLOCK(0x80120B28, 2);
            goto advance;
        }
        CASE(0x80120B30, 11) {
            scratch_1F800236 = 3;
            progress_839_writes(code_1280);
        advance:
            // Shared by the three steps from awaiting_bytes to writing_progress; the first step
            // changes the step byte itself.
            JOIN(0x80120B5C, 5);
            ++self->step_byte_06();
        }
        // Neither counts nor changes the step, so every later call moves the platform and the main
        // actor another 10 units in -y.
        CASE(0x80120B70, 11) CALL(move_platform(self, -step_per_run), 0x80120B9C);
        END_JUMP
    periodic:
        // The step is read again after the jump table, so the run that switches to lowering can
        // already make the periodic call.
        IF (AT(0x80120B9C, 5, self->step_byte_06() >= Departure::lowering), AND(0x80120BB0, 14, periodic_call_due())) {
            BLOCK(0x80120BE8, 3);
            CALL(periodic_call(), 0x80120BF4);
        }
        BLOCK(0x80120BF4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_lift

BODY(stage_b, func_801206DC, stage_b_lift::arrival_ride());
BODY(stage_b, func_80120940, stage_b_lift::departure_ride());
