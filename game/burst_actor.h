// The burst actor of stages T and U and its pieces. It waits until other code tells it to burst; then it releases
// twelve pieces around itself, which fly outward, spin and fall until they reach a fixed height. The pieces run the
// burst actor's own behaviour routine and are told apart from it by their index.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"

namespace burst_actor {

/// The record whose address an actor holds at +0xC0. A piece writes these halves of it; they have no role here.
struct LinkedRecord : Record {
    FIELD(u16, half_02, 0x02)
    FIELD(u16, half_04, 0x04)
    FIELD(u16, half_0C, 0x0C)
    FIELD(u16, half_38, 0x38)
    FIELD(u16, half_3A, 0x3A)
    FIELD(u16, half_3C, 0x3C)
};

struct BurstActor : Actor {
    FIELD(u8, piece_index, 0x03)     // 0 for the burst actor, 1 to 3 for a piece: its place in its row of the fan
    FIELD(u16, half_40, 0x40)        // 40 at a piece's set-up
    FIELD(s16, x_step_factor, 0x48)  // resident_cos(heading) >> 4
    FIELD(s16, fall_speed, 0x4A)     // 8.8: 0 at set-up, 256 more every run frame, at most 0x3000
    FIELD(s16, z_step_factor, 0x4C)  // (-resident_sin(heading)) >> 4
    FIELD(u16, spin_step, 0x52)      // added to the linked record's +0x0C every run frame
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

/// Values of Actor::main_state. Other code moves a waiting burst actor on to `burst_state`.
enum State : u8 { set_up_state, run_state, burst_state, done_state };

inline constexpr u8 burst_actor_index = 0;

/// Written to +0xB8, +0xBA and +0xBC at every set-up.
inline constexpr u16 value_0x1000 = 0x1000;

/// The second argument of resident_80051B70 (a0 = the actor, a2 = the piece index plus one).
inline constexpr s32 call_80051B70_a1 = 12;

/// The arguments of a burst's resident_80074590 call: (burst_call_a0, burst_call_a1, 0).
inline constexpr s32 burst_call_a0 = 45, burst_call_a1 = -27;

/// The four constants written to +0x80, +0x82, +0x84 and +0x86 at a burst actor's set-up; each stage has its own.
struct SetUpConstants {
    s16 half_80, half_82, half_84, half_86;
};

// ---- a piece's flight ----

inline constexpr u16 piece_half_40 = 40;
inline constexpr s32 random_mask = 0xFFF;  // of the random +0x54 and +0x58
inline constexpr s16 start_speed = 1024, speed_loss = 64, lowest_speed = 192;
inline constexpr s16 fall_gain = 256, top_fall_speed = 0x3000;  // 8.8, added to the y half
inline constexpr s32 spin_mask = 0x7F, spin_bias = 63;
/// At a piece's set-up the linked record's +0x02 gains `added_to_02`, and its +0x04 loses `taken_from_04` plus a random
/// number masked by `spread_04`.
inline constexpr s16 added_to_02 = 75, taken_from_04 = 170;
inline constexpr s32 spread_04 = 0x1F;
/// Written to the linked record's +0x38, +0x3A and +0x3C at a piece's set-up.
inline constexpr s16 linked_38_value = 0x3000;

/// A sine or cosine of the heading shifted right by 4, a sixteenth of the 4096 scale: a piece's step factors and the
/// spawner's offsets.
inline s32 sixteenth(s32 sine_or_cosine) { return sine_or_cosine >> 4; }
/// The negated sine, as the z direction takes it; wraps as the game's subtraction from 0 does.
inline s32 negated(s32 value) { return s32(0u - u32(value)); }

/// The burst actor's set-up once resident_80051B70 has answered 0: 1 in its kind/active byte (from the register that
/// holds it), its four constants, and 0 in +0x29 and +0x2B.
inline void set_up_burst_actor(Ptr<BurstActor> self, u8 one, const SetUpConstants& constants) {
    self->kind_active_byte() = one;
    self->half_80() = constants.half_80;
    self->half_82() = constants.half_82;
    self->half_84() = constants.half_84;
    self->half_86() = constants.half_86;
    self->byte_29() = 0;
    self->byte_2B() = 0;
}

/// What burst actor and piece alike store once resident_80051B70 has answered 0: +0xB8, +0xBA and +0xBC = 0x1000, and
/// the main state moves on by one.
inline void start_set_up(Ptr<BurstActor> self) {
    self->half_B8() = value_0x1000;
    self->half_BA() = value_0x1000;
    self->half_BC() = value_0x1000;
    ++self->main_state();
}

/// A piece's set-up once resident_80051B70 has answered 0: random +0x54 and +0x58 and a spin step, its start speed, the
/// step factors of its heading, and its linked record's +0x02, +0x04 and +0x38 to +0x3C written. The last block jumps
/// on to the call of resident_80051844. RUN(first, first + 0x8C, ...)
inline Answer set_up_piece(Ref<BurstActor> self) {
    SECTION(0) {
        BLOCK(0x00, 4);
        self->half_40() = piece_half_40;
        CALL(resident_rand(), 0x10, 3);
        self->half_54() = v0 & random_mask;
        CALL(resident_rand(), 0x1C, 3);
        self->half_58() = v0 & random_mask;
        CALL(resident_rand(), 0x28, 9);
        self->spin_step() = (v0 & spin_mask) - spin_bias;
        self->speed() = start_speed;
        self->fall_speed() = 0;
        CALL(resident_cos(self->heading()), 0x4C, 5);
        self->x_step_factor() = sixteenth(v0);
        CALL(resident_sin(self->heading()), 0x60, 11);
        self->z_step_factor() = sixteenth(negated(v0));
        {
            const Ptr<LinkedRecord> linked = self->linked_record();
            linked->half_02() = linked->half_02() + added_to_02;
        }
        CALL(resident_rand(), 0x8C, 12);
        {
            const Ptr<LinkedRecord> linked = self->linked_record();
            const s32 taken = taken_from_04 + (v0 & spread_04);
            linked->half_04() = linked->half_04() - taken;
            linked->half_38() = linked_38_value;
            linked->half_3A() = linked_38_value;
            linked->half_3C() = linked_38_value;
        }
        return done();
    }
}

/// One frame of a piece in flight: its y gains its fall speed >> 8, its speed loses `speed_loss` down to
/// `lowest_speed`, x and z gain the speed it had times their step factors, the fall speed gains `fall_gain` up to
/// `top_fall_speed`, and the linked record's +0x0C gains the spin step. Once its y is not below `end_height`, it is
/// done. Its last block runs on into the call of resident_80051844.
/// RUN(first, first + 0xBC, ...)
inline Answer fly(Ref<BurstActor> self, s16 end_height) {
    constexpr Var<s16> speed{a0}, fall{a1};  // as they were when the frame began
    constexpr Var<s16> limited{v0};          // a new speed or fall speed, tested as stored, not read back

    SECTION(0) {
        BLOCK(0x00, 13);
        speed = self->speed();
        fall = self->fall_speed();
        self->y() = self->y() + (fall >> 8);
        limited = speed - speed_loss;
        self->speed() = limited;
        if (limited <= lowest_speed) {
            BLOCK(0x34, 1);
            self->speed() = lowest_speed;
        }
        JOIN(0x38, 21);
        {
            const s32 step_x = mul(speed, self->x_step_factor());
            self->fine_x() += step_x;
            const s32 step_z = mul(speed, self->z_step_factor());
            self->fine_z() += step_z;
        }
        limited = fall + fall_gain;
        self->fall_speed() = limited;
        if (limited >= top_fall_speed) {
            BLOCK(0x8C, 1);
            self->fall_speed() = top_fall_speed;
        }
        JOIN(0x90, 11);
        {
            const Ptr<LinkedRecord> linked = self->linked_record();
            const u16 spin = self->spin_step();
            linked->half_0C() = linked->half_0C() + spin;
        }
        if (self->y() < end_height) return done();
        BLOCK(0xBC, 2);
        self->main_state() = done_state;
        return done();
    }
}

/// The run state of burst actor and piece alike: byte +1 = 1 (from the register that holds it) and resident_80077EBC;
/// then the burst actor waits, which fails, and a piece flies a frame. RUN(first, first + 0xD8, ...), where first is
/// the run state's block; a piece's last block runs on into the call of resident_80051844.
inline Answer run_state_frame(Ref<BurstActor> self, Int one, s16 end_height) {
    SECTION(0) {
        BLOCK(0x00, 3);
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x0C, 4);
        if (self->piece_index() == burst_actor_index) return done(false);  // until other code writes 2 to +0x04
        RUN(0x1C, 0xD8, fly(self, end_height));
        return done(true);
    }
}

}  // namespace burst_actor
