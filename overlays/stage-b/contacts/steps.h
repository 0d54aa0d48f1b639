// Steps that recur in the contact routines. Each is a section that may stand at any address.
#pragma once

#include "game/stage-b/routines.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {

/// Where find_push leaves the sine part.
inline constexpr Int push_z{v1};

/// The first half of push_out, for a caller that keeps the cosine part elsewhere or stores something in between.
inline Answer find_push(Ptr<Actor> mover, Ptr<Actor> other, Int cosine_part, u32 last_count) {
    SECTION(0) {
        CALL(resident_cos(contact_angle), 0x00, 9);
        cosine_part = along_reach(mover, other, v0);
        CALL(resident_sin(contact_angle), 0x24, last_count);
        push_z = along_reach(mover, other, v0);
        return done();
    }
}

/// After a placement under another record: clears a negative vertical speed while +0x145 is 1. Blocks 4 and 1.
inline Answer stop_rising(Ptr<MainActor> moving_record) {
    SECTION(0) {
        IF (moving_record->byte_145() == 1, AND(0x00, 4, moving_record->vertical_speed() < 0)) {
            BLOCK(0x10, 1);
            moving_record->vertical_speed() = 0;
        }
        return done();
    }
}

/// Answers whether a primary record is of class 2, the class that links the list record to it. RUN(first, first + 0x80,
/// ...).
inline Answer test_linking_primary(Ptr<PrimaryRecord> primary, Table<u32> class_adjustments) {
    constexpr int class_mask = 15, class_bit_5E = 8, linking_class = 2;
    constexpr Int type{v1}, class_bits{a0};

    SECTION(0) {
        BLOCK(0x00, 8);
        type = primary->type_02();
        class_bits = class_by_type[type];
        if (type < PrimaryRecord::types) {
            BLOCK(0x20, 7);
            JUMP(class_adjustments[type])
            CASE(0x3C, 2) class_bits |= 2;
            CASE(0x44, 2) class_bits |= 1;
            ALSO(0x4C);
            CASE(0x54, 2) class_bits |= 3;
            CASE(0x5C, 2) class_bits |= 4;
            CASE(0x64, 1) class_bits |= 5;
            END_JUMP
        } else {
            BLOCK(0x4C, 2);
            class_bits = 0;
        }
        JOIN(0x68, 4);
        if (primary->byte_5E()) {
            BLOCK(0x78, 2);
            class_bits |= class_bit_5E;
        }
        JOIN(0x80, 3);
        return done((class_bits & class_mask) == linking_class);
    }
}

}  // namespace stage_b::contacts
