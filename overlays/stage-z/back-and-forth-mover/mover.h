// The back-and-forth mover: an object that runs back and forth along z with hops, and plays two sequences.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace back_and_forth_mover {

struct Mover : Actor {
    FIELD(u8, phase, 0x05)       // Phase, in the running state
    FIELD(u8, phase_step, 0x06)  // the step within a phase
    FIELD(s16, phase_countdown, 0x40)
    FIELD(s16, run_countdown, 0x40)   // the same, as the movement phase counts a run down
    FIELD(s16, hold_countdown, 0x40)  // the same, as the first sequence counts its hold down
    FIELD(s16, hop_countdown, 0x42)
    FIELD(u8, current_entry, 0x46)  // the current entry number, which the entry switch compares with n
    FIELD(s16, y_speed, 0x4A)       // in 1/256 units per frame
    FIELD(s16, reference_sum, 0x4E)
    FIELD(s16, y_acceleration, 0x50)  // added to the y speed
    FIELD(s16, speed_magnitude, 0x52)
    FIELD(u8, obstacle_bits, 0x5F)  // bits 0-1, the obstacle test: 3 stops it at a positive speed, 2 at 0 or below
    FIELD(u8, direction, 0xBE)      // 0: toward larger z (a positive speed), 1: toward smaller z
};

enum Phase { choosing, waiting, moving, first_sequence, final_sequence, phase_count };

/// Values of the main state, +0x04: the hold is set from outside these routines.
enum MainState : u8 { main_state_set_up, main_state_run, main_state_held, main_state_end };

inline constexpr int start_speed = 6656, y_acceleration_value = 896;
/// What +0x70 reads once a descriptor that resident_80040D68 started has completed; code outside these routines
/// writes it.
inline constexpr u8 descriptor_completed = 255;

/// The set form and the clear form of the flag bits +0x0B.
inline void set_flags_0B(Ptr<Mover> self) { self->flags_0B() = (self->flags_0B() & 0xC0) | 0x80; }
inline void clear_flags_0B(Ptr<Mover> self) { self->flags_0B() = self->flags_0B() & 0x3F; }

/// The difference +0x86 - +0x84, as s16: +0x86 is read first.
inline s32 difference_86_84(Ptr<Mover> self) {
    const s16 half_86 = self->half_86();
    return s16(half_86 - self->half_84());
}

/// The entry switch in mode 0, written in place: unless the entry is current, resident_800416A8 with 14 and
/// table_80140F7C, then resident_80041718 with the entry: RUN(first, first + 0x20, ...); the caller marks
/// first + 0x30.
inline Answer switch_entry(Ref<Mover> self, s32 entry, s32 parameter) {
    SECTION(0) {
        BLOCK(0x00, 4);
        a0 = self;
        if (self->current_entry() == u8(entry)) return done();
        BLOCK(0x10, 4);
        CALL(resident_800416A8(self, 14, table_80140F7C), 0x20, 4);
        return leave_to_callee(resident_80041718(self, entry, parameter), 0x30);
    }
}

/// The same in mode 1, resident_800416A8 with -1 and 0: RUN(first, first + 0x1C, ...); the caller marks first + 0x2C.
inline Answer switch_entry_mode_1(Ref<Mover> self, s32 entry, s32 parameter) {
    SECTION(0) {
        BLOCK(0x00, 4);
        a0 = self;
        if (self->current_entry() == u8(entry)) return done();
        BLOCK(0x10, 3);
        CALL(resident_800416A8(self, -1, 0), 0x1C, 4);
        return leave_to_callee(resident_80041718(self, entry, parameter), 0x2C);
    }
}

}  // namespace back_and_forth_mover
