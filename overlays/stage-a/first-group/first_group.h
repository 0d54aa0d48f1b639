// The objects of the first handler group: the selector +0x5E picks one of three handlers, state machines whose trigger
// steps wait for the trigger value in +0x2B.
#pragma once

#include "game/game.h"

namespace first_group {

struct FirstGroupObject : Actor {
    FIELD(u8, enable_flag, 0x01)
    FIELD(u8, link_index, 0x09)  // 1-based: 1 names the link word at +0xC0
    FIELD(u8, step_in_state, 0x06)
    FIELD(u8, effect_selector, 0x46)  // looked up in the ten-entry effect selector table
    FIELD(u8, effect_enable, 0x47)
    // the three values that handler 1's state 3 step 3 copies to main_actor: +0x4E to +0x1C2, +0x50 to +0x1C6 and +0x52
    // to +0x1CA
    FIELD(s16, half_4E, 0x4E)
    FIELD(s16, half_50, 0x50)
    FIELD(s16, half_52, 0x52)
    // byte_5F: 1 on the long branch of handler 1's state 3, copied into +1 in its step 3; also set from +0x72 by a
    // single-call step
    FIELD(u8, sequence_parameter, 0x7A)
    FIELD(u8, byte_BF, 0xBF)  // while nonzero, handler 1's closing work stores 12 at +8
};

/// The record of the stage's step routines.
struct StepRecord : Actor {
    FIELD(s16, source_value, 0x72)       // what the single-call steps copy
    FIELD(u8, source_byte, 0x72)         // the low byte of the source value that the single-call steps copy
    FIELD(s16, wait_call_counter, 0x72)  // the call counter of a main actor state step's wait
    FIELD(u8, byte_BF, 0xBF)  // the single-call steps store 1 there while the source value is nonzero, else 0
};

/// Values of `selector`.
enum Handler { handler_0, handler_1, handler_2 };

struct Spot {
    s16 x, y, z;
};

/// Handler 1 moves its y from rise_start_y to rise_end_y, in the jump arcs' rise step; arc_end_spot is where the jump
/// arc of 0x8013169C ends.
inline constexpr s16 rise_end_y = -8652, rise_start_y = -8452;
inline constexpr Spot spot_13106{13106, rise_end_y, 5968}, arc_end_spot{13441, -8898, 5788};

inline constexpr int trigger_value = 3;  // in the flag byte +0x2B
inline constexpr Address sequence_80146674 = 0x80146674, sequence_8014683C = 0x8014683C;
inline constexpr int parameter_9 = 9;  // +0x7A, stored with sequence_80146674

inline bool sequence_ended(Ptr<Actor> record) { return record->sequence_status() == SequenceStatus::finished; }

inline void place(Ptr<Actor> record, Spot spot) {
    record->x() = spot.x;
    record->y() = spot.y;
    record->z() = spot.z;
}

/// The trigger step: passes when +0x2B holds the trigger value, and then starts `sequence_table_address`. Goes on from
/// the block of its test: RUN(first, first + 0x18, ...). `last_count` is the length of its last block.
inline Answer start_on_trigger(Ptr<FirstGroupObject> record, Address sequence_table_address, u32 last_count) {
    SECTION(0) {
        if (record->flag_byte() != trigger_value) return done(false);
        BLOCK(0x00, 2);
        CALL(resident_80042354(1, 2), 0x08, 4);
        CALL(resident_80040D68(record, sequence_table_address), 0x18, last_count);
        record->sequence_status() = sequence_status_2;
        record->step_in_state() = 0;
        return done(true);
    }
}

/// One call of the rise toward rise_end_y: a step of (rise_end_y - y) >> 4, and -16 where that is -15 or more. Passes
/// once y is rise_end_y or less. RUN(first, first + 8, ...)
inline Answer rise(Ptr<Actor> record) {
    constexpr int minimum_step = -16;
    constexpr Int y{v1}, step{v0};

    SECTION(0) {
        y = record->y();
        step = s16(rise_end_y - y) >> 4;
        if (step > minimum_step) {
            BLOCK(0x00, 2);
            step = minimum_step;
        }
        JOIN(0x08, 6);
        return done((record->y() = y + step) <= rise_end_y);
    }
}

}  // namespace first_group
