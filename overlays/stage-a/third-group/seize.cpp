// The third group's seize sequencer and the placement of the held main actor: it opens a window, pulls the main actor
// in to its grip point, holds it there and releases it.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

enum Step {
    sub_state_0,
    sub_state_1,
    sub_state_2,
    sub_state_3,
    sub_state_4,
    sub_state_5,
    sub_state_6,
    sub_state_7,
    sub_state_8,
    case_count
};

constexpr int parameter_4 = 4, sub_state_0_time = 20, window_time = 45, closing_time = 26;
constexpr int new_sub_state = 2;  // the one that the main actor is handed as it is released
constexpr int input_x = 100, pull_step = 30, snap_distance = 50;
constexpr Table<u32> cases{0x8010A310};

/// Selects the first or the second motion by the variant flag, with the cue: RUN(first, first + 0x58, ...).
Answer select_by_variant(Ptr<ThirdGroupObject> self, int time, int first, int second) {
    constexpr Int motion{a2};

    SECTION(0) {
        BLOCK(0x00, 4);
        self->timer() = time;
        if (self->variant_flag()) {
            BLOCK(0x10, 5);
            motion = first;
        } else {
            BLOCK(0x24, 4);
            motion = second;
        }
        JOIN(0x34, 2);
        CALL(select_motion(self, motion, parameter_4), 0x3C, 4);
        RUN(0x4C, 0x4C, cue_call(self, sequence_cue));
        BLOCK(0x58, 3);
        return done();
    }
}

/// Chooses the variant flag by the main actor's byte +0x181, and its motion.
Answer choose_variant(Ptr<ThirdGroupObject> self) {
    constexpr Int motion{a2};

    SECTION(0x8013672C) {
        BLOCK(0x8013672C, 4);
        if (main_actor->flag_181()) {
            BLOCK(0x8013673C, 6);
            self->variant_flag() = true;
            motion = Motion::motion_13;
        } else {
            BLOCK(0x80136754, 5);
            self->variant_flag() = false;
            motion = Motion::motion_14;
        }
        JOIN(0x80136768, 2);
        CALL(select_motion(self, motion, parameter_4), 0x80136770, 3);
        return done();
    }
}

void release_main_actor(Ptr<ThirdGroupObject> self) {
    self->hold_phase() = HoldPhase::released;
    main_actor->sub_state() = new_sub_state;
    main_actor->facing_flag() = self->facing_flag();
    self->kind_active_byte() = ActorFlag::bit_0x01;
}

Answer seize() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ThirdGroupObject> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x801366A4, 9) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step >= case_count) goto finish;
        BLOCK(0x801366C8, 7);
        JUMP(cases[step])
        CASE(0x801366E4, 8) {  // sub-state 0
            self->timer() = sub_state_0_time;
            CALL(select_motion(self, Motion::motion_12, parameter_4), 0x80136704, 3);
        }
        CASE(0x80136710, 7) {  // sub-state 1
            if (--self->timer() != 0) goto finish;
            RUN(0x8013672C, 0x80136770, choose_variant(self));
        }
        CASE(0x8013677C, 6) {  // sub-state 2
            if (self->progress_record()->progress_counter() != 1) goto finish;
            BLOCK(0x80136794, 3);
            self->hold_phase() = HoldPhase::open;
            goto step_done;
        }
        CASE(0x801367A0, 4) {  // sub-state 3
            if (self->hold_phase() == HoldPhase::answered) {
                BLOCK(0x801367B0, 5);
                self->hold_phase() = HoldPhase::pulling;
                self->sub_state() = sub_state_6;
                goto finish;
            }
            BLOCK(0x801367C4, 4);
            if (self->result_80076D68() != 1) goto finish;
            RUN(0x801367D4, 0x8013682C, select_by_variant(self, window_time, Motion::motion_15, Motion::motion_16));
        }
        CASE(0x80136838, 4) {  // sub-state 4: the window
            if (self->hold_phase() == HoldPhase::answered) {
                BLOCK(0x80136848, 4);
                self->hold_phase() = HoldPhase::pulling;
                self->sub_state() = sub_state_5;
                goto finish;
            }
            BLOCK(0x80136858, 7);
            if (--self->timer() != 0) goto finish;
            BLOCK(0x80136874, 3);
            self->hold_phase() = HoldPhase::released;
            goto back_to_state_1;
        }
        CASE(0x80136880, 4) {  // sub-state 5
            if (self->hold_phase() != HoldPhase::held) goto finish;
            BLOCK(0x80136890, 3);
        }
        CASE(0x8013689C, 4) {  // sub-state 6
            if (self->result_80076D68() != 1) goto finish;
            RUN(0x801368AC, 0x80136904, select_by_variant(self, closing_time, Motion::motion_17, Motion::motion_18));
        }
        CASE(0x80136910, 7) {  // sub-state 7
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8013692C, 10);
            release_main_actor(self);
        step_done:
            JOIN(0x80136954, 1);
        }
        CASE(0x80136960, 4) {  // sub-state 8
            if (self->result_80076D68() != 1) goto finish;
            BLOCK(0x80136970, 1);
        back_to_state_1:
            JOIN(0x80136974, 2);
            back_to_state_1(self);
            goto finish;
        }
        END_JUMP
        JOIN(0x80136958, 2);
        ++self->sub_state();
    finish:
        JOIN(0x8013697C, 4);
        return frame.ret();
    }
}

// ---- the main actor at the grip point ----

constexpr LocalRecord<ShortVector> grip{24};
/// The grip point as it was added up: the first subtractions take it from here, not from the frame.
constexpr Int grip_x{t0}, grip_y{t1}, grip_z{t2};

void place_at_grip() {
    main_actor->x() = grip->x();
    main_actor->y() = grip->y();
    main_actor->z() = grip->z();
}

/// Pulls the main actor toward the grip point by a step of 30, or snaps it there: when dr x dm is not negative, or
/// when dm is at most 50 (dr = grip x - record x, dm = grip x - main actor x).
Answer pull(Ref<ThirdGroupObject> self) {
    constexpr Ref<MainActor> held{s1};
    constexpr Var<s16> dm{s0}, root{v0}, d{a3};
    constexpr Int scaled{v1}, sx{a2}, sy{a1};
    constexpr Int dr{a1};  // a1 holds dr first, sy later

    SECTION(0x80136A24) {
        BLOCK(0x80136A24, 13);
        held = main_actor;
        dr = s16(grip_x - self->x());
        dm = grip_x - held->x();
        IF (mul(dr, dm) >= 0, OR(0x80136A58, 4, dm <= snap_distance)) {
            BLOCK(0x80136A68, 8);
            self->hold_phase() = HoldPhase::held;
            place_at_grip();
            return done();
        }
        BLOCK(0x80136A88, 21);
        grip->y() = grip_y = s16(grip_y - held->y());
        grip->z() = grip_z = s16(grip_z - held->z());
        CALL(resident_isqrt(sum_of_squares(dm, grip_y, grip_z)), 0x80136ADC, 8);
        d = root;
        scaled = dm * pull_step;
        RUN(0x80136AFC, 0x80136B14, checked_divide(scaled, d));
        JOIN(0x80136B18, 9);
        sx = quotient();
        scaled = grip->y() * pull_step;
        RUN(0x80136B3C, 0x80136B54, checked_divide(scaled, d));
        JOIN(0x80136B58, 9);
        sy = quotient();
        scaled = grip->z() * pull_step;
        RUN(0x80136B7C, 0x80136B94, checked_divide(scaled, d));
        JOIN(0x80136B98, 12);
        held->x() += sx;
        held->y() += sy;
        held->z() += quotient();
        return done();
    }
}

/// Keeps the main actor at the grip point, and sets its angle from the elevation of the grip point seen from the
/// record.
Answer keep_at_grip(Ref<ThirdGroupObject> self) {
    constexpr Var<s16> h{v0};
    constexpr Int elevation{v0}, a{a0};

    SECTION(0x80136BC8) {
        BLOCK(0x80136BC8, 16);
        {
            const s16 dx = s16(grip_x - self->x());
            const s16 dz = s16(grip_z - self->z());
            a0 = sum_of_squares(dx, dz);
        }
        CALL(resident_isqrt(a0), 0x80136C08, 8);
        CALL(resident_atan2(s16(grip->y() - self->y()), h), 0x80136C28, 5);
        a = elevation & angle_mask;
        if (!self->facing_flag()) {
            BLOCK(0x80136C3C, 2);
            a = full_turn - a;
        }
        JOIN(0x80136C44, 6);
        if (main_actor->facing_flag() != 1) {
            BLOCK(0x80136C5C, 1);
            a = full_turn - a;
        }
        JOIN(0x80136C60, 7);
        main_actor->angle_58() = a;
        place_at_grip();
        return done();
    }
}

Answer place_held_actor() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<ShortVector> input_vector{16};
    constexpr Ref<ThirdGroupObject> self{s2};
    constexpr Ref<Part> main_part{s0};

    ROUTINE(0x8013698C, 11) {
        frame.open();
        self = a0;
        if (self->hold_phase() >= HoldPhase::pulling) {
            BLOCK(0x801369B8, 8);
            main_part = self->main_part();
            input_vector->x() = input_x;
            input_vector->y() = 0;
            input_vector->z() = 0;
            CALL(resident_800844C0(main_part->transform_block(), input_vector, grip), 0x801369D8, 19);
            grip_x = grip->x() += main_part->x();
            grip_y = grip->y() += main_part->y();
            grip_z = grip->z() += main_part->z();
            if (self->hold_phase() == HoldPhase::pulling) {
                RUN(0x80136A24, 0x80136B98, pull(self));
            } else {
                RUN(0x80136BC8, 0x80136C60, keep_at_grip(self));
            }
        }
        JOIN(0x80136C7C, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801366A4, seize());
BODY(stage_a, func_8013698C, place_held_actor());
