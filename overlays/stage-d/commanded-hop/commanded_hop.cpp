// An actor that hops on command: a short hop, or a high one that goes on as a short hop, each moving along y by a
// speed whose acceleration reverses at a threshold.
#include "game/game.h"

namespace stage_d::commanded_hop {
namespace {

struct HopRecord : Actor {
    FIELD(u8, phase, 0x06)
    FIELD(u8, command, 0x29)  // 1 or 2 start a hop; cleared at the end of every step past the gate
    FIELD(s16, vertical_speed, 0x4A)
    FIELD(s16, vertical_acceleration, 0x50)
};

/// Values of +0x06; which handler each selects is the phase table's.
enum Phase : u8 { phase_0, phase_1, phase_2, phase_3, phase_4, phase_count };
enum Command : u8 { short_or_high_hop = 1, high_hop = 2 };

constexpr Table<u32> phase_table{0x80109E8C};
constexpr s16 short_speed = 16, high_speed = 24, start_acceleration = -4;
constexpr s16 short_reverse = -15, high_reverse = -23;  // a speed below these reverses the acceleration
constexpr u8 byte_145_value = 1;  // the main actor's +0x145 that lets command 1 start the high hop

/// Moves the actor by its speed and the speed by its acceleration; answers the new speed.
s16 hop_step(Ref<HopRecord> self, Int acceleration) {
    const u16 speed = u16(self->vertical_speed());
    acceleration = u16(self->vertical_acceleration());
    const u16 next = u16(speed + u16(acceleration));
    self->vertical_speed() = next;
    self->y() = u16(self->y()) + speed;
    return s16(next);
}

Answer hop() {
    constexpr Ref<HopRecord> self{a2};
    constexpr Ref<MainActor> main{a0};
    constexpr Int phase{v1}, command{v1}, speed{v0}, next_phase{v1}, reversed{v0}, acceleration{a3};
    constexpr Int stored_acceleration{v0};  // v0 again, once it carries the acceleration to store at +0x50
    constexpr Var<s16> next{a1};

    ROUTINE(0x801347E4, 5) {
        self = a0;
        if (scratchpad_gate != 0) goto out;
        BLOCK(0x801347F8, 6);
        main = main_actor;
        phase = self->phase();
        if (u32(phase) >= phase_count) goto clear;
        BLOCK(0x80134810, 7);
        JUMP(phase_table[phase])
        CASE(0x8013482C, 4) {  // the command handler
            command = self->command();
            if (command != short_or_high_hop) goto other_command;
            BLOCK(0x8013483C, 4);
            speed = short_speed;
            next_phase = phase_1;
            if (main->half_44() == 0) goto main_44_zero;
            BLOCK(0x8013484C, 4);
            self->vertical_speed() = speed;
            self->phase() = next_phase;
            stored_acceleration = start_acceleration;
            goto set_acceleration;
        main_44_zero:
            BLOCK(0x8013485C, 4);
            if (main->byte_145() != byte_145_value) goto clear;
            BLOCK(0x8013486C, 3);
            self->phase() = phase_3;
            speed = high_speed;
            goto store_start_speed;
        other_command:
            BLOCK(0x80134878, 2);
            if (command != high_hop) goto clear;
            BLOCK(0x80134880, 3);
            self->phase() = phase_3;
            speed = high_speed;
            goto store_start_speed;
        }
        CASE(0x8013488C, 11) {  // the short hop, first half
            next = hop_step(self, acceleration);
            reversed = s32(next) < short_reverse;
            goto reverse_test;
        }
        CASE(0x801348B8, 12) {  // the short hop, second half
            next = hop_step(self, acceleration);
            if (s32(next) < short_speed) goto clear;
            BLOCK(0x801348E8, 2);
            self->phase() = phase_0;
            goto clear;
        }
        CASE(0x801348F0, 10) {  // the high hop, first half
            next = hop_step(self, acceleration);
            reversed = s32(next) < high_reverse;
        reverse_test:
            JOIN(0x80134918, 2);
            if (reversed == 0) goto clear;
            BLOCK(0x80134920, 7);
            self->phase() = self->phase() + 1;
            self->vertical_acceleration() = 0 - s32(s16(acceleration));
            goto clear;
        }
        CASE(0x8013493C, 12) {  // the high hop, second half
            next = hop_step(self, acceleration);
            if (s32(next) < high_speed) goto clear;
            BLOCK(0x8013496C, 3);
            self->phase() = phase_1;
            speed = short_speed;
        }
        END_JUMP
    store_start_speed:
        JOIN(0x80134978, 2);
        self->vertical_speed() = speed;
        stored_acceleration = start_acceleration;
    set_acceleration:
        JOIN(0x80134980, 1);
        self->vertical_acceleration() = stored_acceleration;
    clear:
        JOIN(0x80134984, 1);
        self->command() = 0;
    out:
        JOIN(0x80134988, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::commanded_hop

BODY(stage_d, func_801347E4, stage_d::commanded_hop::hop());
