// The event actor: it watches ref_position, turns about, makes and throws a held record and grows; in main state 2 its
// re-arm table either re-arms it or has it release its held record and shrink, then watch again or hand off to a new
// actor of kind 13.
#pragma once

#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"

namespace stage_b::event_actor {

/// The held record that the actor makes for itself in its throw state, and lets go.
struct HeldRecord : Actor {
    FIELD(s16, x_component, 0x48)            // of its direction
    FIELD(s16, vertical_component, 0x4A)     // of its direction, from the pitch
    FIELD(s16, z_component, 0x4C)            // of its direction
    FIELD(s16, flight_vertical_speed, 0x60)  // during its flight; the aim and the release write -6144
    FIELD(s16, target_scale, 0x60)           // in the held actor's own routines, while it grows
    FIELD(s16, vertical_speed_step, 0x62)    // added to the flight's vertical speed; the aim and the release write 896
    FIELD(u16, scale, 0xB8)                  // in 1/4096 units
    FIELD(u16, scale_copy_BA, 0xBA)          // the same scale again
    FIELD(u16, scale_copy_BC, 0xBC)          // and again
};

enum HeldState { held_ready = 1, held_released = 2 };

struct EventActor : Actor {
    FIELD(Ptr<HeldRecord>, held_record, 0x10)
    FIELD(u8, hold_counter, 0x2B)
    FIELD(u8, byte_46, 0x46)
    FIELD(s16, base_angle, 0x60)     // a1 of resident_turn_direction; from ground_heading after a contact step
    FIELD(s16, half_62, 0x62)        // from scratch_1F8001A2, or 0
    FIELD(s16, turn_target, 0x64)    // a heading, or no_turn
    FIELD(s16, aim_result, 0x66)     // 1 or 2, from the aim
    FIELD(s16, shrink_target, 0x66)  // while it shrinks
    FIELD(u32, word_7C, 0x7C)
    FIELD(s16, length_80, 0x80)  // the derived lengths +0x80 to +0x86, from the size
    FIELD(s16, length_82, 0x82)
    FIELD(s16, length_84, 0x84)
    FIELD(s16, length_86, 0x86)
    FIELD(u16, size, 0xB8)          // 4096 is unit size
    FIELD(u16, size_copy_BA, 0xBA)  // the copies of the size that the size step writes
    FIELD(u16, size_copy_BC, 0xBC)
    FIELD(u8, side_flag, 0xBE)
    FIELD(u8, held_flag, 0xBF)
};

enum MainState { set_up, active, table_driven, end };
enum State { watching, turning, throwing, growing };
enum Value { value_0, value_1, value_2, value_3, value_4 };

constexpr int no_turn = -1, value_8 = 8;
constexpr int size_4608 = 4608, size_3584 = 3584, size_3072 = 3072;
constexpr int spawned = 0x80;  // in the variant byte, until it is set up

/// resident_80041768 with a2 = 8.
inline Call call_with_8(Ptr<EventActor> self, Value value) { return resident_80041768(self, value, value_8); }

/// The answer is compared with the side flag: it equals it when the direction lies on the actor's facing side.
inline Call measure_side(Ptr<EventActor> self, s32 direction) {
    return resident_turn_direction(direction, self->base_angle(), 0);
}

inline void aim_held_x(Ptr<HeldRecord> held_record, s32 cosine) { held_record->x_component() = cosine >> 4; }

/// Also writes +0x60 and +0x62.
inline void aim_held_z(Ptr<HeldRecord> held_record, s32 sine) {
    held_record->z_component() = -sine >> 4;
    held_record->flight_vertical_speed() = -6144;
    held_record->vertical_speed_step() = 896;
}

inline void copy_size(Ptr<EventActor> self) {
    const u16 size = self->size();
    self->size_copy_BC() = size;
    self->size_copy_BA() = size;
}

constexpr int factor_80 = 144, factor_84 = 320, factor_86 = 272;

/// The +0x86 length before it is cut to 16 bits: (size x 272) / 4096 + (size x 320) / 4096.
inline s32 derived_length_86(s16 size) { return size * factor_86 / fixed_one + size * factor_84 / fixed_one; }

/// Derives the lengths +0x80 to +0x86 from the size, and leaves the size in a0. RUN(first, first + 0x44, ...); its last
/// block has `last_count` instructions.
inline Answer derive_lengths(Ptr<EventActor> self, u32 last_count) {
    constexpr Var<s16> size{a0};

    SECTION(0) {
        size = self->size();
        PASS(0x00, 1, size < 0);
        JOIN(0x04, 8);
        self->length_82() = 2 * (self->length_80() = size * factor_80 / fixed_one);
        PASS(0x24, 1, size < 0);
        JOIN(0x28, 6);
        self->length_84() = size * factor_84 / fixed_one;
        PASS(0x40, 1, size < 0);
        JOIN(0x44, last_count);
        self->length_86() = derived_length_86(size);
        return done();
    }
}

/// The contact update: adds `y_step` to y, probes the contact and takes +0x60 and +0x62 from the scratchpad.
/// RUN(first, first + 0x8C, ...); its last block has `last_count` instructions.
inline Answer contact_update(Ptr<EventActor> self, int y_step, u32 last_count) {
    constexpr int bit_0 = 0x01, bit_0x80 = 0x80;  // in the contact byte
    constexpr Int result{v0};

    SECTION(0) {
        self->y() += y_step;
        CALL(resident_8004766C(self), 0x00, 2);
        if (!v0) return done();
        BLOCK(0x08, 4);
        if (!self->contact()) {
            BLOCK(0x18, 7);
            CALL(resident_80049250(self, 0, s16(self->length_86() - self->length_84())), 0x34, 4);
            IF (self->contact() = result, AND(0x44, 3, result & bit_0)) {
                BLOCK(0x50, 1);
                self->contact() = result | bit_0x80;
            }
        }
        JOIN(0x54, 5);
        if (self->contact() & bit_0x80) {
            BLOCK(0x68, 2);
            CALL(resident_80049674(self), 0x70, 4);
            self->half_62() = scratch_1F8001A2;
        } else {
            BLOCK(0x80, 2);
            CALL(resident_80049760(self), 0x88, 1);
            self->half_62() = 0;
        }
        JOIN(0x8C, last_count);
        self->base_angle() = ground_heading;
        return done();
    }
}

}  // namespace stage_b::event_actor
