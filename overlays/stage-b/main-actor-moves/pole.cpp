// The main actor on a pole. It climbs one that gives it grip; on any other it swings round and slips down.
#include "overlays/stage-b/main-actor-moves/moves.h"

namespace stage_b_moves {
namespace {

// `turn_rate` is the rate of a swing. `counter` is how far the swing has come, or how long the main actor has rested.

/// Values of `step` on a slippery pole, and on one that it can climb.
enum SlipStep { taking_hold, swinging, swung, slipping };
enum ClimbStep { resting = 3, climbing = 5, leaning_out = 6, climb_steps };

enum Pose { glance_pose = 39, other_glance_pose, climb_pose = 52, swing_pose = 55, descend_pose = 61 };
enum LeanPose { lean_pose = 168, lean_back_pose };
/// What resident_80062A30 does along the pole.
enum Travel { upward = 0, swinging_down = 69, downward = 129, slipping_down = 133 };

constexpr int pole_kind = 1, first_climbable_variant = 98;
constexpr int sure_grip = 0x40;  // in the main actor's status
constexpr int swing_flag = 4, lasting_flags = 3;
constexpr int rest_time = 90, settled = 8;  // the second: a `counter` that allows the next swing at once
constexpr int rub_sound = 39, rub_sound_third = -70, up_rub_second = -5, down_rub_second = -3;

constexpr Table<u32> climb_cases{0x80109C5C};
constexpr Routine await_input_routine{0x801131E0}, cling_routine{0x801133CC};

Call travel(Ptr<Actor> self, Ptr<Actor> pole, Travel manner) { return resident_80062A30(self, pole, manner); }
Call rub(s32 second) { return play_sound(rub_sound, second, rub_sound_third); }
bool rub_is_due() { return (tick_half & 3) == 0; }
bool is_held(Cell<u16> mask) { return input_bits & mask; }

// The flags byte is read before the stores that precede its own.

void begin_swing(Ptr<MainActor> self) {
    const u8 flags = self->flags();
    self->step() = taking_hold;
    self->turn_rate() = 0;
    self->counter() = 0;
    self->flags() = flags | swing_flag;
}

/// The two callers keep the flags and the new step in registers of their own.
void end_swing(Ptr<MainActor> self, Int flags, Int step) {
    flags = self->flags();
    step = slipping;
    self->counter() = 0;
    self->step() = step;
    self->turn_rate() = 0;
    flags = flags & lasting_flags;
    self->flags() = flags;
}

/// Turning to side 1 stores the side before it reads the facing; turning to side 0 reads the facing first.
void turn_to_side(Ptr<MainActor> self, s32 side) {
    s16 facing = 0;
    if (!side) facing = self->facing();
    self->side() = side;
    if (side) facing = self->facing();
    self->steering() = direction_held | side;
    self->flags_14A() = direction_held | side;
    self->heading() = facing + side * half_turn;
}

/// Blocks 4, `count`: RUN(first, first + 0x10, ...).
Answer travel_in_pose(Ref<MainActor> self, Ref<Actor> pole, Pose pose, Travel manner, int count) {
    SECTION(0) {
        CALL(resident_object_change_state(self, pose, 0), 0x00, 4);
        CALL(travel(self, pole, manner), 0x10, count);
        return done();
    }
}

/// One frame of a swing to the pole's other side. Answers whether it is there.
Answer swing_round(Ref<MainActor> self) {
    constexpr Int rate{v1}, heading{v0}, side{a1}, mode{a0};

    SECTION(0) {
        {
            const u16 turned = self->counter();
            rate = self->turn_rate();
            side = self->side();
            mode = self->hold_mode();
            self->counter() = turned + rate;
        }
        if (side == mode) {
            BLOCK(0x00, 3);
            heading = self->heading() - rate;
        } else {
            BLOCK(0x0C, 4);
            heading = self->heading() + self->turn_rate();
        }
        JOIN(0x1C, 6);
        self->heading() = heading;
        v0 = s16(self->counter()) <= half_turn;  // the test, left in v0
        if (v0) return done(false);
        BLOCK(0x34, 4);
        if (self->side() == 0) {
            BLOCK(0x44, 9);
            turn_to_side(self, 1);
        } else {
            BLOCK(0x68, 5);
            turn_to_side(self, 0);
        }
        return done(true);
    }
}

/// A frame of rest on a climbable pole: starts what the player asks for, or after a while writes 72 to
/// progress_800BF840.
Answer await_input() {
    constexpr Frame medium_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> pole{s1};
    constexpr int swing_delay = 6, long_wait_count = 151, long_wait_code = 72;

    ROUTINE(0x801131E0, 14) {
        medium_frame.open();
        self = a0, pole = a1;
        if (++self->counter() >= swing_delay) {
            IF (AT(0x80113218, 8, is_held(input_mask_a)), AND(0x80113238, 4, self->side() == 0)) goto swing;
            BLOCK(0x80113248, 7);
            if (is_held(input_mask_b)) {
                BLOCK(0x80113264, 4);
                if (self->side() != 1) goto no_swing;
                BLOCK(0x80113274, 1);
            swing:
                JOIN(0x80113278, 9);
                begin_swing(self);
                CALL(resident_object_change_state(self, swing_pose, 0), 0x8011329C, 2);
                goto finish;
            }
        }
        BLOCK(0x801132A4, 1);
    no_swing:
        JOIN(0x801132A8, 7);
        IF (is_held(input_mask_a), AND(0x801132C4, 4, self->side() == 1)) goto lean_out;
        IF (AT(0x801132D4, 8, is_held(input_mask_b)), AND(0x801132F4, 4, self->side() == 0)) {
            BLOCK(0x80113304, 1);
        lean_out:
            JOIN(0x80113308, 5);
            self->step() = leaning_out;
            CALL(resident_object_change_state(self, lean_pose, 0), 0x8011331C, 2);
        } else IF (AT(0x80113324, 5, input_bits & Pad::up)) {
            BLOCK(0x80113338, 5);
            self->step() = climbing;
            RUN(0x8011334C, 0x8011335C, travel_in_pose(self, pole, climb_pose, upward, 2));
        } else IF (AT(0x80113364, 3, input_bits & Pad::down)) {
            BLOCK(0x80113370, 5);
            self->step() = climbing;
            RUN(0x80113384, 0x80113394, travel_in_pose(self, pole, descend_pose, downward, 2));
        } else {
            BLOCK(0x8011339C, 5);
            v0 = self->counter() < long_wait_count;
            v1 = progress_page;  // readied for the byte, left at the return
            if (!v0) {
                BLOCK(0x801133B0, 2);
                v0 = long_wait_code;
                progress_800BF840 = v0;
            }
        }
    finish:
        JOIN(0x801133B8, 5);
        return medium_frame.ret();
    }
}

// ---- a frame on the pole ----

/// What is left to do after a step. `new_pose` takes the two views below.
enum Sequel { nothing, animation, new_pose, leaning_back };

constexpr Ref<MainActor> self{s1};
constexpr Ref<Actor> pole{s0};
constexpr Int pose{a1}, blend{a2}, step{v1};

constexpr Address go_up = 0x801138BC, go_down = 0x801138F4;

Answer slip() {
    constexpr Int arrived{a0};

    SECTION(0x80113420) {
        BLOCK(0x80113420, 4);
        step = self->step();
        RUN(0x80113430, 0x80113458, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(taking_hold) {
            BLOCK(0x80113460, 2);
            CALL(resident_80063098(self), 0x80113468, 2);
            CALL(run_motion_step(self), 0x80113470, 2);
            goto sink;
        }
        WHEN(swinging) {
            BLOCK(0x80113478, 2);
            CALL(run_motion_step(self), 0x80113480, 7);
            RUN(0x8011349C, 0x80113504, swing_round(self));
            if ((arrived = passed())) {
                JOIN(0x80113518, 8);
                arrived = true;
                end_swing(self, v1, v0);
            }
            JOIN(0x80113538, 2);
            if (arrived) {
                BLOCK(0x80113540, 3);
                CALL(travel(self, pole, slipping_down), 0x8011354C, 2);
            } else {
            sink:
                BLOCK(0x80113554, 3);
                CALL(travel(self, pole, swinging_down), 0x80113560, 2);
            }
        }
        WHEN(swung) {
            BLOCK(0x80113568, 11);
            const u8 flags = self->flags();
            self->step() = taking_hold;
            self->turn_rate() = 0;
            self->selector() = 0;
            self->counter() = 0;
            self->flags() = flags | swing_flag;
            pose = clinging_pose, blend = 4;
            return done(new_pose);
        }
        WHEN(slipping) {
            BLOCK(0x80113594, 3);
            RUN(0x801135A0, 0x801135B0, travel_in_pose(self, pole, descend_pose, slipping_down, 6));
            if (rub_is_due()) {
                BLOCK(0x801135C8, 3);
                CALL(rub(down_rub_second), 0x801135D4, 2);
            }
            return done(animation);
        }
        return done(nothing);
    }
}

Answer keep_climbing() {
    SECTION(0x80113738) {
        CALL(run_motion_step(self), 0x80113738, 6);
        if (input_bits & Pad::up) {
            BLOCK(0x80113750, 5);
            if (rub_is_due()) {
                BLOCK(0x80113764, 4);
                CALL(rub(up_rub_second), 0x80113774, 2);
            }
            return continue_at(go_up);
        }
        BLOCK(0x8011377C, 3);
        if (input_bits & Pad::down) {
            BLOCK(0x80113788, 5);
            if (rub_is_due()) {
                BLOCK(0x8011379C, 4);
                CALL(rub(down_rub_second), 0x801137AC, 2);
            }
            return continue_at(go_down);
        }
        BLOCK(0x801137B4, 8);
        self->step() = resting;
        self->counter() = settled;
        CALL(resident_object_change_state(self, clinging_pose, 4), 0x801137D4, 3);
        self->timer() = rest_time;
        return done(nothing);
    }
}

Answer keep_leaning() {
    SECTION(0x801137F8) {
        if (!(input_bits & Pad::directions)) return done(leaning_back);
        IF (AT(0x801137F8, 6, is_held(input_mask_a)), AND(0x80113810, 4, self->side() == 0)) {
            // The compiler wrote the swing's start once for each side.
            BLOCK(0x80113820, 10);
            begin_swing(self);
            pose = swing_pose, blend = 0;
            return done(new_pose);
        }
        BLOCK(0x80113848, 7);
        if (!is_held(input_mask_b)) {
            BLOCK(0x8011389C, 1);
        } else IF (AT(0x80113864, 4, self->side() == 1)) {
            BLOCK(0x80113874, 10);
            begin_swing(self);
            pose = swing_pose, blend = 0;
            return done(new_pose);
        }
        JOIN(0x801138A0, 5);
        if (input_bits & Pad::up) {
            BLOCK(0x801138B4, 2);
            self->step() = climbing;
            JOIN(0x801138BC, 3);  // go_up
            RUN(0x801138C8, 0x801138D8, travel_in_pose(self, pole, climb_pose, upward, 2));
            return done(nothing);
        }
        BLOCK(0x801138E0, 3);
        if (!(input_bits & Pad::down)) return done(animation);
        BLOCK(0x801138EC, 2);
        self->step() = climbing;
        JOIN(0x801138F4, 3);  // go_down
        RUN(0x80113900, 0x80113910, travel_in_pose(self, pole, descend_pose, downward, 2));
        return done(nothing);
    }
}

/// Left alone, the main actor rests and glances about in turn.
Answer climb() {
    SECTION(0x801135DC) {
        BLOCK(0x801135DC, 5);
        if ((step = self->step()) >= climb_steps) return done(nothing);
        BLOCK(0x801135F0, 7);
        step = climb_cases.address + step * 4;  // the jump leaves the step's slot in v1
        JUMP((Cell<u32>{u32(step)}), v0)
        CASE(0x8011360C, 2) {
            CALL(resident_80063098(self), 0x80113614, 2);
            return done(animation);
        }
        CASE(0x8011361C, 2) {
            CALL(resident_80063158(self), 0x80113624, 2);
            return done(animation);
        }
        CASE(0x8011362C, 6) {
            self->selector() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, clinging_pose, 4), 0x80113644, 12);
            v0 = self->step();
            v1 = rest_time;
            self->timer() = v1;
            self->step() = v0 + 1;
            ENTRY(0x80113658, 7);
            if (--self->timer() != 0) goto wait;
            BLOCK(0x80113674, 6);
            v0 = self->step();
            v1 = rest_time;
            self->timer() = v1;
            self->step() = v0 + 1;
            CALL(resident_rand(), 0x8011368C, 3);
            if (v0 & 1) {
                BLOCK(0x801136A0, 1);
                pose = glance_pose;
            } else {
                BLOCK(0x80113698, 2);
                pose = other_glance_pose;
            }
            JOIN(0x801136A4, 1);
            blend = 0;
        }
        ALSO(0x80113658);
        CASE(0x801136C4, 7) {
            if (--self->timer() != 0) goto wait;
            BLOCK(0x801136E0, 5);
            --self->step();
            CALL(resident_rand(), 0x801136F4, 9);
            {
                const s32 rest = rest_time + 30 * (v0 & 3);
                v0 = self->counter() < settled;
                self->timer() = rest;
            }
            if (v0) {
                BLOCK(0x80113718, 2);
                self->counter() = settled;
            }
            JOIN(0x80113720, 4);
            pose = clinging_pose, blend = 4;
        }
        CASE(0x80113730, 2) {
            RUN(0x80113738, 0x801137D4, keep_climbing());
            return done(verdict());
        }
        CASE(0x801137E0, 6) {
            RUN(0x801137F8, 0x80113910, keep_leaning());
            return done(verdict());
        }
        END_JUMP_WITH_WORD
        JOIN(0x801136A8, 2);
        CALL(resident_object_change_state(self, pose, blend), 0x801136B0, 1);
    wait:
        JOIN(0x801136B4, 2);
        CALL(await_input_routine(self, pole), 0x801136BC, 2);
        return done(animation);
    }
}

/// With a2 set, the main actor is only put in its place. a3 says that the pole itself gives grip.
Answer cling() {
    constexpr Frame full_frame{32, 16, s1, s0, ra, s2};  // the shared frame, saved in another order
    constexpr Int held_still{a2}, climbable{a3};
    constexpr Ref<Part> anchor{s2};

    ROUTINE(0x801133CC, 9) {
        full_frame.open();
        self = a0, pole = a1;
        self->byte_160() = 0;
        if (held_still) goto place;
        IF (AT(0x801133F0, 2, climbable), OR(0x801133F8, 5, stage_in_plain_form()),
            OR(0x8011340C, 5, self->status() & sure_grip)) {
            RUN(0x801135DC, 0x80113910, climb());
        } else {
            RUN(0x80113420, 0x801135D4, slip());
        }
        SELECT(verdict())
        WHEN(animation) {
            BLOCK(0x80113918, 2);
            CALL(run_motion_step(self), 0x80113920, 2);
        }
        WHEN(leaning_back) {
            BLOCK(0x80113928, 9);
            self->timer() = rest_time;
            self->counter() = settled;
            self->step() = resting;
            pose = lean_back_pose, blend = 0;
            goto change_pose;
        }
        WHEN(new_pose) {
        change_pose:
            JOIN(0x8011394C, 2);
            CALL(resident_object_change_state(self, pose, blend), 0x80113954);
        }
    place:
        BLOCK(0x80113954, 4);
        v0 = self->held();
        anchor = self->anchor();
        if (v0) {
            BLOCK(0x80113964, 7);
            RUN(0x80113980, 0x801139A8, place_round_anchor(self, anchor, 8, &t0));
        }
        JOIN(0x801139C8, 11);
        // As place_at_hold_height, leaving the hold height in v1 and the whole sum in v0 as the game does.
        v0 = u16(anchor->y());
        v1 = u16(self->hold_height());
        v0 = v0 + v1;
        self->y() = v0;
        return full_frame.ret();
    }
}

/// Runs a frame on the held object if that is a pole. Answers whether it is a slippery one.
Answer cling_if_pole() {
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> pole{a1};
    constexpr Int held_still{a2}, slippery{v0};

    ROUTINE(0x80115EF0, 11) {
        small_frame.open();
        self = a0, held_still = a1;
        pole = self->held();
        v1 = pole->kind();  // left in v1 when it is no pole
        slippery = false;
        if (v1 != pole_kind) goto finish;
        BLOCK(0x80115F1C, 5);
        v0 = pole->variant() < first_climbable_variant;  // the test, which the cling finds in v0
        if (!v0) {
            BLOCK(0x80115F30, 2);
            CALL(cling_routine(self, pole, held_still, true), 0x80115F38, 2);
            slippery = false;
            goto finish;
        }
        BLOCK(0x80115F40, 3);
        CALL(cling_routine(self, pole, held_still, false), 0x80115F4C, 6);
        slippery = false;
        if (stage_in_plain_form()) goto finish;
        BLOCK(0x80115F64, 5);
        v1 = self->status() & sure_grip;
        slippery = true;
        if (v1) {
            BLOCK(0x80115F78, 1);
            slippery = false;
        }
    finish:
        JOIN(0x80115F7C, 4);
        return small_frame.ret();
    }
}

// ---- single steps ----

Answer slip_step() {
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> pole{s1};

    ROUTINE(0x80115FE0, 9) {
        medium_frame.open();
        self = a0, pole = a1;
        RUN(0x80116004, 0x80116014, travel_in_pose(self, pole, descend_pose, slipping_down, 6));
        v0 = tick_half & 3;  // left for the caller when no rub is due
        a0 = rub_sound;      // readied on either way
        if (!v0) {
            BLOCK(0x8011602C, 3);
            CALL(rub(down_rub_second), 0x80116038);
        }
        BLOCK(0x80116038, 5);
        return medium_frame.ret();
    }
}

/// Answers whether the swing has ended.
Answer swing_step() {
    constexpr Ref<MainActor> self{a2};

    ROUTINE(0x8011604C, 8) {
        self = a0;
        RUN(0x8011606C, 0x801160D4, swing_round(self));
        if (passed()) {
            JOIN(0x801160E8, 9);
            end_swing(self, a0, v1);
            return ret(true);
        }
        BLOCK(0x8011610C, 2);
        return ret(false);
    }
}

// ---- changing paths ----

void settle_on_first_path(Ptr<MainActor> self) {
    constexpr int facing = 3 * quarter_turn;

    const u8 flags = self->flags();  // read before the stores
    self->steering() = direction_held;
    self->flags_14A() = direction_held;
    self->heading() = facing;
    self->facing() = facing;
    self->zone() = 1;
    self->side() = 0;
    set_state(self, clinging);
    self->code_61() = 0;
    self->flags() = flags & lasting_flags;
}

/// A quarter of a swing, ever slower, which takes the main actor to the path of the first zone.
Answer swing_to_first_path() {
    constexpr Frame full_frame{32, 16, s2, ra, s1, s0};  // the shared frame, saved in another order
    constexpr Ref<MainActor> self{s2};
    constexpr Ref<Part> anchor{s1};
    constexpr int first_rate = 256, slowing = 32, slowest = 32;
    constexpr Int turned{v1};  // the new heading, from which the placement's angle is taken

    ROUTINE(0x80113FA4, 10) {
        full_frame.open();
        self = a0;
        if ((step = self->step()) == taking_hold) {
            BLOCK(0x80113FDC, 6);
            const u8 taken = self->step();  // read again, before the rate and the heading are stored
            self->turn_rate() = first_rate;
            self->heading() = 0;
            self->step() = taken + 1;
        } else IF (AT(0x80113FCC, 2, step != swinging)) {
            BLOCK(0x80113FD4, 2);
            goto finish;
        }
        JOIN(0x80113FF4, 9);
        if ((self->turn_rate() -= slowing) < slowest) {
            BLOCK(0x80114018, 1);
            self->turn_rate() = slowest;
        }
        JOIN(0x8011401C, 9);
        turned = self->heading();
        turned -= self->turn_rate();
        self->heading() = turned;
        if (s16(turned) <= -quarter_turn) {
            BLOCK(0x80114040, 18);
            settle_on_first_path(self);
        } else {
            BLOCK(0x80114088, 6);
            anchor = self->anchor();
            RUN(0x801140A0, 0x801140C8, place_round_anchor(self, anchor, 13, &a1, &turned));
            place_at_hold_height(self, anchor);
        }
    finish:
        JOIN(0x801140FC, 2);
        CALL(run_motion_step(self), 0x80114104, 6);
        return full_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_moves

BODY(stage_b, func_801131E0, stage_b_moves::await_input());
BODY(stage_b, func_801133CC, stage_b_moves::cling());
BODY(stage_b, func_80113FA4, stage_b_moves::swing_to_first_path());
BODY(stage_b, func_80115EF0, stage_b_moves::cling_if_pole());
BODY(stage_b, func_80115FE0, stage_b_moves::slip_step());
BODY(stage_b, func_8011604C, stage_b_moves::swing_step());
