// The nine-kind object: nine kinds, chosen by the kind byte, that one driver sets up and runs.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_z_nine_kind {

struct NineKindObject : Actor {
    FIELD(u8, active_byte, 0x00)    // the driver's and the two sequences' active byte
    FIELD(u8, kind_byte, 0x03)      // indexes the set-up tables and both jump tables
    FIELD(u8, sub_state_05, 0x05)   // the sub-state of the kinds' sequences and trigger-driven routines
    FIELD(u8, step_byte_06, 0x06)   // the step of the step table, and of the sequences' step sub-state
    FIELD(u8, flag_byte_28, 0x28)   // the flag byte: bit 0x80 set when set-up proceeds
    FIELD(s16, countdown_40, 0x40)  // the count-down of the sequence that sets +0x50 to 0xFC00
    FIELD(s16, countdown_42, 0x42)  // the count-down of the sequences that set +0x50 to 1024
    FIELD(u8, byte_46, 0x46)
    FIELD(s16, half_50, 0x50)
    FIELD(s16, heading_copy, 0x5A)  // the copy of the heading taken at set-up
    FIELD(s16, half_60, 0x60)       // the entry's half +0 less the object's x, or 0
    FIELD(s16, half_62, 0x62)       // the entry's half +2
    FIELD(s16, half_64, 0x64)       // the entry's half +4 less the object's z, or 0
    FIELD(s16, flag_latch, 0x7C)    // 1 once the latch has written 3 to the active byte
    FIELD(u16, half_7E, 0x7E)       // cleared at set-up
    FIELD(s16, saved_x, 0x88)       // the saved position
    FIELD(s16, saved_y, 0x8A)
    FIELD(s16, saved_z, 0x8C)
    FIELD(u8, byte_BF, 0xBF)
};

inline constexpr int set_up_a1 = 12;   // a1 of resident_80051B70 and resident_80051B04
inline constexpr int value_50 = 1024;  // stored at +0x50, or its negation
inline constexpr int countdown_start = 15;

/// Nonzero while byte 0x800BF817 equals the object's kind byte.
inline bool kind_matches_800BF817(Ptr<NineKindObject> object) { return progress_800BF817 == object->kind_byte(); }

/// The offsets from the saved position while progress_800BF816 is set and the kind matches byte 0x800BF817.
inline constexpr int matched_offset_x = -621, matched_offset_z = 916;

/// Restores the position from the saved one, with the offsets while the kind matches byte 0x800BF817. Its top runs in
/// the caller's block, which tests progress_800BF816; RUN(first, first + 0x38, ...), after which the caller's block at
/// first + 0x50 follows.
inline Answer restore_position(Ref<NineKindObject> self) {
    SECTION(0x00) {
        if (progress_800BF816) {
            BLOCK(0x00, 5);
            if (kind_matches_800BF817(self)) {
                BLOCK(0x14, 9);
                self->x() = self->saved_x() + matched_offset_x;
                self->y() = self->saved_y();
                self->z() = self->saved_z() + matched_offset_z;
                return done();
            }
        }
        BLOCK(0x38, 6);
        self->x() = self->saved_x();
        self->y() = self->saved_y();
        self->z() = self->saved_z();
        return done();
    }
}

}  // namespace stage_z_nine_kind
