// Setters that point a record's speed and angles the way that its direction byte says: the second half of each
// stands at its own entry, which the first leaves to when the record is reversed.
#include "game/game.h"
#include "game/maths.h"

namespace stage_z::steps {
namespace {

struct DirectionRecord : Actor {
    FIELD(s16, second_orientation_angle, 0x58)
    FIELD(u8, direction, 0xBE)  // 0: forward, else reversed
};

constexpr Ref<DirectionRecord> self{a0};
constexpr Int also_second_angle{a1}, base{v0};

/// (record, speed).
Answer set_speed() {
    ROUTINE(0x8011EEBC, 4) {
        v0 = -a1;
        if (self->direction()) return leave(0x8011EED4);
        BLOCK(0x8011EECC, 2);
        self->speed() = a1;
        return ret();
    }
}

/// (record), with the reversed speed in v0.
Answer set_reversed_speed() {
    ROUTINE(0x8011EED4, 2) {
        self->speed() = v0;
        return ret();
    }
}

/// (record, with +0x58): the orientation setter: the heading, and with `also_second_angle` the second orientation
/// angle, from the scratchpad.
Answer set_orientation() {
    ROUTINE(0x8011EEDC, 4) {
        base = scratchpad;
        if (self->direction()) return leave(0x8011EF08);
        BLOCK(0x8011EEEC, 3);
        self->heading() = scratch_1F8001A0;
        if (!also_second_angle) return leave(0x8011EF38);
        BLOCK(0x8011EEF8, 4);
        self->second_orientation_angle() = scratch_1F8001A2;
        return ret();
    }
}

/// The same turned half a circle and mirrored; v0 holds the scratchpad's base.
Answer set_orientation_reversed() {
    ROUTINE(0x8011EF08, 6) {
        self->heading() = (u16(scratch_1F8001A0) + half_turn) & 0xFFF;
        if (also_second_angle) {
            BLOCK(0x8011EF20, 6);
            self->second_orientation_angle() = (full_turn - u16(scratch_1F8001A2)) & 0xFFF;
        }
        JOIN(0x8011EF38, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_z::steps

BODY(stage_z, func_8011EEBC, stage_z::steps::set_speed());
BODY(stage_z, func_8011EED4, stage_z::steps::set_reversed_speed());
BODY(stage_z, func_8011EEDC, stage_z::steps::set_orientation());
BODY(stage_z, func_8011EF08, stage_z::steps::set_orientation_reversed());
