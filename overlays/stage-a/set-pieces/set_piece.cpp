// The behaviour routine of eight odd objects: a load on a winch, wheels, a mound, and things that scenes hand about.
// Two tables in the overlay's data give each variant its set-up and its step. Some steps also stand alone.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/set-pieces/load.h"

using namespace object_steps;

namespace {

enum WheelState { wheel_checking, wheel_waiting, wheel_turning, wheel_stopped = 10 };
// Held things keep these in state(), and the value is also passed on to resident_8004BD64.
enum Grip { both_hands, one_hand };
enum TossState { launching, flying };

// variant_count guards both tables: a variant of 8 or more skips the jump.
constexpr int set_piece_kind = 84, variant_count = 8;
// Variants. The two wheels named turn against their neighbours.
constexpr int outdoor_counter_wheel = 1, indoor_counter_wheel = 2, lying_thing = 3, mound = 7;
constexpr int machine_spinning = 3, machine_finished = 7;  // turning_object_stage

constexpr Routine eight_variant_object_behaviour{0x80123288}, lower_load{0x80122CC0}, collapse_mound{0x80123028};

// It saves s0 and ra only, so it suits just the steps that leave s1 alone. toss uses s1 and needs
// a larger frame.
constexpr Frame small_frame{24, 16, s0, ra};
constexpr Ref<Actor> self{s0};

/// A wheel turns for as long as the machine spins, and never again.
void turn_wheel(int counter_wheel) {
    constexpr int turn_speed = 16;

    // wheel_stopped has no case, so a stopped wheel does nothing in later calls.
    switch (u8(self->state())) {
        case wheel_checking:
            // A wheel first stepped at stage 7 or later never starts. At stage 3 it becomes
            // waiting in the first call and turning in the second, and its heading first changes
            // in the third.
            self->state() = turning_object_stage < machine_finished ? wheel_waiting : wheel_stopped;
            break;
        case wheel_waiting:
            if (turning_object_stage == machine_spinning) self->state() = wheel_turning;
            break;
        case wheel_turning:
            // Every stage but 3 stops it, a lower one too, and there is no way back to waiting.
            if (turning_object_stage != machine_spinning) {
                self->state() = wheel_stopped;
                break;
            }
            self->heading() += self->variant() == counter_wheel ? -turn_speed : turn_speed;
            // The mask brings a heading that has gone below 0 or past a full turn back into range.
            self->heading() &= angle_mask;
            break;
    }
}

/// The wheel lasts only while the main actor is in its room. RUN(first, first + 0x10, ...).
Answer run_indoor_wheel() {
    // Offsets are counted from RUN's first address, because these steps stand in two places: at
    // 0x801234F8 for run and at 0x80123960 for indoor_wheel_step.
    SECTION(0) {
        if (!entry_flag) {
            BLOCK(0x00, 2);
            // Neither the visibility test nor the turn follows. The behaviour routine releases the
            // actor in its next call.
            self->main_state() = Life::released;
            return done();
        }
        BLOCK(0x08, 2);
        CALL(test_visibility(self), 0x10, 16);
        turn_wheel(indoor_counter_wheel);
        return done();
    }
}

/// Puts the thing between the main actor's hands, or in one of them.
Call follow_hands(s32 grip) {
    constexpr int carrying_hand = 7, other_hand = 4;

    if (grip == both_hands) {
        return resident_8004BD64(self, grip, main_actor->part(carrying_hand), main_actor->part(other_hand), nullptr);
    }
    // The one-handed grip passes this shared vector as its offset, so it has to be cleared first:
    // it can hold an earlier value.
    scratch_offset_vector->x() = 0;
    scratch_offset_vector->y() = 0;
    scratch_offset_vector->z() = 0;
    return resident_8004BD64(self, grip, main_actor->part(carrying_hand), nullptr, scratch_offset_vector);
}

/// The thing springs up from a fixed spot and falls back on it.
Answer toss() {
    constexpr int floor_y = -8945, top_speed = 10240, gravity = 896, thud_sound = 56, rattle_sound = 42;
    constexpr Int state{s1};

    SECTION(0x80123B04) {
        CALL(force_into_view(self), 0x80123B04, 7);
        state = self->state();
        if (state == launching) {
            BLOCK(0x80123B28, 12);
            self->x() = 14924;
            self->y() = floor_y;
            self->z() = 9210;
            // Height grows downward, so a negative speed rises. This call only places the thing;
            // it moves from the next.
            self->vertical_speed() = -top_speed;
            ++self->state();
        } else if (state == flying) {
            BLOCK(0x80123B58, 21);
            // Each call adds 896 to the initial -10240: the speed turns positive on the 12th
            // flying call, at 512, and the thing lands on the 22nd, at 9472. The cap is not
            // reached in this flight.
            if ((self->vertical_speed() += gravity) > top_speed) self->vertical_speed() = top_speed;
            self->fine_y() += self->vertical_speed() << 8;
            // The thing has landed only when it is falling and has reached the floor.
            if (self->vertical_speed() < 0 || self->y() < floor_y) return done();
            BLOCK(0x80123BAC, 3);
            CALL(play_sound(thud_sound, 22, 0), 0x80123BB8, 4);
            CALL(play_sound(rattle_sound, 20, 0), 0x80123BC8, 5);
            self->y() = floor_y;
            self->flags() = ActorFlag::active;
            // run picks its step by variant, so from the next call the thing uses the table entry
            // of variant 3.
            self->variant() = lying_thing;
        }
        return done();
    }
}

// The common values come first and the variant's own after them, which may replace them: the flags
// set active here become dealt_with in two of the branches.
Answer set_up() {
    constexpr Table<u32> set_ups{0x80109D68};
    constexpr int hanging_model = 30, lowered_draw_mode = 236, wheel_model = 38, thing_model = 75;
    constexpr Int variant{v1};

    SECTION(0x801232DC) {
        BLOCK(0x801232DC, 8);
        self->flags() = ActorFlag::active;
        self->rotation_z() = 0;
        self->rotation_x() = 0;
        variant = self->variant();
        // An object with a variant of 8 or more still gets to running, but keeps its extents and
        // model as they were.
        if (variant >= variant_count) goto ready;
        BLOCK(0x801232FC, 7);
        JUMP_OUT(set_ups[variant])
        CASE(0x80123318, 12) {
            set_extents(self, 448, 896, 64, 576);
            // With this progress done the load is built much as come_to_rest leaves it: lowered
            // model, lowered_y and state lowered, for which lower_load has no branch. So it does
            // not come down again.
            if (progress_800BF8DF == progress_done) {
                BLOCK(0x80123348, 4);
                CALL(resident_80051B70(self, model_bank, winch_load::lowered_model), 0x80123358, 13);
                self->flags() = ActorFlag::dealt_with;
                self->y() = winch_load::lowered_y;
                self->state() = winch_load::lowered;
                self->flags_0D() |= own_draw_modes;
                self->part(0)->byte_3F() = lowered_draw_mode;
            } else {
                BLOCK(0x8012338C, 3);
                CALL(resident_80051B70(self, model_bank, hanging_model), 0x801233F8);
            }
        }
        CASE(0x80123398, 9) {
            self->reach() = 64;
            self->heading() = 0;
            self->half_82() = 128;
            self->vertical_offset() = 128;
            self->height() = 128;
            CALL(resident_80051B70(self, model_bank, wheel_model), 0x801233F8);
        }
        CASE(0x801233BC, 15) {
            self->flags() = ActorFlag::dealt_with;
            self->reach() = 32;
            self->half_82() = 64;
            self->heading() = 0;
            self->vertical_offset() = 128;
            self->height() = 128;
            CALL(resident_80051B70(self, model_bank, thing_model), 0x801233F8);
        }
        END_JUMP
    ready:
        BLOCK(0x801233F8, 5);
        ++self->main_state();
        return done();
    }
}

Answer run() {
    constexpr Table<u32> steps{0x80109D88};
    constexpr Int variant{v1}, grip{v1};

    SECTION(0x8012340C) {
        BLOCK(0x8012340C, 5);
        variant = self->variant();
        if (variant >= variant_count) goto update;
        BLOCK(0x80123420, 7);
        JUMP(steps[variant])
        CASE(0x8012343C, 2) CALL(lower_load(self), 0x80123444, 2);
        CASE(0x8012344C, 2) {
            CALL(test_visibility(self), 0x80123454, 16);
            turn_wheel(outdoor_counter_wheel);
        }
        CASE(0x801234D4, 2) CALL(collapse_mound(self), 0x801234DC, 2);
        CASE(0x801234E4, 5) RUN(0x801234F8, 0x80123508, run_indoor_wheel());
        CASE(0x801235D0, 4) {
            CALL(force_into_view(self), 0x801235E0, 6);
            // A state other than the two grips leaves the thing where it is.
            grip = self->state();
            if (grip == both_hands) {
                BLOCK(0x80123600, 7);
                CALL(follow_hands(both_hands), 0x8012361C, 2);
            } else if (grip == one_hand) {
                BLOCK(0x80123624, 12);
                CALL(follow_hands(one_hand), 0x80123654, 2);
            }
        }
        CASE(0x8012365C, 4) RUN(0x8012366C, 0x80123730, toss());
        END_JUMP
    update:
        JOIN(0x80123744, 4);
        // Read after the step, so that a step's own visibility test counts in the same call.
        if (!self->visible()) return done();
        BLOCK(0x80123754, 4);
        // The variant is read anew, as toss may have changed it. Only the mound takes the second
        // routine.
        if (self->variant() != mound) {
            BLOCK(0x80123764, 2);
            CALL(resident_800517F8(self), 0x8012376C, 2);
        } else {
            BLOCK(0x80123774, 2);
            CALL(resident_80051844(self), 0x8012377C, 2);
        }
        return done();
    }
}

// Life::state_2 has no branch here, so an object in it is left alone: no step and no update.
Answer eight_variant_object_behaviour_body() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int life{v1};

    ROUTINE(0x80123288, 9) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x801232AC, 0x801232D4, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x801232DC, 0x801233F8, set_up());
        WHEN(Life::running) RUN(0x8012340C, 0x8012377C, run());
        WHEN(Life::released) {
            BLOCK(0x80123784, 2);
            CALL(release_actor(self), 0x8012378C);
        }
        BLOCK(0x8012378C, 5);
        return frame.ret();
    }
}

/// (parent, variant): answers the new object, or 0.
Answer spawn_eight_variant_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> parent{s1}, piece{v0};
    constexpr Int variant{s0};

    ROUTINE(0x801238D0, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        // The new object lies in v0, which is also the answer: if the allocation gives 0, the
        // block is skipped and 0 goes back.
        CALL(resident_actor_alloc_alt(1, 4, 0), 0x801238F8, 16);
        if (piece) {
            piece->kind() = set_piece_kind;
            piece->variant() = variant;
            piece->behaviour() = eight_variant_object_behaviour;
            piece->parent() = parent;
            raise_spawn_flags_top_bit(piece);
        }
        return frame.ret();
    }
}

// ---- the steps as routines of their own ----

Answer outdoor_wheel_step() {
    // The same wheel step as in run, without the update that follows there.
    ROUTINE(0x801237A0, 5) {
        small_frame.open();
        self = a0;
        CALL(test_visibility(self), 0x801237B4, 16);
        turn_wheel(outdoor_counter_wheel);
        BLOCK(0x8012387C, 4);
        return small_frame.ret();
    }
}

Answer indoor_wheel_step() {
    ROUTINE(0x80123940, 8) {
        small_frame.open();
        self = a0;
        RUN(0x80123960, 0x80123970, run_indoor_wheel());
        BLOCK(0x80123A38, 4);
        return small_frame.ret();
    }
}

Answer held_step() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Int grip{v1};

    ROUTINE(0x80123A48, 7) {
        frame.open();
        self = a0;
        CALL(force_into_view(self), 0x80123A64, 8);
        grip = self->state();
        // The answer when no grip applies; otherwise the call from follow_hands leaves its own in
        // v0.
        v0 = 0;
        if (grip == both_hands || grip == one_hand) {
            BLOCK(0x80123ACC, 2);
            CALL(follow_hands(grip), 0x80123AD4);
        }
        BLOCK(0x80123AD4, 4);
        return frame.ret();
    }
}

Answer toss_step() {
    // s1 is saved because toss keeps the state in it.
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x80123AE4, 8) {
        frame.open();
        self = a0;
        RUN(0x80123B04, 0x80123BC8, toss());
        JOIN(0x80123BDC, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80123288, eight_variant_object_behaviour_body());
BODY(stage_a, func_801237A0, outdoor_wheel_step());
BODY(stage_a, func_801238D0, spawn_eight_variant_object());
BODY(stage_a, func_80123940, indoor_wheel_step());
BODY(stage_a, func_80123A48, held_step());
BODY(stage_a, func_80123AE4, toss_step());
