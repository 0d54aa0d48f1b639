// The objects of stage A's second and third handler groups and the swaying watcher: their record and shared steps.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"

namespace handler_group {

struct HandlerGroupActor : PathActor {
    FIELD(u8, flags_1B, 0x1B)  // the flags byte
    // Two one-frame flags of the second and third groups. The state-2 end step clears both; the set-up clears +0x29,
    // and in the second group +0x5F too, whose driver also clears both at the end of every state-1 call. The second
    // group's walk, dive and lunge read bits 0x02 and 0x01 of +0x5F, set outside the group, for the facing-side test.
    // The third group has a third one-frame flag of its own, at +0x47.
    FIELD(u8, one_frame_flag_29, 0x29)
    // the second group's leap and knock-down: nonzero makes every probe result a rebound
    FIELD(u8, contact_flag_29, 0x29)
    FIELD(u8, one_frame_flag_5F, 0x5F)
    FIELD(s16, turn_step, 0x4E)
    FIELD(s16, horizontal_sway_phase, 0x4E)  // the watcher
    // The low half of resident_80076D68's result, as the driver or the watcher's handler last stored it; tested for 1.
    FIELD(s16, result_80076D68, 0x6A)
    FIELD(s16, turn_target, 0x6C)
    FIELD(s16, half_turn_state, 0x6E)  // -1 when no half turn runs, 0 requested, 1 turning
    FIELD(s16, distance, 0x70)         // to ref_position in the ground plane, as last measured
    // 1 when the second group's hit or the third group's recoil began in state 4, 0 when in state 5, and 0 again at
    // its end; while it is 0 the state-2 action calls resident_80076D68
    FIELD(s16, began_in_state_4, 0x74)
    // the drivers' neutral name: their state-2 gate tests it for 0, and the third group's set-up clears it
    FIELD(s16, half_74, 0x74)
    FIELD(s16, floor_height, 0x7A)    // the second and third groups: the floor under it, its home height
    FIELD(s16, floor_level, 0x7A)     // the third group's state-4 sequencer
    FIELD(s16, home_y, 0x7A)          // the watcher
    FIELD(s16, vertical_level, 0x7A)  // stage A's copy sequence and emitters of the third group
    FIELD(s16, home_x, 0x7C)
    FIELD(s16, anchor_x, 0x7C)  // stage A's movement step of the third group: the anchor point
    FIELD(s16, home_z, 0x7E)
    FIELD(s16, anchor_z, 0x7E)  // the same
};

/// Values of half_turn_state.
struct Turn {
    enum : s16 {
        none = -1,  // the watcher's: no turn
        requested,
        turning,
        idle = -1,  // the second and third groups' and the half-turn stepper's
    };
};

/// Values of `state` while main_state is Life::state_2, the action selector in state 2. The roles beside them are
/// those that the third group's driver gives them.
struct ActionSelector {
    enum : u8 {
        state_0 = 0,    // the recoil, with no triple
        state_1 = 1,    // the return to main state 1 after a seize
        state_2 = 2,    // the launch, with no triple
        state_4 = 4,    // the recoil, with the first triple
        state_5 = 5,    // the recoil, with the second triple
        state_6 = 6,    // the recoil, with no triple
        state_7 = 7,    // the launch, with the first triple
        state_8 = 8,    // the launch, with the second triple
        state_9 = 9,    // the successor's spawn
        state_11 = 11,  // the resident_80080750 test, then the launch
    };
};

/// In flags_1B: set once the hit call has been made; while it is set, state 3 postpones the end once and clears it.
inline constexpr u8 hit_call_made = 0x40;
/// What a hit starts the recovery timer at, and the third argument of the hit call (resident_800331D8).
inline constexpr int recovery_time = 100, hit_call_value = -100;
/// The offset that the spawns at a position get: a1 of func_8011B344 ("an offset"; stage A's second group: "a height
/// offset"), a2 of resident_8003116C.
inline constexpr int spawn_offset = -10;
/// Both arguments of resident_800495DC in the flight: what they measure is the resident program's.
inline constexpr int contact_test_argument = 90;
inline constexpr int cue_code = 27;

/// Three byte values that a kind hands to resident_80077E20.
struct ByteTriple {
    s32 first, second, third;
};

/// The two triples that a kind passes, one for states 4 and 7, one for states 5 and 8.
struct StateTriples {
    ByteTriple of_states_4_and_7, of_states_5_and_8;
};

// ---- services ----

inline Call pass_triple(Ptr<Actor> actor, ByteTriple triple) {
    return resident_80077E20(actor, triple.first, triple.second, triple.third);
}

// ---- small steps ----

inline s32 opposite(s32 heading) { return (heading + half_turn) & angle_mask; }

/// To ref_position, in the ground plane.
inline s32 squared_distance(Ptr<Actor> actor) {
    const s16 dx = ref_position->x() - actor->x(), dz = ref_position->z() - actor->z();
    return sum_of_squares(dx, dz);
}

/// The heading is the one the caller read from the probe's results: the second and third group drivers call it the
/// query heading.
inline void face_along_path(Ptr<HandlerGroupActor> self, s16 heading) {
    self->facing_flag() = false;
    self->path_direction() = heading;
    self->heading() = heading;
}

/// `heading` is the cell that the caller names the probe's heading by.
inline void turn_round(Ptr<HandlerGroupActor> self, Cell<s16> heading) {
    self->heading() = opposite(heading);
    self->facing_flag() ^= 1;
}

/// One frame of the launch flight, which the second group's knock-away flight runs too. Leaves the steps added to x, y
/// and z.
inline void flight_frame(Ptr<HandlerGroupActor> self, Int step_x, Int step_y, Int step_z) {
    // +0x58, per frame of flight: the launch's spin angle, the knock-away flight's angle
    constexpr int angle_step = 384;
    const s16 speed = self->speed();
    step_x = mul(speed, self->motion_x());
    step_z = mul(speed, self->motion_z());
    step_y = mul(speed, self->motion_y());
    self->spin_angle() += angle_step;
    self->fine_x() += step_x;
    self->fine_z() += step_z;
    self->fine_y() += step_y;
}

// ---- sections ----

/// What may happen in a running frame: it acts, it waits while its suspend countdown runs down, or it is halted.
enum Gate { acts, waits, halted };

/// Starts with the call of `first_call`: RUN(first, first + 0x2C, ...). The verdict is a Gate.
inline Answer open_frame(Ptr<HandlerGroupActor> self, Routine first_call) {
    constexpr Int wait_left{v0};

    SECTION(0) {
        CALL(first_call(self), 0x00, 4);
        wait_left = self->suspend_countdown();
        if (wait_left) {
            BLOCK(0x10, 2);
            self->suspend_countdown() = wait_left - 1;
            return done(waits);
        }
        IF (AT(0x18, 5, progress_800BF809), OR(0x2C, 4, object_gate_byte)) return done(halted);
        return done(acts);
    }
}

/// A second-mode frame of `handler`: the call of `first_call`, the two gates, resident_80076D68 while +0x74 is 0,
/// then `handler`: RUN(first, first + 0x44, ...).
inline Answer run_gated_handler(Ptr<HandlerGroupActor> self, Routine first_call, Routine handler) {
    SECTION(0) {
        CALL(first_call(self), 0x00, 5);
        IF (progress_800BF809, OR(0x14, 4, object_gate_byte)) return done();
        BLOCK(0x24, 4);
        if (!self->half_74()) {
            BLOCK(0x34, 2);
            CALL(resident_80076D68(self), 0x3C);
        }
        BLOCK(0x3C, 2);
        CALL(handler(self), 0x44, 2);
        return done();
    }
}

/// The state-2 end step: RUN(first, first + 8, ...)
inline Answer end_step(Ptr<HandlerGroupActor> self) {
    constexpr Int gate{v0};

    SECTION(0) {
        gate = self->effect_gate();
        self->one_frame_flag_29() = 0;
        self->one_frame_flag_5F() = 0;
        if (gate) {
            BLOCK(0x00, 2);
            CALL(resident_800518FC(self), 0x08, 2);
        }
        return done();
    }
}

/// State 3, end: a set hit_call_made postpones the end once, else resident_8007A624. RUN(first, first + 0x1C, ...);
/// its call returns to the caller's block at first + 0x24.
inline Answer end_or_postpone(Ptr<HandlerGroupActor> self) {
    constexpr Int flags{v1};

    SECTION(0) {
        BLOCK(0x00, 5);
        flags = self->flags_1B();
        if (flags & hit_call_made) {
            BLOCK(0x14, 2);
            self->flags_1B() = flags & ~hit_call_made;
            return done();
        }
        BLOCK(0x1C, 2);
        return leave_to_callee(resident_8007A624(self), 0x24);
    }
}

/// Passes the triple of state 4 or 5, and notes which it was: RUN(first, first + 0x44, ...).
inline Answer pass_state_triple(Ptr<HandlerGroupActor> self, Int state, StateTriples triples) {
    SECTION(0) {
        PASS(0x00, 3, state != ActionSelector::state_4);
        PASS(0x0C, 2, state != ActionSelector::state_4 && state != ActionSelector::state_5);
        SELECT(state)
        WHEN(ActionSelector::state_4) {
            BLOCK(0x14, 5);
            CALL(pass_triple(self, triples.of_states_4_and_7), 0x28, 3);
            self->began_in_state_4() = true;
        }
        WHEN(ActionSelector::state_5) {
            BLOCK(0x34, 4);
            CALL(pass_triple(self, triples.of_states_5_and_8), 0x44, 1);
            self->began_in_state_4() = false;
        }
        return done();
    }
}

/// Sends the actor along or against its heading, by the turn test toward 16 × +0x2B, which the knock-away flight gives
/// as an angle in 256ths of a turn. Starts with a call: RUN(first, first + 0x54, ...). `last_count` is the length of
/// the last block.
inline Answer launch(Ptr<HandlerGroupActor> self, u32 last_count) {
    constexpr int lift = -512, speed = 4096;
    constexpr Int backward{v0}, cosine{v0}, sine{v0}, along_z{v0};

    SECTION(0) {
        CALL(resident_turn_direction(from_byte_angle(self->direction_byte()), self->heading(), 0), 0x00, 2);
        if (backward) {
            BLOCK(0x08, 3);
            CALL(resident_cos(self->heading()), 0x14, 5);
            self->motion_x() = -cosine >> 4;
            CALL(resident_sin(self->heading()), 0x28, 2);
            along_z = sine >> 4;
        } else {
            BLOCK(0x30, 3);
            CALL(resident_cos(self->heading()), 0x3C, 4);
            self->motion_x() = cosine >> 4;
            CALL(resident_sin(self->heading()), 0x4C, 2);
            along_z = -sine >> 4;
        }
        JOIN(0x54, last_count);
        self->motion_z() = along_z;
        self->motion_y() = lift;
        self->speed() = speed;
        return done();
    }
}

/// Launches the actor and passes the triple of its hit. Starts with a call: RUN(first, first + 0xA8, ...). Its last
/// call returns to the caller's block at first + 0xB0.
inline Answer launch_with_triple(Ptr<HandlerGroupActor> self, StateTriples triples) {
    constexpr Int hit{v1};

    SECTION(0) {
        RUN(0x00, 0x54, launch(self, 9));
        hit = self->state();
        PASS(0x78, 2, hit != ActionSelector::state_7);
        if (hit != ActionSelector::state_7 && hit != ActionSelector::state_8) {
            BLOCK(0x80, 2);
            return done();
        }
        PASS(0x88, 5, hit == ActionSelector::state_7);
        PASS(0x9C, 3, hit == ActionSelector::state_8);
        JOIN(0xA8, 2);
        return leave_to_callee(
            pass_triple(self, hit == ActionSelector::state_7 ? triples.of_states_4_and_7 : triples.of_states_5_and_8),
            0xB0);
    }
}

/// The pull downwards in the launch flight: RUN(first, first + 0x24, ...). `last_count` is the length of the block that
/// holds the limit.
inline Answer pull_down(Ptr<HandlerGroupActor> self, u32 last_count = 1) {
    constexpr int pull = 48, at_most = 4096;

    SECTION(0) {
        BLOCK(0x00, 9);
        if ((self->motion_y() += pull) > at_most) {
            BLOCK(0x24, last_count);
            self->motion_y() = at_most;
        }
        return done();
    }
}

}  // namespace handler_group
