// Record set-ups for the resident program: a record from resident_800310F4 given a code and a position, and a record
// handed over to a resident behaviour routine.
#include "game/effects.h"

namespace {

/// The record that resident_800310F4 gives: a code byte and an s16 x, y and z.
struct PlacedRecord : Record {
    FIELD(u8, code, 0x03)
    NESTED(ShortVector, position, 0x2C)
};

/// Takes the code, x, y and z. Returns the record, or 0.
Answer place_resident_record() {
    constexpr Frame frame{0x28, 0x10, s0, s1, s2, s3, ra};
    constexpr s32 value_0x507 = 0x507, value_minus_50 = -50;
    constexpr Int code{s0}, x{s1}, y{s2}, z{s3};
    constexpr Ref<PlacedRecord> record{v0};

    STORES(0x8013C96C, 0x8013C974, 0x8013C97C, 0x8013C984, 0x8013C990, 0x8013C9A4, 0x8013C9A8, 0x8013C9AC, 0x8013C9B0);
    ROUTINE(0x8013C968, 13) {
        frame.open();
        code = a0, x = a1, y = a2, z = a3;
        CALL(resident_800310F4(value_0x507, value_minus_50), 0x8013C99C, 2);
        if (record) {
            BLOCK(0x8013C9A4, 4);
            record->code() = code;
            effects::set_point(record->position(), x, y, z);
        }
        JOIN(0x8013C9B4, 7);
        return frame.ret(record);
    }
}

Answer hand_to_resident_behaviour() {
    constexpr int sub_state_9 = 9;
    constexpr Ref<Actor> record{a0};

    STORES(0x8013CC0C, 0x8013CC14, 0x8013CC24);
    ROUTINE(0x8013CC08, 8) {
        record->main_state() = Life::state_1;
        record->sub_state() = sub_state_9;
        record->behaviour() = resident_80032918;
        return ret(resident_80032918);
    }
}

}  // namespace

BODY(stage_b, func_8013C968, place_resident_record());
BODY(stage_b, func_8013CC08, hand_to_resident_behaviour());
