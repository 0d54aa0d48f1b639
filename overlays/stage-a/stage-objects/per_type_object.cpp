// An object set up from per-type tables: its type byte picks four set-up values and a byte from two tables in overlay
// data.
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

struct PerTypeObject : Actor {
    FIELD(u8, type, 0x03)      // indexes both tables
    FIELD(s16, half_60, 0x60)  // set with the heading, from scratch_1F8001A0
    TABLE(s16, half_7C, 0x7C)  // two; this routine only clears them
};

// One 8-byte row per type. Its four halves go to +0x80, +0x82, +0x84 and +0x86 in the same order,
// so type 2 takes its values from 0x80145674 + 16 = 0x80145684.
struct TypeEntry : Record {
    static constexpr u32 size = 8;
    FIELD(s16, half_0, 0)
    FIELD(s16, half_2, 2)
    FIELD(s16, half_4, 4)
    FIELD(s16, half_6, 6)
};

constexpr Array<TypeEntry> entry_table{0x80145674};
// Begins 0x30 bytes after entry_table, which leaves room there for six rows of 8 bytes: types 0 to
// 5.
constexpr Table<u8> byte_table{0x801456A4};

// Kept in s0 because callees preserve that register, so the object is still at hand after each
// CALL; the frame in per_type_object() saves the caller's s0.
constexpr Ref<PerTypeObject> self{s0};

Answer set_up() {
    constexpr Int answered{v0};

    SECTION(0x80124ADC) {
        BLOCK(0x80124ADC, 40);
        // Set before the calls below, so the next call takes the running case even when
        // resident_8004766C answers zero.
        self->main_state() = Life::running;
        self->kind_active_byte() = 1;
        self->next_free_slot() = 0;
        self->second_counter_09() = 0;
        self->byte_0B() = 0;
        self->half_80() = entry_table[self->type()]->half_0();
        self->half_82() = entry_table[self->type()]->half_2();
        self->half_84() = entry_table[self->type()]->half_4();
        self->half_86() = entry_table[self->type()]->half_6();
        self->trigger_byte() = 0;
        self->byte_2A() = byte_table[self->type()];
        CALL(resident_8004766C(self), 0x80124B7C, 2);
        if (answered) {
            BLOCK(0x80124B84, 2);
            CALL(resident_80049674(self), 0x80124B8C, 5);
            // Reached only on a nonzero answer, and read after resident_80049674 returns;
            // otherwise this routine leaves heading and +0x60 as they were.
            self->heading() = self->half_60() = scratch_1F8001A0;
        }
        JOIN(0x80124BA0, 3);
        self->half_7C(0) = 0;
        self->half_7C(1) = 0;
        return done();
    }
}

Answer per_type_object() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80124A94, 10) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) RUN(0x80124ADC, 0x80124BA0, set_up());
        WHEN(Life::running) {
            BLOCK(0x80124BAC, 5);
            if (progress_800BF873) {  // with the height from the object to ref_position
                BLOCK(0x80124BC0, 9);
                // The height argument is cut to 16 signed bits: with ref_position at y -3000 and
                // the object at -3200 it is 200.
                CALL(resident_800779D0(self, 0, s16(ref_position->y() - self->y()), 0), 0x80124BE4, 2);
            } else {
                BLOCK(0x80124BEC, 2);
                CALL(resident_8007778C(self), 0x80124BF4, 2);
            }
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x80124BFC, 2);
            CALL(resident_8007A624(self), 0x80124C04);
        }
        BLOCK(0x80124C04, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80124A94, per_type_object());
