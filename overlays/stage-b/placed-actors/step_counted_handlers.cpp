// The two step-counted handlers: each keeps its step in +0x78 and answers its caller in v0.
#include "overlays/stage-b/placed-actors/placed_actors_1_2.h"

namespace stage_b::placed {
namespace {

// Takes an actor through two steps, one step per call. Step 0 does its one-time work and advances
// the step byte; step 1 runs again on later calls, since neither routine moves the byte past 1.
// Any other step value does nothing and answers 0. The first routine holds on shared progress bits
// and then on a resident routine's answer; the second builds up a vertical speed until z is far
// enough. Both take the actor in a0 and move it to s0, so that it outlives the calls made in
// between.
enum HandlerStep { step_0, step_1 };

constexpr Frame frame{24, 16, s0, ra};
// v0 also receives the answers of called routines, so result must be set after the last call on a
// path.
constexpr Int step{v1}, result{v0};

/// Waits for bits 0x04, 0x10 and 0x40 of progress_800BF929, then calls resident_80041768 whenever resident_80042728
/// answers nonzero.
Answer wait_for_progress_bits() {
    enum Result { result_0 = 0, bits_not_all_set = 2, called_80041768 = 3 };
    constexpr int awaited_bits = actor_1_landed_bit | actor_2_landed_bit | bit_0x04, value_117 = 117;
    constexpr Ref<Actor> self{s0};
    constexpr Int value_0C{v1}, number{a1};

    ROUTINE(0x80130EB4, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        PASS(0x80130ED4, 2, step != step_0);
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80130EE4, 6);
            // Set ahead of the test, so the early exit answers 2 and leaves the step at 0 to test
            // again. With progress at 0x14, 0x14 & 0x54 gives 0x14, so 0x40 is still awaited.
            result = bits_not_all_set;
            if ((progress_800BF929 & awaited_bits) != awaited_bits) goto finish;
            BLOCK(0x80130EFC, 2);
            CALL(resident_80040C00(value_117), 0x80130F04, 5);
            ++self->step_byte();
            result = result_0;
        }
        WHEN(step_1) {
            BLOCK(0x80130F18, 2);
            CALL(resident_80042728(), 0x80130F20, 2);
            if (!v0) {
                BLOCK(0x80130F68, 1);
                result = result_0;
                goto finish;
            }
            BLOCK(0x80130F28, 4);
            value_0C = self->byte_0C();
            if (value_0C == 35) {
                BLOCK(0x80130F50, 1);
                number = 12;
            } else IF (AT(0x80130F38, 2, value_0C == 36)) {
                BLOCK(0x80130F48, 2);
                number = 11;
            } else {
                BLOCK(0x80130F40, 2);
                number = 8;
            }
            JOIN(0x80130F54, 1);
            JOIN(0x80130F58, 2);
            CALL(resident_80041768(self, number, 4), 0x80130F60, 2);
            // The step stays at 1, so another call asks resident_80042728 afresh and can call
            // resident_80041768 a second time.
            result = called_80041768;
        }
        else {
            BLOCK(0x80130EDC, 2);
            result = result_0;
        }
    finish:
        JOIN(0x80130F6C, 4);
        return frame.ret();
    }
}

struct StepCountedActor : Actor {
    FIELD(s16, vertical_speed_72, 0x72)  // 8.8
};

/// Moves the record on every call; answers 1 once the integer part of its z is 15550 or more.
Answer move_until_far_z() {
    constexpr int motion_20 = 20, step_0_vertical_speed = -7680, speed = 3072, vertical_speed_step = 576,
                  vertical_speed_limit = 14336, end_z = 15550;
    constexpr Ref<StepCountedActor> self{s0};

    ROUTINE(0x80131D14, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        PASS(0x80131D34, 2, step != step_0);
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80131D44, 7);
            clear_flags_0B_top_bits(self);
            CALL(resident_80041718(self, motion_20, 8), 0x80131D60, 6);
            self->vertical_speed_72() = step_0_vertical_speed;
            self->speed() = speed;
            CALL(resident_80041AC0(self), 0x80131D78, 5);
            ++self->step_byte();
            result = false;
        }
        WHEN(step_1) {
            BLOCK(0x80131D8C, 9);
            // The sum is stored before the test and then cut back to the limit. From -7680 the
            // 38th call gives 14208; the 39th gives 14784 and is cut to 14336.
            if ((self->vertical_speed_72() += vertical_speed_step) > vertical_speed_limit) {
                BLOCK(0x80131DB0, 2);
                self->vertical_speed_72() = vertical_speed_limit;
            }
            JOIN(0x80131DB8, 8);
            add_speed_to_y(self, self->vertical_speed_72());
            CALL(resident_80041A1C(self, 1), 0x80131DD8, 2);
            CALL(resident_80041AC0(self), 0x80131DE0, 5);
            // z is read after the move, so the call that reaches 15550 answers 1 itself.
            result = self->z() >= end_z;
            PASS(0x80131DF4, 1, !result);
        }
        else {
            BLOCK(0x80131D3C, 2);
            result = false;
        }
        JOIN(0x80131DF8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80130EB4, placed::wait_for_progress_bits());
BODY(stage_b, func_80131D14, placed::move_until_far_z());
