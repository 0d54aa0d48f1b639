// The indexed object: a stage object whose index picks its entries in three tables of overlay data and its bit in
// indexed_object_bits. What its behaviour routine and its three phase routines share.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_q::indexed_object {

/// Values of `phase`, in Life::running.
enum Phase : u8 {
    arriving,        // waits for its wait value, then moves to its home y
    awaiting_flag,   // until its flag byte is set, or, once byte +0x2B reads 3, until resident_80042728 answers
    flag_wait_over,  // nothing more, but the index-0 object's timed event
};

/// The companion record, the record that resident_80031220 returns: made at set-up when progress_800BFA41 is nonzero,
/// else on arrival.
struct Companion : Record {
    FIELD(u8, byte_03, 0x03)              // the object's index + 1
    FIELD(u8, state, 0x04)                // the companion record's state, which the timed event sets to 3
    FIELD(s16, half_2C, 0x2C)             // the object's x
    FIELD(s16, half_2E, 0x2E)             // the object's y - 150
    FIELD(s16, half_30, 0x30)             // the object's z
    NESTED(ShortVector, values_50, 0x50)  // three halfwords that depend on the object's index
};

struct IndexedObject : Actor {
    FIELD(u8, index, 0x03)
    FIELD(u8, phase, 0x05)
    FIELD(u8, sub_step, 0x06)        // of the arrival and of the flag wait; cleared as a phase ends
    FIELD(u8, event_sub_step, 0x07)  // of the timed event
    FIELD(Ptr<Companion>, companion_record, 0x10)
    FIELD(u8, byte_18, 0x18)
    FIELD(u8, byte_19, 0x19)
    FIELD(u8, byte_1A, 0x1A)
    FIELD(s16, move_speed, 0x4A)  // the speed of the move
    FIELD(s16, home_y, 0x60)      // where the arrival's move ends
};

/// Entries by index: the a2 of resident_80051B70 at set-up, the offset of the object's flag byte (and the a0 of
/// resident_80040B48), and the value of progress_800BFA41 that the arrival waits for.
inline constexpr Table<s16> index_arg_table{0x8010E38C}, index_flag_table{0x8010E398}, index_wait_table{0x8010E3A4};

/// Set in flags_0D while the arrival moves the object.
inline constexpr u8 moving_bit = 2;

/// The first argument of resident_80031220 that gives the companion, and what is taken off the object's y for the
/// companion's.
inline constexpr s32 companion_a0 = 2562;
inline constexpr s16 companion_y_offset = 150;

/// Nonzero once the object's flag byte is.
inline bool flag_is_set(Ptr<IndexedObject> object) { return progress_bytes[index_flag_table[object->index()]] != 0; }

/// Puts the companion at the object's x, y - 150 and z, with the values of its index, and keeps it in the object's
/// record. It leaves a0 at the companion's +0x50.
inline Answer set_up_companion(Ref<IndexedObject> self, Ref<Companion> companion) {
    constexpr Ref<ShortVector> values{a0};
    constexpr Int third{v0};

    SECTION(0x8010C430) {
        BLOCK(0x8010C430, 18);
        companion->byte_03() = self->index() + 1;
        companion->half_2C() = self->x();
        companion->half_2E() = self->y() - companion_y_offset;
        companion->half_30() = self->z();
        values = companion->values_50();
        if (self->index() != 0) goto other_index;
        BLOCK(0x8010C478, 6);
        values->x() = 1920;
        values->y() = -824;
        third = 2304;
        goto keep;
    other_index:
        BLOCK(0x8010C490, 5);
        values->x() = 3328;
        values->y() = -1257;
        third = 3309;
    keep:
        JOIN(0x8010C4A4, 3);
        values->z() = third;  // each arm leaves its third value for this one store
        self->companion_record() = companion;
        return done();
    }
}

}  // namespace stage_q::indexed_object
