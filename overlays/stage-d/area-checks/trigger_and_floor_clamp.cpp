// The area trigger, which writes its fixed values while the record is in its region in mode 2, and the floor clamp,
// which keeps the record's y from going past the level that the floor level less the record's offset gives.
#include "game/contact_steps.h"

namespace stage_d::area_checks {
namespace {

/// The mode in which the trigger acts, and what it writes to 0x800BF80F, 0x1F800236 and 0x800BF83A.
constexpr u8 trigger_mode = 2, value_80F = 2, value_236 = 1;
constexpr s16 trigger_below_y = -3700, trigger_up_to_z = 5200;
constexpr u16 value_83A = 256;

/// The value of the main actor's byte +0x16B with which the clamp applies in mode 2, and the z that the record is
/// first raised to.
constexpr u8 clamp_byte_16B_value = 8;
constexpr s16 mode_2_min_z = 6660;

/// The record that the floor clamp keeps: an actor record whose fields reach up to +0x145.
struct ClampedRecord : Actor {
    FIELD(s16, floor_offset, 0x62)  // the offset of the floor level, subtracted from it to give the level
    FIELD(u8, byte_145, 0x145)      // bit 0 set: the clamp leaves y alone
};

/// Writes the trigger's values while the record lies in y < -3700 and z <= 5200 in mode 2, on every call.
Answer area_trigger() {
    constexpr Ref<Actor> record{a0};
    constexpr Int mode{v1};

    ROUTINE(0x80114CD0, 6) {
        a1 = progress_flags;
        if (progress_800BF816 == 0) goto out;
        BLOCK(0x80114CE8, 4);
        mode = progress_mode;
        if (mode != trigger_mode) goto out;
        BLOCK(0x80114CF8, 5);
        if (!(record->y() < trigger_below_y)) goto out;
        BLOCK(0x80114D0C, 5);
        if (record->z() > trigger_up_to_z) goto out;
        BLOCK(0x80114D20, 8);
        object_gate_byte = mode;
        progress_800BF80F = value_80F;
        progress_800BF83A = value_83A;
        progress_800BF839 = 1;
        scratch_1F800236 = value_236;
    out:
        JOIN(0x80114D40, 2);
        return ret();
    }
}

/// Keeps the record's y from going past the level, except while bit 0 of its +0x145 is set.
Answer keep_above_floor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ClampedRecord> record{a1};
    constexpr Int floor_read{a2}, mode{v1};

    ROUTINE(0x80114D48, 8) {
        frame.open();
        floor_read = at<u16>(floor_level.address);
        mode = progress_mode;
        record = a0;
        if (u32(mode) < 2) goto clamp;
        BLOCK(0x80114D68, 3);
        if (mode == trigger_mode) {
            BLOCK(0x80114D7C, 4);
            if (main_actor->byte_16B() != clamp_byte_16B_value) goto out;
            BLOCK(0x80114D8C, 5);
            if (record->z() < mode_2_min_z + 1) {
                BLOCK(0x80114DA0, 1);
                record->z() = mode_2_min_z;
            }
            goto clamp;
        }
        BLOCK(0x80114D74, 2);
        goto out;
    clamp:
        JOIN(0x80114DA4, 5);
        if (record->byte_145() & 1) goto out;
        BLOCK(0x80114DB8, 8);
        if (record->y() < s16(floor_read) - record->floor_offset()) goto out;
        BLOCK(0x80114DD8, 3);
        record->y() = u16(floor_read) - u16(record->floor_offset());
        CALL(resident_80022C78(a0), 0x80114DE4);
    out:
        BLOCK(0x80114DE4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::area_checks

BODY(stage_d, func_80114CD0, area_checks::area_trigger());
BODY(stage_d, func_80114D48, area_checks::keep_above_floor());
