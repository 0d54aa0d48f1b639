// Two workers that take turns with other game code through progress_800BFA3B: the approach sequence, which sets a
// direction and reports two marks as it passes them, and the lift sequence, which raises the y half in two stages.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

// Steps two actors through sequences kept in sub_state_05, one call at a time, with
// progress_800BFA3B as the shared signal. run_approach() jumps through a table, waits for its
// start value, sets direction and speed, then watches z and x and writes a value back at the
// second mark and at the edge. run_lift() uses a compare tree and alternates two waits with two
// rises. Both finish with a notify step whichever case ran.
constexpr Table<u32> approach_cases{0x80109ECC};

constexpr Ref<MultiActor> self{s0};

Call set_byte_1_and_call_80041A1C() {
    self->notify_byte() = true;
    return resident_80041A1C(self, 1);
}

Answer run_approach() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int case_count = 11, angle_1326 = 1326, speed = 3072, first_mark_z = 1600, second_mark_z = 1100;
    constexpr int call_80041718_a1 = 4, call_800440E4_a1 = 180, a2_value = 4;
    constexpr Int sub_state{v1}, sine{v0}, cosine{v0};

    ROUTINE(0x80126AD8, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        // Keeps the table index within its 11 entries; a larger sub-state gets only the common
        // tail.
        if (sub_state >= case_count) goto finish;
        BLOCK(0x80126AFC, 7);
        JUMP(approach_cases[sub_state], v0)
        CASE(0x80126B18, 5) {
            if (progress_800BFA3B != HandShake3B::approach_start) goto finish;
            BLOCK(0x80126B2C, 2);
            CALL(resident_cos(angle_1326), 0x80126B34, 4);
            // Both answers arrive in v0, so the cosine must be stored before the sine is
            // requested.
            self->direction_x() = cosine >> 4;
            CALL(resident_sin(-angle_1326), 0x80126B44, 6);
            self->direction_z() = sine >> 4;
            self->speed() = speed;
            goto advance;
        }
        CASE(0x80126B5C, 5) {
            // Mark tests go by falling z. A z of 1000 is below both 1600 and 1100, so a single
            // call would make the first-mark calls, report the second mark and raise the sub-state
            // twice.
            if (self->z() < first_mark_z) {
                BLOCK(0x80126B70, 4);
                CALL(resident_80041718(scratch_1F800214.get(), call_80041718_a1, a2_value), 0x80126B80, 5);
                CALL(resident_800440E4(main_actor, call_800440E4_a1, a2_value), 0x80126B94, 4);
                ++self->sub_state_05();
            }
            JOIN(0x80126BA4, 5);
            CALL(set_byte_1_and_call_80041A1C(), 0x80126BB8, 5);
            if (self->z() >= second_mark_z) goto finish;
            BLOCK(0x80126BCC, 3);
            progress_800BFA3B = HandShake3B::second_mark_passed;
        advance:
            JOIN(0x80126BD8, 4);
            ++self->sub_state_05();
        }
        CASE(0x80126BE8, 5) {
            CALL(set_byte_1_and_call_80041A1C(), 0x80126BFC, 4);
            // Reaching zero on either axis ends the move: x = 40 with z = -3 sets both to 0. Index
            // 10 is the last one the range test lets through.
            IF (self->x() > 0, AND(0x80126C0C, 4, self->z() > 0)) goto finish;
            BLOCK(0x80126C1C, 7);
            self->z() = 0;
            self->x() = 0;
            progress_800BFA3B = HandShake3B::edge_reached;
            self->sub_state_05() = case_index_10;
        }
        CASE(0x80126C38, 2) {
            self->notify_byte() = true;
        }
        // The join inside the mark case is a jump target too; entering there skips the first-mark
        // test and its two calls.
        ALSO(0x80126BA4);
        ALSO(0x80126C40);
        END_JUMP
    finish:
        JOIN(0x80126C40, 4);
        RUN(0x80126C50, 0x80126C50, notify_if_flag_set(self));
        BLOCK(0x80126C58, 4);
        return frame.ret();
    }
}

constexpr LocalRecord<ShortVector> vector{16};

// Rewrites only x and z. The caller sets y beforehand, and the four spawns share it.
Call spawn_effect_record_at(s32 x, s32 z) {
    constexpr int value_5 = 5, value_2 = 2;
    vector->x() = x;
    vector->z() = z;
    return spawn_effect_record(value_5, vector, value_2);
}

Answer four_effect_record_spawns() {
    SECTION(0x80126D7C) {
        BLOCK(0x80126D7C, 10);
        vector->y() = -8504;
        CALL(spawn_effect_record_at(12786, 7754), 0x80126DA4, 8);
        CALL(spawn_effect_record_at(13589, 7354), 0x80126DC4, 8);
        CALL(spawn_effect_record_at(12386, 6951), 0x80126DE4, 8);
        CALL(spawn_effect_record_at(13189, 6551), 0x80126E04, 1);
        v0 = 1;
        return done();
    }
}

Answer run_lift() {
    enum Step { step_0, step_1, step_2, step_3 };
    constexpr Frame frame{32, 24, s0, ra};
    constexpr int y_step = 16, stop_y = 635, tick_period = 8;
    // The sub-state stays in a0 and the compare tree's 1 in a1 from the dispatch on, so the last call finds a1 = 1
    // unless the four calls were made; the sub-state is read again into v0 for them.
    constexpr Int sub_state{a0}, one{a1}, sub_state_again{v0};

    ROUTINE(0x80126C68, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        one = 1;
        RUN(0x80126C88, 0x80126CB0, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(step_0) {
            IF (AT(0x80126CB8, 4, progress_800BFA3B == HandShake3B::lift_start)) {
                BLOCK(0x80126CC8, 2);
                self->sub_state_05() = step_1;
            }
        }
        WHEN(step_1) {
            // Adds first, then clamps: from 632 the sum is 648, so y becomes 635 and the lift
            // reports that it stopped.
            IF (AT(0x80126CD0, 9, (self->y() += y_step) >= stop_y)) {
                BLOCK(0x80126CF4, 8);
                progress_800BFA3B = HandShake3B::lift_stopped;
                self->y() = stop_y;
                ++self->sub_state_05();
            }
        }
        WHEN(step_2) {
            IF (AT(0x80126D14, 5, progress_800BFA3B == HandShake3B::second_lift_start)) {
                BLOCK(0x80126D28, 2);
                self->sub_state_05() = step_3;
            }
        }
        WHEN(step_3) {
            // No height limits this second rise. y grows by 16 per call until the shared byte
            // reads second_lift_end, and that call hands the actor to main state 3 without moving
            // it.
            IF (AT(0x80126D30, 4, progress_800BFA3B != HandShake3B::second_lift_end)) {
                BLOCK(0x80126D40, 5);
                self->y() += y_step;
            } else {
                BLOCK(0x80126D54, 1);
                set_main_state_3(self);
            }
        }
        JOIN(0x80126D58, 4);
        // The sub-state is read afresh, so the call that leaves step_0 can already spawn. The
        // remainder test lets the four spawns through at counter values such as 0, 8 and 16.
        IF ((sub_state_again = self->sub_state_05()) != step_0,
            AND(0x80126D68, 5, scratchpad_counter % tick_period == 0))
            RUN(0x80126D7C, 0x80126E04, four_effect_record_spawns());
        JOIN(0x80126E08, 3);
        CALL(notify(self), 0x80126E14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_80126AD8, multi_actor::run_approach());
BODY(stage_a, func_80126C68, multi_actor::run_lift());
