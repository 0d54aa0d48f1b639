// The spawner of 2327 records through resident_8003116C; it writes two halves of the record it gets back.
#include "game/effects.h"

namespace {

using namespace effects;

/// The record that resident_8003116C returned.
struct SpawnedRecord : Record {
    FIELD(s16, half_50, 0x50)
    FIELD(s16, half_54, 0x54)
};

/// (position, offset, the value for +0x50, the value for +0x54). Returns the record, or 0.
Answer spawn_2327_record() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int value_2327 = 2327;
    constexpr Int position{a0}, offset{a1}, value_50{s0}, value_54{s1};
    constexpr Ref<SpawnedRecord> record{v0};

    ROUTINE(0x8011B344, 12) {
        frame.open();
        v0 = position;  // held there while the arguments move up, and the call finds it
        value_50 = a2, value_54 = a3;
        CALL(resident_8003116C(value_2327, v0, s16(offset)), 0x8011B374, 2);
        if (record) {
            BLOCK(0x8011B37C, 2);
            record->half_50() = value_50;
            record->half_54() = value_54;
        }
        JOIN(0x8011B384, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011B344, spawn_2327_record());
