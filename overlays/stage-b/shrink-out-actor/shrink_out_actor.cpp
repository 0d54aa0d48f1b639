// An actor that answers a flag byte while it runs, and in state 2 shrinks out, calling resident_8003116C at points
// around it.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Takes an actor through its main states: set-up, running, shrinking out and ending.
// shrink_out_actor is the entry; it loads self into s0, where the helpers for set-up and running
// expect it, and picks one branch per run. State 2 goes through shrink_out, a routine with a frame
// of its own, which uses a step field in the actor to tell its first run from the later ones. That
// routine sets the ending state once the scale is small enough, and the next run acts on it.
constexpr int value_29 = 29, answer_a0 = 21, value_16 = 16, value_21 = 21;
constexpr int shrink_out_started = 0x80;  // in progress_800BFA07
// A shrink from a scale of 4096 would take (4096 - 512) / 128 = 28 runs.
constexpr int call_149 = 149, value_1283 = 1283, value_64 = 64, scale_step = 128, end_scale = 512;

constexpr u8 shrinking_out = Life::state_2;  // main state 2

constexpr Routine shrink_out{0x80121CC8}, spawn{0x80133A30};

/// Two or three resident_8003116C calls at points around it.
Answer call_at_points(Ref<Actor> self) {
    constexpr LocalRecord<Position> vector{16};
    // This section opens no frame: s0, s2 and s3 must last across the calls, and shrink_out_body's
    // frame saves them.
    constexpr Int call_counter{s0}, call_count{s2}, result{v0};

    SECTION(0x80121D68) {
        BLOCK(0x80121D68, 2);
        call_counter = 0;
        CALL(resident_rand(), 0x80121D70, 4);
        call_count = (result & 1) + 2;
        s3 = vector;
        do {
            JOIN(0x80121D80, 8);
            // The position is copied afresh on each pass, so the offsets added below do not build
            // up from one point to the next.
            vector->fine_x() = self->fine_x();
            vector->fine_y() = self->fine_y();
            vector->fine_z() = self->fine_z();
            CALL(resident_80070698(value_64), 0x80121DA0, 6);
            vector->x() += result;
            ++call_counter;
            CALL(resident_80070698(value_64), 0x80121DB8, 5);
            vector->y() += result;
            CALL(resident_80070698(value_64), 0x80121DCC, 7);
            vector->z() += result;
            CALL(resident_8003116C(value_1283, word(vector), common_8003116C_a2), 0x80121DE8, 3);
        } while (call_counter < call_count);
        return done();
    }
}

Answer shrink_out_body() {
    enum Step { start, running };
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> self{s1};
    constexpr Int step{v1};

    ROUTINE(0x80121CC8, 11) {
        frame.open();
        self = a0;
        // The step must be 0 when state 2 is entered, or the start is skipped. A step above 1
        // matches neither branch.
        step = self->shrink_out_step();
        PASS(0x80121CF4, 2, step != start);
        PASS(0x80121CFC, 2, step > running);
        SELECT(step)
        WHEN(start) {
            BLOCK(0x80121D04, 6);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            CALL(resident_80074590(call_149, 15, 0), 0x80121D1C, 3);
            CALL(spawn(self, 0), 0x80121D28, 11);
            progress_800BFA07 |= shrink_out_started;
            ++self->shrink_out_step();
        }
        WHEN(running) {
            BLOCK(0x80121D54, 5);
            if (running_counter % 4 == 0) RUN(0x80121D68, 0x80121DE8, call_at_points(self));
            BLOCK(0x80121DF4, 8);
            // Tested after the subtraction, as an unsigned value: 640 becomes 512 and ends the
            // shrink, while 641 becomes 513 and needs another run.
            if (u16(self->scale_x() -= scale_step) <= end_scale) {
                BLOCK(0x80121E14, 1);
                self->main_state() = Life::ending;
            }
            JOIN(0x80121E18, 4);
            // x leads and the other axes copy it, so a y or z scale that differed is lost on the
            // first shrinking run.
            self->scale_y() = self->scale_z() = self->scale_x();
        }
        JOIN(0x80121E28, 7);
        return frame.ret();
    }
}

constexpr Ref<Actor> self{s0};

void finish_set_up() {
    self->linked_record_C0(0)->half_00() = -232;
    self->size_value_80() = 250;
    self->size_value_82() = 500;
    self->size_value_84() = 1250;
    self->flag_byte() = 0;
    self->contact() = 0;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->size_value_86() = 1400;
    ++self->main_state();
}

Answer running_step() {
    SECTION(0x80121EF8) {
        BLOCK(0x80121EF8, 4);
        if (self->flag_byte()) {
            BLOCK(0x80121F08, 3);
            // Cleared before the call, so that setting the flag once gives one answer and not one
            // on every run.
            self->flag_byte() = 0;
            CALL(resident_80040B48(answer_a0), 0x80121F14, 1);
        }
        JOIN(0x80121F18, 6);
        IF (is_between(scratch_1F800207, value_16, value_21), AND(0x80121F30, 5, scratch_1F8000F2 < 1024)) {
            BLOCK(0x80121F44, 2);
            CALL(resident_8007703C(self), 0x80121F4C, 2);
        } else {
            BLOCK(0x80121F54, 2);
            CALL(resident_8007778C(self), 0x80121F5C);
        }
        BLOCK(0x80121F5C, 4);
        // Read only after one of the two calls above has returned, so a change they make to it
        // counts in this run.
        if (self->byte_01()) {
            BLOCK(0x80121F6C, 2);
            CALL(resident_800518FC(self), 0x80121F74, 2);
        }
        return done();
    }
}

Answer shrink_out_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, set_up_answer{v0};

    ROUTINE(0x80121E44, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x80121E68, 0x80121E94, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80121E9C, 3);
            CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_29), 0x80121EA8, 2);
            // On a nonzero answer the main state stays as it is, and the next run makes the call
            // again.
            if (!set_up_answer) {
                BLOCK(0x80121EB0, 18);
                finish_set_up();
            }
        }
        WHEN(Life::running) RUN(0x80121EF8, 0x80121F74, running_step());
        WHEN(shrinking_out) {
            BLOCK(0x80121F7C, 2);
            CALL(resident_8007778C(self), 0x80121F84, 2);
            CALL(resident_800518FC(self), 0x80121F8C, 2);
            // Comes last, so the two calls above work with the scale that the previous run left.
            CALL(shrink_out(self), 0x80121F94, 2);
        }
        WHEN(Life::ending) {
            BLOCK(0x80121F9C, 2);
            CALL(resident_8007A624(self), 0x80121FA4);
        }
        BLOCK(0x80121FA4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80121CC8, shrink_out_body());
BODY(stage_b, func_80121E44, shrink_out_actor());
