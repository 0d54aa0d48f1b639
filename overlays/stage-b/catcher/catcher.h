// The catcher: it lies in wait, catches the main actor, holds it while both spin, carries it along and lets it go
// when its outcome code fires.
// This is its record and the steps that its routines have in common.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b::catcher {

using namespace stage_b_assets;

struct Catcher : Actor {
    FIELD(u8, frame_flag, 0x01)             // chooses the resident calls at the end of the active frame
    FIELD(u16, id_sequence_position, 0x0E)  // its place in id_sequence
    FIELD(u8, landing_latch, 0x29)          // the fall step's name for the ground-contact byte
    FIELD(u8, angle_byte, 0x2B)             // 1/256 turns; the target of the closing turn
    FIELD(s16, frame_counter, 0x42)
    FIELD(u8, byte_46, 0x46)       // its bit 0 goes, flipped, to the child
    FIELD(u8, flag_byte_5E, 0x5E)  // `contact_bit`; cleared at the end of every active frame
    FIELD(u8, outcome, 0x5F)       // Outcome; likewise
    FIELD(s16, angle, 0x60)        // 4096 per turn
    FIELD(s16, ground_value, 0x62)
    FIELD(s16, slope_value, 0x62)  // the ground value, as the fall step and the speed controls call it
    FIELD(s16, pitch_angle, 0x64)  // of the held main actor's offset
    FIELD(s16, throttle_flag, 0x66)
    FIELD(s16, speed_latch, 0x66)        // the throttle flag, as the speed controls call it
    FIELD(s16, ground_step_speed, 0x68)  // the vertical speed of the ground step
    FIELD(s16, fall_speed, 0x68)         // the same, as the fall step calls it
    FIELD(s16, hold_distance, 0x6A)      // at which the main actor is placed
    FIELD(u16, press_counter_6C, 0x6C)   // quick presses in the high byte, frames since the last in the low
    FIELD(u8, direction, 0xBE)           // 0 or 1; 0: positive speed
    FIELD(u8, byte_BF, 0xBF)
    TABLE(Ptr<Part>, linked_record, 0xC0)
};

struct Variant {
    enum : u8 {
        variant_2 = 2,    // runs the id sequence and the approach test, which makes it variant 3
        charge_and_hold,  // the charge-and-hold routine
        variant_4,        // the behaviour routine's own states: ride, jump, high launch and final flight
    };
};

/// Main state +0x04.
struct MainState {
    enum : u8 { set_up, active, outcome_phase, end };
};

/// The states of the grab state machine, which variants 0 to 2 run.
struct Grab {
    enum : u8 { waiting, grabbing, holding, sliding_out };
};

/// The states that the outcome check starts the outcome phase in.
struct OutcomePhase {
    enum : u8 { state_2 = 2, state_3 };
};

struct Outcome {
    enum : u8 {
        direction_code = 2,  // plus the direction; fires when its bit 0 equals the direction
        bit_0x80 = 0x80,     // fires whatever the direction
        marked_ground = 255,
    };
};

inline constexpr u8 contact_bit = 0x08;
inline constexpr int approach_speed = 5376;
inline constexpr int effect_1282 = 1282, effect_1286 = 1286, common_8003116C_a2 = -50;

inline constexpr Table<u8> ids{0x80141AB4};
inline constexpr Table<u8> id_sequence{0x80141ABC};  // sixteen indices into `ids`

namespace routine {
inline constexpr Routine spawn_state_machine_actor{0x80127D70};  // (catcher, a byte for the child's +0x46, 0 or 1)
// The fall step and the speed controls of the first and second kind: the ground step, the throttle and variant 4's
// throttle, as the routines that call them say.
inline constexpr Routine fall_step{0x8012A480}, speed_control_first_kind{0x8012A598},
    speed_control_second_kind{0x8012A714};
inline constexpr Routine hold_step{0x8012A80C}, airborne_step{0x8012AB58}, grab{0x8012AF9C},
    charge_and_hold{0x8012B8B4};
inline constexpr Routine behave{0x8012BC40};
}  // namespace routine

// ---- spin and probes ----

inline s32 spin_rate(Ptr<Catcher> self) { return self->speed() >> 5; }
inline void spin(Ptr<Catcher> self) { self->spin_angle() += spin_rate(self); }
/// The upper height term less the lower.
inline s16 height_difference(Ptr<Catcher> self) {
    const s16 height = self->upper_height_term();
    return height - self->lower_height_term();
}

inline void reset_hold_distance(Ptr<Catcher> self) { self->hold_distance() = main_actor->reach() + self->reach(); }

inline void post_direction_outcome(Ptr<Catcher> self) { self->outcome() = Outcome::direction_code + self->direction(); }

/// The contact probe: a contact posts the direction's outcome.
inline Answer contact_probe(Ref<Catcher> self) {
    constexpr int height_less = 24;
    constexpr Int answer{v0};

    SECTION(0x8012A8FC) {
        if (self->outcome()) return done();
        BLOCK(0x8012A8FC, 20);
        ENTRY(0x8012A90C, 16);
        ENTRY(0x8012A928, 9);
        // The reach, then the height, then the angle.
        a1 = s16(self->speed() >= 0 ? +self->reach() : -self->reach());
        a2 = s16(height_difference(self) - height_less);
        a3 = self->angle();
        CALL(resident_80045CAC(self, a1, a2, a3), 0x8012A94C, 6);
        if (answer) post_direction_outcome(self);
        return done();
    }
}

// ---- effects ----

/// Only the whole parts of the point are written: the fractions are whatever the stack held.
inline Call spawn_effect_at_offset(Ptr<Catcher> self, int effect, int y_offset) {
    constexpr LocalRecord<Position> point{16};

    point->x() = self->x();
    point->y() = self->y() + y_offset;
    point->z() = self->z();
    return resident_8003116C(effect, word(point), common_8003116C_a2);
}

inline Call emit_effect_1282(Ptr<Catcher> self) { return spawn_effect_at_offset(self, effect_1282, 80); }
inline Call emit_effect_1286(Ptr<Catcher> self) { return spawn_effect_at_offset(self, effect_1286, 0); }

inline bool effect_is_due(Ptr<Catcher> self) {
    constexpr int fast = 6145;
    const int period = abs(self->speed()) < fast ? 16 : 4;
    return (frame_counter & (period - 1)) == 0;
}

inline Call send_id(Ptr<Catcher> self, int index) {
    const u8 id = ids[index];  // the id before the linked record
    const Ptr<Part> linked = self->linked_record(0);
    return resident_80051B04(linked, set_up_argument, id);
}

/// Sends the sequence's sixteen ids on as many frames, then pauses. The position is read as an Index.
template <class Index>
Answer run_id_sequence(Ref<Catcher> self) {
    SECTION(0x8012B08C) {
        if (const s16 pause = self->countdown()) {
            self->countdown() = pause - 1;
            return done();
        }
        CALL(send_id(self, id_sequence[Index(self->id_sequence_position())]), 0x8012B08C, 8);
        if ((self->id_sequence_position() = (self->id_sequence_position() + 1) & 15) == 0) {
            CALL(resident_rand(), 0x8012B0AC, 3);
            self->countdown() = (v0 & 63) + 10;
        }
        return done();
    }
}

// ---- the press counter ----

enum class Press { too_few, late, enough };

/// Five presses in quick succession post the direction's outcome. `press_counter_6C` has this frame counted already.
/// After a late press the caller starts the count afresh.
inline Press count_press(Ptr<Catcher> self, u16 presses) {
    constexpr int one_press = 0x100, longest_pause = 128, quick = 10, needed = 5;

    const int pause = min(presses % one_press, longest_pause), counted = presses & -one_press;
    self->press_counter_6C() = counted | pause;
    const u16 mask_174 = button_mask_174, mask_172 = button_mask_172;
    const u16 mask = mask_174 | mask_172 | (button_mask_170 | Pad::directions);
    if (!(pad_buttons & mask)) return Press::too_few;
    if (pause >= quick) return Press::late;
    if (s16(self->press_counter_6C() = counted + one_press) < needed * one_press) return Press::too_few;
    post_direction_outcome(self);
    return Press::enough;
}

inline void count_presses(Ptr<Catcher> self) {
    if (count_press(self, self->press_counter_6C() + 1) == Press::late) self->press_counter_6C() = 0;
}

// ---- the end ----

inline u8 angle_byte_of(Ptr<Catcher> self) {
    const s32 turn = self->direction() ? 0 : half_turn;
    return to_byte_angle(self->angle() + turn);
}

inline bool outcome_applies(Ptr<Catcher> self) {
    const u8 outcome = self->outcome();
    return outcome & Outcome::bit_0x80 || (outcome && (outcome & 1) == self->direction());
}

/// The outcome check: starts the outcome phase if this frame's outcome code fires, and answers whether it did.
inline Answer check_outcome(Ref<Catcher> self) {
    constexpr Int angle_byte{v0};

    SECTION(0x8012B810) {
        if (!outcome_applies(self)) return done(false);
        BLOCK(0x8012B810, 22);
        self->kind_active_byte() = ActorFlag::flag_0x02;
        self->main_state() = MainState::outcome_phase;
        self->sub_state() = 0;
        if (self->outcome() & Outcome::bit_0x80) {
            self->state() = OutcomePhase::state_3;
        } else {
            self->state() = OutcomePhase::state_2;
            ENTRY(0x8012B848, 8);
            ENTRY(0x8012B85C, 3);
            angle_byte = angle_byte_of(self);
            JOIN(0x8012B868, 1);
            self->angle_byte() = angle_byte;
        }
        JOIN(0x8012B86C, 2);
        return done(true);
    }
}

/// The linked record's +0x3A is the value of the fade step.
inline void fade_step(Ptr<Catcher> self) {
    constexpr int step = 256;
    if (u16(self->linked_record(0)->fade_value() -= step) <= step) self->main_state() = MainState::end;
}

// ---- the main actor ----

/// Its sub-states as a catcher takes it over, and at the end of the re-hold.
enum class Caught : u8 { taken_over = 10, re_hold_end };

inline void take_over_main_actor(Caught how) {
    constexpr u8 state_byte_6 = 6, state_24 = 24;

    main_actor->state_byte() = state_byte_6;
    main_actor->state() = state_24;
    main_actor->sub_state() = how;
    main_actor->step() = 0;
}

/// The let-go. The caller then gives the main actor the angle byte.
inline void let_go_of_main_actor(bool in_flight = false) {
    constexpr int state_byte_3 = 3, state_2 = 2, value_172 = 120;

    main_actor->state_byte() = state_byte_3;
    main_actor->main_state() = state_2;
    main_actor->state() = state_2;
    if (in_flight) main_actor->byte_145() = 0;
    main_actor->sub_state() = 0;
    main_actor->half_172() = value_172;
}

}  // namespace stage_b::catcher
