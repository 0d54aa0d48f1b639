// The press-count and airborne state routines of an actor of the main actor's layout, with the speed step that both
// carry in line and that stands alone beside them, and the spawner of the record that the airborne set-up makes.
#include "game/compare_tree.h"
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_main_actor;

struct PressCounting : MainActor {
    FIELD(u16, press_counter_40, 0x40)  // presses counted in the high byte, frames since the last counted in the low
    FIELD(s16, saved_58, 0x7E)          // the saved copy of +0x58
};

/// Values of the sub-state +6.
enum PressSubState { press_set_up, counting };
enum AirborneSubState { airborne_set_up, rising, falling };

// From 0, 22 steps of 224 give -4928 and a 23rd gives -5152, which is past -5120, so speed_step()
// needs its clamp.
constexpr int zone_1 = 1, speed_up_up_to_z = 7600, speed_step_size = 224, speed_floor = -5120, end_at_z = 6000;
constexpr int frames_mask = 0xFF, clock_cap = 0x80, press_window = 10, one_press = 0x100, presses_to_end = 5;
constexpr int y_step = 8, speed_growth = 0x400, call_80074590_a0 = 35, call_800312D4_a0 = 6;
constexpr u16 mask_0xF0 = 0xF0;   // beside the three scratchpad masks
constexpr u8 flag_bit_80 = 0x80;  // in the flag byte +0x29
constexpr u8 bit_0x80 = 0x80;     // set in the spawned record's +0x28

constexpr Routine growing_follower_behaviour{0x8012E454};

// ---- the speed step ----

/// The way in which speed_step() came to its end: the speed-up's return, a store, or a store by 0x80111050.
enum SpeedStepEnd { speed_up, stored, stored_negative };

/// With the zone byte +0x2A at 1, +0x29 set and z at most 7600, the speed loses 224, down to -5120; else it moves 224
/// toward 0. The last block has `count` instructions.
Answer speed_step(Ref<MainActor> self, u32 count) {
    constexpr Int s{a1}, m{v1}, negative_speed{v0};

    // Addresses in here are offsets that RUN maps to a real range, so one body serves three
    // places: 0x10 and 0x9C stand for 0x80110FC4 and 0x80111050 in the stand-alone routine, and
    // for 0x80110440 and 0x801104CC in press_count().
    SECTION(0x10) {
        IF (self->zone() == zone_1, AND(0x10, 4, self->flag_29()), AND(0x20, 5, self->z() <= speed_up_up_to_z)) {
            BLOCK(0x34, 9);
            negative_speed = speed_floor;
            // The lowered speed is stored before it is compared, so this return needs no further
            // store. From -4900 the result is -5124, below the floor, and the block after it
            // overwrites that with -5120.
            if ((self->speed() -= speed_step_size) >= speed_floor) return done(speed_up);
            BLOCK(0x58, 2);
            self->speed() = speed_floor;
            return done(stored);
        }
        BLOCK(0x60, 4);
        s = self->speed();
        PASS(0x70, 1, s < 0);
        JOIN(0x74, 5);
        // The step works on the magnitude and stops at 0, so a small speed cannot swing past rest:
        // 100 gives -124 and becomes 0, while -300 leaves 76 and is stored as -76.
        if ((m = abs(s) - speed_step_size) <= 0) {
            BLOCK(0x88, 1);
            m = 0;
        }
        JOIN(0x8C, 2);
        negative_speed = -m;
        // s still holds the speed as it was read, so its sign picks which of m and -m is stored.
        if (s >= 0) {
            BLOCK(0x94, 2);
            self->speed() = m;
            return done(stored);
        }
        BLOCK(0x9C, count);
        self->speed() = negative_speed;
        return done(stored_negative);
    }
}

Answer speed_step_body() {
    constexpr Ref<MainActor> self{a0};

    ROUTINE(0x80110FB4, 4) {
        RUN(0x80110FC4, 0x80111050, speed_step(self, 3));
        // A speed-up has already stored its result, so it goes straight to 0x80111054, past the
        // negative store at 0x80111050. The stored_negative ending reaches the same address by
        // running on from that store.
        if (verdict() == speed_up) return jump_to(0x80111054);
        if (verdict() == stored_negative) ENTRY(0x80111054, 2);
        return ret();
    }
}

// ---- the spawner ----

Call allocate_record() { return resident_actor_alloc_alt(2, 3, 1); }

void set_up_spawned(Ptr<Actor> record) {
    // The other bits of +0x28 are kept: the old value is read first and only bit 0x80 is added.
    const u8 b = record->byte_28();
    record->behaviour() = growing_follower_behaviour;
    record->kind() = 0;
    record->byte_28() = b | bit_0x80;
}

/// Answers the new record, or 0.
Answer spawner() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8011105C, 6) {
        frame.open();
        CALL(allocate_record(), 0x80111074, 2);
        // This is set on both paths, before the test of v0. The behaviour address 0x8012E454 lies
        // 0x1BAC below it.
        v1 = 0x80130000;
        if (v0 != 0) {
            BLOCK(0x8011107C, 6);
            set_up_spawned(v0.as<Actor>());
        }
        JOIN(0x80111094, 4);
        return frame.ret();
    }
}

// ---- the press-count routine ----

bool mask_button_set() { return pad_buttons & (button_mask_170 | mask_0xF0 | button_mask_172 | button_mask_174); }

/// A mask button jitters +0x58 and counts a press when the frame clock is below 10; five presses end the state, as
/// does bit 7 of the flag byte with z at most 6000.
Answer count_press(Ref<PressCounting> self) {
    constexpr Int c{v1};

    SECTION(0x801104D0) {
        JOIN(0x801104D0, 5);
        // This way out skips the button and press tests, so the state can end with no press
        // counted.
        IF (self->flag_29() & flag_bit_80, AND(0x801104E4, 5, self->z() <= end_at_z)) goto end_of_state;
        BLOCK(0x801104F8, 1);
        JOIN(0x801104FC, 13);
        if (!mask_button_set()) {
            BLOCK(0x801105B8, 3);
            // Without a button, +0x58 goes back to the saved value, so no jitter is left over from
            // an earlier frame.
            self->half_58() = self->saved_58();
            return done();
        }
        BLOCK(0x80110530, 2);
        CALL(resident_rand(), 0x80110538, 10);
        // The offset runs from -64 to 60 in steps of 4: a random value whose low five bits are 5
        // gives (5 - 16) * 4 = -44. It is added to the saved copy, not to the current value, so
        // offsets do not pile up.
        self->half_58() = self->saved_58() + ((v0 & 31) - 16) * 4;
        if (((c = self->press_counter_40()) & frames_mask) >= press_window) {
            BLOCK(0x801105B0, 2);
            // A press that comes too late clears the whole halfword, so the presses counted before
            // it are lost as well: 0x030A becomes 0.
            self->press_counter_40() = 0;
            return done();
        }
        BLOCK(0x80110560, 9);
        // Adding 0x100 counts the press and masking the low byte restarts the window. 0x0304
        // becomes 0x0400 and the state goes on; 0x0407 becomes 0x0500, the fifth press, and falls
        // into the end of the state.
        if (s16(self->press_counter_40() = (c + one_press) & ~frames_mask) < presses_to_end * one_press) return done();
    end_of_state:
        BLOCK(0x80110584, 6);
        s0 = 1;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        // The mask is the flag itself, not its complement: every other bit of +0x177 is dropped,
        // and the one press_count() set at its start stays.
        self->flags_177() &= flag_177_02;
        CALL(resident_80054198(self), 0x8011059C, 5);
        self->main_state() = MainState::state_1;
        enter_state(self, State1::state_0);
        return done();
    }
}

Answer press_count() {
    constexpr Frame state_frame{32, 16, s1, ra, s0};
    constexpr Ref<PressCounting> self{s1};
    constexpr Int sub_state{v1}, t{v1}, clock{a2};

    ROUTINE(0x80110380, 10) {
        state_frame.open();
        self = a0;
        self->flags_177() |= flag_177_02;
        sub_state = self->sub_state();
        PASS(0x801103A8, 3, sub_state != press_set_up);
        PASS(0x801103B4, 2, sub_state > counting);
        // Any sub-state above counting does nothing more than set the flag in +0x177.
        if (sub_state > counting) goto finish;
        // Set-up falls through into the counting code, so the clock already reads 1 in the first
        // frame. +0x58 is saved here, before count_press() can jitter it.
        if (sub_state == press_set_up) {
            BLOCK(0x801103BC, 6);
            self->press_counter_40() = 0;
            self->saved_58() = self->half_58();
            ++self->sub_state();
        }
        JOIN(0x801103D4, 8);
        t = ++self->press_counter_40();
        // Holding the low byte at 0x80 keeps the increment from ever carrying into the press
        // count: 0x0380 becomes 0x0381 and is stored as 0x0380 again.
        if ((clock = t & frames_mask) >= clock_cap) {
            BLOCK(0x801103F4, 1);
            clock = clock_cap;
        }
        JOIN(0x801103F8, 7);
        self->press_counter_40() = (t & ~frames_mask) | clock;
        CALL(resident_80056B48(self, 1), 0x80110414, 2);  // the press clock is still in a2
        CALL(resident_80055D5C(self), 0x8011041C, 5);
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x80110430, 4);
        RUN(0x80110440, 0x801104CC, speed_step(Ref<MainActor>{self}, 1));
        RUN(0x801104D0, 0x801105B8, count_press(self));
        JOIN(0x801105C4, 1);
        JOIN(0x801105C8, 2);
        // This and the flag test below also run in the frame in which count_press() has ended the
        // state, since its return only leaves that section.
        CALL(resident_80056C00(self, 1), 0x801105D0, 4);
        if (self->flag_29()) {
            BLOCK(0x801105E0, 2);
            progress_800BF81E = 1;
        }
    finish:
        JOIN(0x801105E8, 5);
        return state_frame.ret();
    }
}

// ---- the airborne routine ----

constexpr Ref<MainActor> actor{s0};

/// A nonzero sub-step +7 skips the resident_80074590 and resident_800312D4 calls.
Answer airborne_set_up_step() {
    constexpr Int motion{v1};

    SECTION(0x80110660) {
        BLOCK(0x80110660, 4);
        if (actor->sub_step_07() == 0) {
            BLOCK(0x80110670, 4);
            CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80110680, 4);
            CALL(resident_800312D4(call_800312D4_a0, actor->position(), -80), 0x80110690, 1);
        }
        JOIN(0x80110694, 7);
        progress_800BF809 = false;
        // The sub-step is cleared once it has been tested, so a skip of the two calls holds for
        // this set-up alone.
        actor->sub_step_07() = 0;
        actor->byte_61() = 0;
        actor->byte_146() = 0;
        actor->half_58() = 0;
        CALL(resident_80053D90(actor), 0x801106B0, 8);
        actor->byte_149() = actor->byte_14A() = actor->side() + side_plus;
        CALL(resident_object_change_state(actor, Change::state_2, 4), 0x801106D0, 4);
        CALL(allocate_record(), 0x801106E0, 3);
        // A failed allocation only leaves out the spawned record; the rest of the set-up goes on.
        if (v0 != 0) {
            BLOCK(0x801106EC, 6);
            set_up_spawned(v0.as<Actor>());
        }
        JOIN(0x80110704, 2);
        CALL(resident_800551C4(actor), 0x8011070C, 4);
        // The motion is read after the call above and picks the sub-state for the next frame. Any
        // value other than rising or falling gives up the airborne state at once, for state 26 of
        // main state 1.
        if ((motion = actor->vertical_motion()) == VerticalMotion::rising) {
            BLOCK(0x8011071C, 2);
            actor->sub_state() = rising;
        } else IF (AT(0x80110724, 2, motion == VerticalMotion::falling)) {
            BLOCK(0x8011072C, 2);
            actor->sub_state() = falling;
        } else {
            BLOCK(0x80110734, 5);
            actor->vertical_motion() = VerticalMotion::cleared;
            actor->main_state() = MainState::state_1;
            actor->state() = State1::state_26;
            actor->sub_state() = 0;
        }
        return done();
    }
}

/// Ends in a block of `count` instructions.
Answer speed_and_motion(u32 count) {
    // Offsets count from the start of the range that the caller gives to RUN: with 0x80110748, the
    // last block at 0xB4 is 0x801107FC. The speed is stepped before the two motion calls.
    SECTION(0) {
        BLOCK(0x00, 4);
        RUN(0x10, 0x9C, speed_step(actor, 1));
        JOIN(0xA0, 3);
        CALL(resident_80056B48(actor, 1), 0xAC, 2);
        CALL(resident_80055D5C(actor), 0xB4, count);
        return done();
    }
}

Answer rise() {
    SECTION(0x80110748) {
        RUN(0x80110748, 0x801107FC, speed_and_motion(7));
        // A negative speed is upward. From -0x800 the frames give -0x400, 0 and 0x400; at exactly
        // 0 the actor still counts as rising, and the first positive speed switches to falling but
        // is still applied below.
        if ((actor->vertical_speed() += speed_growth) > 0) {
            BLOCK(0x80110818, 4);
            actor->vertical_motion() = VerticalMotion::falling;
            ++actor->sub_state();
        }
        JOIN(0x80110828, 7);
        move_vertically(actor, actor->vertical_speed());
        CALL(resident_800551C4(actor), 0x80110844, 2);
        return done();
    }
}

Answer fall() {
    constexpr Int shifted_speed{v0}, fine_y{v1};

    SECTION(0x8011084C) {
        RUN(0x8011084C, 0x80110900, speed_and_motion(9));
        a0 = actor;
        // The speed is capped before it is used, so no frame moves by more than the cap.
        if ((actor->vertical_speed() += speed_growth) > vertical_speed_cap) {
            BLOCK(0x80110924, 2);
            actor->vertical_speed() = vertical_speed_cap;
        }
        JOIN(0x8011092C, 6);
        // The speed is scaled by 256 for the finer position: 0x400 adds 0x40000 to fine_y.
        shifted_speed = actor->vertical_speed() << 8;
        fine_y = actor->fine_y();
        ENTRY(0x80110938, 3);
        actor->fine_y() = fine_y += shifted_speed;
        CALL(resident_8005444C(a0.as<Record>()), 0x80110944, 4);
        // The flag is tested after the move and the call above. While it is zero the fall goes on;
        // once it is set, the vertical motion is cleared and the actor enters state 26.
        if (!actor->flag_29()) return done();
        BLOCK(0x80110954, 2);
        CALL(resident_8005314C(actor), 0x8011095C, 2);
        CALL(resident_800551C4(actor), 0x80110964, 9);
        actor->main_state() = MainState::state_1;
        actor->byte_148() = false;
        actor->half_50() = 0;
        actor->vertical_motion() = VerticalMotion::cleared;
        enter_state(actor, State1::state_26);
        return done();
    }
}

Answer airborne() {
    constexpr Frame state_frame{32, 16, s0, ra, s1};
    constexpr Int sub_state{v1};

    ROUTINE(0x801105FC, 10) {
        state_frame.open();
        actor = a0;
        actor->flags_177() |= flag_177_02;
        CALL(resident_80076D68(actor), 0x80110624, 4);
        s1 = 1;
        sub_state = actor->sub_state();
        RUN(0x80110634, 0x80110658, section::pass_tree_of_three(sub_state));
        // One branch runs per call, so a sub-state changed inside a step takes effect in the next
        // frame.
        SELECT(sub_state)
        WHEN(airborne_set_up) RUN(0x80110660, 0x80110734, airborne_set_up_step());
        WHEN(rising) RUN(0x80110748, 0x80110844, rise());
        WHEN(falling) RUN(0x8011084C, 0x80110964, fall());
        JOIN(0x80110988, 5);
        return state_frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80110380, press_count());
BODY(stage_z, func_801105FC, airborne());
BODY(stage_z, func_80110FB4, speed_step_body());
BODY(stage_z, func_8011105C, spawner());
