// The third group's timed sub-state sequencers: one that repeats its pass three times, and one that waits for the main
// part's y to reach the floor level.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

constexpr int case_count = 5, parameter_4 = 4;

constexpr Routine aim_by_elevation{0x8013731C};

constexpr Ref<ThirdGroupObject> self{s0};
constexpr Int sub_state{v1};

bool progress_is(int value) { return self->progress_record()->progress_counter() == value; }

/// The move: clears the speed when the low half of the move step's report is nonzero. Starts with a call: RUN(first,
/// first + 0xC, ...).
Answer move() {
    constexpr Var<s16> report{v0};

    SECTION(0) {
        CALL(movement_step(self), 0x00, 3);
        if (report) {
            BLOCK(0x0C, 1);
            self->speed() = 0;
        }
        return done();
    }
}

/// From sub-state 2 on, each runs the later ones too.
Answer state_2_sequencer() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u32> cases{0x8010A2F8};
    constexpr int passes = 3, first_pass_time = 15, later_pass_time = 4, aiming_time = 7, speed = 512, sub_state_1 = 1;

    ROUTINE(0x801364F8, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state >= case_count) goto finish;
        BLOCK(0x80136520, 7);
        JUMP(cases[sub_state])
        CASE(0x8013653C, 10) {  // selects the motion
            self->timer() = first_pass_time;
            self->repeat_counter() = passes;
            CALL(select_motion(self, Motion::motion_6, parameter_4), 0x80136564, 3);
            goto advance;
        }
        CASE(0x80136570, 7) {  // counts down, then aims
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8013658C, 2);
            CALL(aim_by_elevation(self), 0x80136594, 4);
            self->timer() = aiming_time;
        advance:
            JOIN(0x801365A4, 2);
            ++self->sub_state();
        }
        CASE(0x801365AC, 7) {  // counts down, then sets the speed
            if (--self->timer() == 0) {
                BLOCK(0x801365C8, 4);
                self->speed() = speed;
                ++self->sub_state();
            }
            JOIN(0x801365D8, 6);  // cues at progress 2
            if (progress_is(2)) {
                BLOCK(0x801365F0, 4);
                RUN(0x80136600, 0x80136600, cue_call(self, sequence_cue));
                BLOCK(0x8013660C, 4);
                ++self->sub_state();
            }
            JOIN(0x8013661C, 2);  // moves until the motion ends
            RUN(0x80136624, 0x80136630, move());
            JOIN(0x80136634, 4);
            if (self->result_80076D68() != 1) goto finish;
            BLOCK(0x80136644, 7);
            if (--self->repeat_counter() == 0) {
                BLOCK(0x80136660, 4);
                back_to_state_1(self);
                goto finish;
            }
            BLOCK(0x80136670, 5);
            CALL(select_motion(self, Motion::motion_6, parameter_4), 0x80136684, 3);
            self->timer() = later_pass_time;
            self->sub_state() = sub_state_1;
        }
        ALSO(0x801365D8);
        ALSO(0x8013661C);
        END_JUMP
    finish:
        JOIN(0x80136690, 5);
        return frame.ret();
    }
}

Answer state_4_sequencer() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Table<u32> cases{0x8010A338};
    constexpr int speed = 2048, sub_state_4 = 4;

    ROUTINE(0x80136C94, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state >= case_count) goto finish;
        BLOCK(0x80136CB8, 7);
        JUMP(cases[sub_state])
        CASE(0x80136CD4, 6) {  // selects the motion
            CALL(select_motion(self, Motion::motion_20, parameter_4), 0x80136CEC, 3);
            goto advance;
        }
        CASE(0x80136CF8, 6) {  // waits for progress 1
            if (!progress_is(1)) goto finish;
            BLOCK(0x80136D10, 3);
            self->speed() = speed;
        advance:
            JOIN(0x80136D1C, 2);
            ++self->sub_state();
        }
        CASE(0x80136D24, 7) {  // the effect once the main part's y is not less than the floor level
            if (self->main_part()->world_y() >= self->floor_level()) {
                BLOCK(0x80136D40, 3);
                CALL(start_by_kind(self, main_link, StartKind::kind_3), 0x80136D4C, 4);
                ++self->sub_state();
            }
            JOIN(0x80136D5C, 2);  // moves, and cues at progress 2
            RUN(0x80136D64, 0x80136D70, move());
            JOIN(0x80136D74, 6);
            if (!progress_is(2)) goto finish;
            BLOCK(0x80136D8C, 4);
            RUN(0x80136D9C, 0x80136D9C, cue_call(self, sequence_cue));
            BLOCK(0x80136DA8, 3);
            self->sub_state() = sub_state_4;
        }
        ALSO(0x80136D5C);
        CASE(0x80136DB4, 4) {  // waits for the end of the motion
            if (self->result_80076D68() != 1) goto finish;
            BLOCK(0x80136DC4, 3);
            back_to_state_1(self);
        }
        END_JUMP
    finish:
        JOIN(0x80136DD0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801364F8, state_2_sequencer());
BODY(stage_a, func_80136C94, state_4_sequencer());
