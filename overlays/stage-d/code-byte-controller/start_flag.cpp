// The controller's start-flag routine, which hands the main actor's position and a point of the entry mode to
// resident routines while the start flag is set, and the ramp of +0x26 along the reference x.
#include "overlays/stage-d/code-byte-controller/controller_record.h"

namespace stage_d::code_byte_controller {
namespace {

/// Values of entry_mode, the byte 0x800BF817.
enum EntryMode : u8 { entry_mode_0, entry_mode_1, entry_mode_2 };

// Entries are packed three halfwords apart, so entry 2 starts 12 bytes into the table; a changed
// size would shift each entry after the first.
struct TablePoint : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};
constexpr Array<TablePoint> point_table{0x80146ED8};  // by entry mode
constexpr int target_step = 20, low_target = 400, high_target = 760, byte_207_limit_40 = 40, byte_207_limit_49 = 49;

// Entry modes 0 and 1 take their point from the table. Mode 2 does so too unless progress_800BF8BC
// equals progress_255, in which case the point is built from fixed x and z values and the main
// actor's y. These paths meet at the write of byte_66; a mode above 2 returns without touching the
// record.
Answer start_flag_routine() {
    constexpr Frame frame{48, 32, s0, ra, s2, s1};
    constexpr LocalRecord<Position> vector{16};
    constexpr Ref<ControllerRecord> self{s2};
    // e and target share s1. That works because target is assigned only on the path that has no
    // further use for e.
    constexpr Int e{s1}, target{s1}, h{v1};

    STORES(0x8010CCC8, 0x8010CCD0, 0x8010CCD4, 0x8010CCD8, 0x8010CD40, 0x8010CD60, 0x8010CDBC, 0x8010CDC8, 0x8010CDE8,
           0x8010CDF4, 0x8010CE04, 0x8010CE10, 0x8010CE18, 0x8010CE4C, 0x8010CE6C, 0x8010CEA0, 0x8010CEA4, 0x8010CEAC,
           0x8010CEB4);
    ROUTINE(0x8010CCC0, 11) {
        frame.open();
        s0 = progress_flags;
        self = a0;
        e = entry_mode;
        if (e < entry_mode_2) goto from_table;
        BLOCK(0x8010CCEC, 3);
        if (e != entry_mode_2) goto finish;
        BLOCK(0x8010CCF8, 3);
        if (progress_800BF8BC == progress_255) goto byte_8BC_FF;
        BLOCK(0x8010CD04, 2);
        goto table_entry_2;
    from_table:
        BLOCK(0x8010CD0C, 3);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010CD18, 26);
        vector->x() = point_table[e]->x();
        vector->y() = point_table[e]->y();
        // z indexes with a fresh read of entry_mode, while x and y use the value read before the
        // resident call; the three belong to one entry as long as the byte is unchanged in
        // between.
        a0 = point_table[u32(entry_mode)]->z();
        goto store_vector_z;
    byte_8BC_FF:
        BLOCK(0x8010CD80, 4);
        JOIN(0x8010CD90, 4);
        CALL(resident_8006E3B0(self, main_actor->position()), 0x8010CDA0, 6);
        a2 = scratch_1F800207;
        a3 = u16(main_actor->y());
        // Three bands of the byte choose the point and the target: 0 to 39 and 49 upward aim at
        // 400 with y lowered by 100, while 40 to 48 aim at 760 with y lowered by 300.
        if (a2 < byte_207_limit_40) {
            BLOCK(0x8010CDB8, 7);
            vector->x() = 19856;
            vector->z() = 6144;
            target = low_target;
            a1 = a3 - 100;
        } else {
            BLOCK(0x8010CDD4, 3);
            if (a2 < byte_207_limit_49) {
                BLOCK(0x8010CE00, 6);
                vector->x() = 20224;
                vector->z() = 6144;
                target = high_target;
                a1 = a3 - 300;
            } else {
                BLOCK(0x8010CDE0, 8);
                vector->x() = 19312;
                vector->z() = 6000;
                target = low_target;
                a1 = a3 - 100;
            }
        }
        JOIN(0x8010CE18, 6);
        vector->y() = a1;
        CALL(resident_8006CEC4(point_p, vector, 0), 0x8010CE30, 4);
        // The step walks by 20 on every pass and is not held at the target.
        h = self->half_06();
        // Going from 400 to 760 takes 18 passes and ends exactly on the target. A distance that is
        // not a multiple of 20 never meets it: 390 aimed at 400 goes to 410, then back to 390.
        if (h != target) {
            BLOCK(0x8010CE40, 2);
            a0 = h - target_step;
            if (h < target) {
                BLOCK(0x8010CE48, 1);
                a0 = h + target_step;
            }
            JOIN(0x8010CE4C, 1);
            self->half_06() = a0;
        }
        JOIN(0x8010CE50, 8);
        {
            const s16 stepped = self->half_06();
            // half_06 is read back after the store, so the sum takes the value just stepped. The
            // addition also runs when the target was already reached.
            scratch_1F800114 = scratch_1F800114 + stepped;
        }
        // resident_8006CEC4 has already been called here with its own vector; falling into the
        // table path would replace that point.
        goto after_8006CEC4;
    table_entry_2:
        BLOCK(0x8010CE70, 3);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010CE7C, 11);
        vector->x() = point_table[entry_mode_2]->x();
        vector->y() = point_table[entry_mode_2]->y();
        a0 = point_table[entry_mode_2]->z();
    // Both table paths arrive with x and y stored and z still in a0.
    store_vector_z:
        JOIN(0x8010CEA8, 2);
        vector->z() = a0;
        CALL(resident_8006CEC4(point_p, vector, 0), 0x8010CEB0);
    after_8006CEC4:
        BLOCK(0x8010CEB0, 2);
        self->byte_66() = 3;
    finish:
        JOIN(0x8010CEB8, 6);
        return frame.ret();
    }
}

/// +0x26 along the reference x: 0, then -800, a ramp up to 0, 0, a ramp up to 300, and 300.
Answer ramp_by_reference() {
    // Only the two lowest bands clear word_28; from x = 7801 upward it keeps whatever it held. The
    // tests run in ascending order, so each one relies on the earlier ones having returned.
    constexpr Ref<ControllerRecord> self{a0};
    constexpr Int x{v1};

    STORES(0x8010CEE8, 0x8010CEF0, 0x8010CF00, 0x8010CF08, 0x8010CF54, 0x8010CF64, 0x8010CF84, 0x8010CF8C);
    ROUTINE(0x8010CED0, 6) {
        x = ref_position->x();
        if (x < 5201) {
            BLOCK(0x8010CEE8, 3);
            self->word_28() = 0;
            self->half_26() = 0;
            return ret();
        }
        BLOCK(0x8010CEF4, 2);
        if (x < 7801) {
            BLOCK(0x8010CEFC, 4);
            self->word_28() = 0;
            self->half_26() = -800;
            return ret();
        }
        BLOCK(0x8010CF0C, 2);
        if (x < 8401) {
            BLOCK(0x8010CF14, 17);
            // 4 * t / 3 - 800, by the reciprocal.
            const s32 n = s32((u32(x - 7800) * 3 * 8 + u32(x - 7800)) << 13);
            mul_high(n, 0x1B4E81B5);
            self->half_26() = (((high_word() >> 6) - (n >> 31)) >> 8) - 800;
            return ret();
        }
        BLOCK(0x8010CF58, 2);
        if (x < 10601) {
            BLOCK(0x8010CF60, 2);
            self->half_26() = 0;
            return ret();
        }
        BLOCK(0x8010CF68, 2);
        if (x < 11001) {
            BLOCK(0x8010CF70, 6);
            // Three quarters of the distance, rounded down: x = 10800 gives 150, and x = 11000
            // gives 300, the value held beyond it.
            self->half_26() = (3 * (x - 10600)) >> 2;
            return ret();
        }
        BLOCK(0x8010CF88, 2);
        self->half_26() = 300;
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::code_byte_controller

BODY(stage_d, func_8010CCC0, stage_d::code_byte_controller::start_flag_routine());
BODY(stage_d, func_8010CED0, stage_d::code_byte_controller::ramp_by_reference());
