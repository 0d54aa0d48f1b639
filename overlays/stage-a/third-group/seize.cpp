// The third group's seize sequencer and the placement of the held main actor: it reaches out, pulls the main actor in,
// holds it and tosses it away.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

enum Step { starting, winding_up, reaching, jaws_open, waiting, pulling, holding, tossing, recovering, step_count };

constexpr int blend = 4, wind_up_time = 20, waiting_time = 45, tossing_time = 26;
constexpr int tossed = 2;  // the main actor's sub-state
constexpr int jaws_reach = 100, pulling_speed = 30, snapping_distance = 50;
constexpr Table<u32> cases{0x8010A310};

/// Goes into the high or the low form of an animation, with a cry: RUN(first, first + 0x58, ...).
Answer change_pose(Ptr<ThirdGroupObject> self, int time, int high, int low) {
    constexpr Int animation{a2};

    SECTION(0) {
        BLOCK(0x00, 4);
        self->timer() = time;
        if (self->motion_variant()) {
            BLOCK(0x10, 5);
            animation = high;
        } else {
            BLOCK(0x24, 4);
            animation = low;
        }
        JOIN(0x34, 2);
        CALL(animate(self, animation, blend), 0x3C, 4);
        RUN(0x4C, 0x4C, cry(self, attack_cry));
        BLOCK(0x58, 3);
        return done();
    }
}

/// Reaches high for a main actor that rides something.
Answer reach_out(Ptr<ThirdGroupObject> self) {
    constexpr Int animation{a2};

    SECTION(0x8013672C) {
        BLOCK(0x8013672C, 4);
        if (main_actor->flag_181()) {
            BLOCK(0x8013673C, 6);
            self->motion_variant() = true;
            animation = Animation::reach_high;
        } else {
            BLOCK(0x80136754, 5);
            self->motion_variant() = false;
            animation = Animation::reach_low;
        }
        JOIN(0x80136768, 2);
        CALL(animate(self, animation, blend), 0x80136770, 3);
        return done();
    }
}

void let_go(Ptr<ThirdGroupObject> self) {
    self->hold_phase() = HoldPhase::released;
    main_actor->sub_state() = tossed;
    main_actor->side() = self->reversed();
    self->flags() = ActorFlag::active;
}

Answer seize() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ThirdGroupObject> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x801366A4, 9) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step >= step_count) goto finish;
        BLOCK(0x801366C8, 7);
        JUMP(cases[step])
        CASE(0x801366E4, 8) {  // starting
            self->timer() = wind_up_time;
            CALL(animate(self, Animation::seize_wind_up, blend), 0x80136704, 3);
        }
        CASE(0x80136710, 7) {  // winding_up
            if (--self->timer() != 0) goto finish;
            RUN(0x8013672C, 0x80136770, reach_out(self));
        }
        CASE(0x8013677C, 6) {  // reaching
            if (self->motion_record()->half_04() != 1) goto finish;
            BLOCK(0x80136794, 3);
            self->hold_phase() = HoldPhase::open;
            goto step_done;
        }
        CASE(0x801367A0, 4) {  // jaws_open
            if (self->hold_phase() == HoldPhase::caught) {
                BLOCK(0x801367B0, 5);
                self->hold_phase() = HoldPhase::pulling;
                self->sub_state() = holding;
                goto finish;
            }
            BLOCK(0x801367C4, 4);
            if (self->driver_call_result() != 1) goto finish;
            RUN(0x801367D4, 0x8013682C, change_pose(self, waiting_time, Animation::wait_high, Animation::wait_low));
        }
        CASE(0x80136838, 4) {  // waiting
            if (self->hold_phase() == HoldPhase::caught) {
                BLOCK(0x80136848, 4);
                self->hold_phase() = HoldPhase::pulling;
                self->sub_state() = pulling;
                goto finish;
            }
            BLOCK(0x80136858, 7);
            if (--self->timer() != 0) goto finish;
            BLOCK(0x80136874, 3);
            self->hold_phase() = HoldPhase::released;
            goto roam_again;
        }
        CASE(0x80136880, 4) {  // pulling
            if (self->hold_phase() != HoldPhase::holding) goto finish;
            BLOCK(0x80136890, 3);
        }
        CASE(0x8013689C, 4) {  // holding
            if (self->driver_call_result() != 1) goto finish;
            RUN(0x801368AC, 0x80136904, change_pose(self, tossing_time, Animation::toss_high, Animation::toss_low));
        }
        CASE(0x80136910, 7) {  // tossing
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8013692C, 10);
            let_go(self);
        step_done:
            JOIN(0x80136954, 1);
        }
        CASE(0x80136960, 4) {  // recovering
            if (self->driver_call_result() != 1) goto finish;
            BLOCK(0x80136970, 1);
        roam_again:
            JOIN(0x80136974, 2);
            resume_roaming(self);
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

// ---- the main actor in its jaws ----

constexpr LocalRecord<ShortVector> jaws{24};
/// The grip point as it was added up: the first subtractions take it from here, not from the frame.
constexpr Int grip_x{t0}, grip_y{t1}, grip_z{t2};

void put_in_jaws() {
    main_actor->x() = jaws->x();
    main_actor->y() = jaws->y();
    main_actor->z() = jaws->z();
}

/// Pulls the main actor in by one step, or snaps it into place. That is also at once when it is on the object's side
/// of the jaws, or anywhere at a larger x than they are.
Answer pull(Ref<ThirdGroupObject> self) {
    constexpr Ref<MainActor> player{s1};
    constexpr Var<s16> dx{s0}, root{v0}, distance{a3};
    constexpr Int scaled{v1}, step_x{a2}, step_y{a1};

    SECTION(0x80136A24) {
        BLOCK(0x80136A24, 13);
        player = main_actor;
        step_y = s16(grip_x - self->x());
        dx = grip_x - player->x();
        IF (mul(step_y, dx) >= 0, OR(0x80136A58, 4, dx <= snapping_distance)) {
            BLOCK(0x80136A68, 8);
            self->hold_phase() = HoldPhase::holding;
            put_in_jaws();
            return done();
        }
        BLOCK(0x80136A88, 21);
        jaws->y() = grip_y = s16(grip_y - player->y());
        jaws->z() = grip_z = s16(grip_z - player->z());
        CALL(resident_isqrt(sum_of_squares(dx, grip_y, grip_z)), 0x80136ADC, 8);
        distance = root;
        scaled = dx * pulling_speed;
        RUN(0x80136AFC, 0x80136B14, checked_divide(scaled, distance));
        JOIN(0x80136B18, 9);
        step_x = quotient();
        scaled = jaws->y() * pulling_speed;
        RUN(0x80136B3C, 0x80136B54, checked_divide(scaled, distance));
        JOIN(0x80136B58, 9);
        step_y = quotient();
        scaled = jaws->z() * pulling_speed;
        RUN(0x80136B7C, 0x80136B94, checked_divide(scaled, distance));
        JOIN(0x80136B98, 12);
        player->x() += step_x;
        player->y() += step_y;
        player->z() += quotient();
        return done();
    }
}

/// Keeps the main actor in the jaws, tilted as the neck is.
Answer hold_fast(Ref<ThirdGroupObject> self) {
    constexpr Var<s16> distance{v0};
    constexpr Int elevation{v0}, tilt{a0};

    SECTION(0x80136BC8) {
        BLOCK(0x80136BC8, 16);
        {
            const s16 across = s16(grip_x - self->x());
            const s16 along = s16(grip_z - self->z());
            a0 = sum_of_squares(across, along);
        }
        CALL(resident_isqrt(a0), 0x80136C08, 8);
        CALL(resident_atan2(s16(jaws->y() - self->y()), distance), 0x80136C28, 5);
        tilt = elevation & angle_mask;
        if (!self->reversed()) {
            BLOCK(0x80136C3C, 2);
            tilt = full_turn - tilt;
        }
        JOIN(0x80136C44, 6);
        if (main_actor->side() != 1) {
            BLOCK(0x80136C5C, 1);
            tilt = full_turn - tilt;
        }
        JOIN(0x80136C60, 7);
        main_actor->rotation_z() = tilt;
        put_in_jaws();
        return done();
    }
}

Answer place_held_actor() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<ShortVector> jaws_offset{16};
    constexpr Ref<ThirdGroupObject> self{s2};
    constexpr Ref<Part> head{s0};

    ROUTINE(0x8013698C, 11) {
        frame.open();
        self = a0;
        if (self->hold_phase() >= HoldPhase::pulling) {
            BLOCK(0x801369B8, 8);
            head = self->main_part();
            jaws_offset->x() = jaws_reach;
            jaws_offset->y() = 0;
            jaws_offset->z() = 0;
            CALL(rotate_by_matrix(head->matrix(), jaws_offset, jaws), 0x801369D8, 19);
            grip_x = jaws->x() += head->x();
            grip_y = jaws->y() += head->y();
            grip_z = jaws->z() += head->z();
            if (self->hold_phase() == HoldPhase::pulling) {
                RUN(0x80136A24, 0x80136B98, pull(self));
            } else {
                RUN(0x80136BC8, 0x80136C60, hold_fast(self));
            }
        }
        JOIN(0x80136C7C, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801366A4, seize());
BODY(stage_a, func_8013698C, place_held_actor());
