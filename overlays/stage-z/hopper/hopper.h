// The hopper: an object that waits on the stage's progress, leaps, hops to and fro between two bounds, and then idles,
// wanders and hops at the home spot of its variant; its scripted route hands it back to its arrival. This is its record
// and what its phases have in common.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::hopper {

/// Values of main_state, the life state.
struct LifeState {
    enum : u8 { set_up, active, inert, resident_step_only };
};

/// Values of phase.
enum Phase : u8 { arriving, at_home, on_route };

/// y grows downward; each frame the 16.16 y grows by the vertical speed << 8.
struct Hopper : Actor {
    FIELD(u8, arrival_step, 0x05)   // in the arrival phase
    FIELD(u8, action_state, 0x05)   // in the idle, wander and hop phase
    FIELD(u8, route_state, 0x05)    // in the route phase
    FIELD(u8, sub_step, 0x06)       // of arrival step 3; the ground sub-step of the shuttle step
    FIELD(u8, flight_stage, 0x07)   // in the arrival phase
    FIELD(u8, hop_stage, 0x07)      // in the idle, wander and hop phase
    FIELD(u8, linked_count, 0x09)   // the number of linked records in the words from +0xC0
    FIELD(s16, wait_timer, 0x40)    // at the home spot
    FIELD(s16, launch_timer, 0x40)  // counted down before the launch of the leap
    FIELD(s16, burst_timer, 0x40)   // while it shuttles
    FIELD(s16, ground_timer, 0x42)
    FIELD(u8, walk_direction, 0x46)  // for resident_80041438, in 256ths of a turn
    FIELD(u8, walk_step, 0x47)       // for resident_80041438 with walk_direction, 64 to 127
    FIELD(s16, acceleration, 0x50)   // the vertical acceleration, added to vertical_speed each frame of the flight
    FIELD(s16, spin, 0x58)           // changes on every frame of a hop with spin
    FIELD(u8, phase, 0x5E)
    FIELD(s16, progress_seen, 0x60)  // the progress counter last seen
    FIELD(u16, ground_speed, 0x62)
    // Written after each call of resident_80040D68.
    FIELD(u16, half_64, 0x64)
    FIELD(u16, half_66, 0x66)
    FIELD(u16, half_68, 0x68)
    FIELD(u16, half_6A, 0x6A)
    FIELD(u8, direction, 0xBE)  // 0 or 1
};

/// Its entries: three halves, the spot's x, y and z.
struct HomeSpot : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

/// Variants from 4 on have a home spot each.
constexpr u8 first_homed_variant = 4;
constexpr Array<HomeSpot> home_table{0x8013E240};
constexpr Address set_up_table = 0x8013BA3C;
constexpr int set_up_a1 = 5, set_up_word = 30, copied_word = 32;

/// Entries of the motion table. Entry 4 is the hand-over's; the set-up for phase 1 and phase 1 itself pass it too.
enum Motion { landing_entry = 1, launch_entry = 3, entry_4 = 4 };

/// Values of the flight stage of the arrival and the hop stage at home, byte +7.
enum Flight : u8 { rising, falling };

/// Moves it by its vertical speed, which gains the acceleration. Once past the top, the acceleration drops
/// to a quarter. True when it is falling, and so may land. RUN(first, first + 0x70, ...); the caller has loaded the
/// speed v and seen that it is not 0.
inline Answer hop_step(Ref<Hopper> self, Int v) {
    constexpr Int value{v1}, a{v1}, stage{v1};

    SECTION(0) {
        BLOCK(0x00, 9);
        self->fine_y() += v << 8;
        // The speed never rests at 0 in flight: a sum of 0 is stored as 1.
        value = self->vertical_speed();  // read before the acceleration
        if ((self->vertical_speed() = value + self->acceleration()) == 0) {
            BLOCK(0x24, 2);
            self->vertical_speed() = 1;
        }
        JOIN(0x2C, 4);
        if ((stage = self->byte_07()) == rising) {
            BLOCK(0x4C, 4);
            if (self->vertical_speed() < 0) return done(false);
            BLOCK(0x5C, 4);
            if ((a = self->acceleration()) < 0) {
                BLOCK(0x6C, 1);
                a = a + 3;
            }
            JOIN(0x70, 6);
            self->acceleration() = a >> 2;
            ++self->byte_07();
            return done(false);
        }
        JOIN(0x3C, 2);
        if (stage != falling) {
            BLOCK(0x44, 2);
            return done(false);
        }
        return done(true);
    }
}

/// The set-up for phase 1: resident_800519E0 and the motion table, a random heading, and its place at its home spot.
/// `resources` is left holding resource_ptr_table's base. RUN(first, first + 0x54, ...); its last block has
/// `last_count`.
inline Answer set_up_for_phase_1(Ref<Hopper> self, Int resources, u32 last_count) {
    constexpr Int answer{v0}, r{v0};

    SECTION(0) {
        JOIN(0x00, 2);
        CALL(resident_8007ADDC(self), 0x08, 8);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, resource_ptr_table[set_up_word], set_up_table), 0x28, 2);
        if (!answer) {
            BLOCK(0x30, 3);
            self->resource() = resource_ptr_table[copied_word];
        }
        JOIN(0x3C, 4);
        CALL(resident_80077C40(self, stage_z_motion_table, entry_4), 0x4C, 2);
        CALL(resident_rand(), 0x54, last_count);
        self->walk_direction() = r;
        self->spin() = 0;
        self->angle_54() = 0;
        self->heading() = (r & 0xFF) << 4;
        const Ptr<HomeSpot> home = home_table[self->variant() - first_homed_variant];
        self->x() = home->x();
        self->y() = home->y();
        self->z() = home->z();
        return done();
    }
}

}  // namespace stage_z::hopper
