// The mover's set-up at its fixed place, and its entry switch.
#include "overlays/stage-z/back-and-forth-mover/mover.h"

namespace back_and_forth_mover {
namespace {

// Gives the mover its place and first field values, and later switches its entry. The set-up
// writes no field itself until resident_800519E0 answers 0, so its caller can repeat it. It starts
// entry 29 directly through resident_80041718 and records it in current_entry; the entry switch
// compares with that field and skips both of its calls when the wanted entry is already there.
constexpr int resident_800519E0_a1 = 15, set_up_word_index = 15, resource_index = 14;
constexpr Address data_8013B634 = 0x8013B634;
constexpr int first_entry = 29, byte_7B_value = 29, byte_2A_value = 43, resident_80041194_a1 = 96;
// The upper 16 bits hold whole units: 0x3A80 is 14976, and 0xD6FC is 55036 - 65536 = -10500, a
// negative value that needs the cast to s32.
constexpr s32 start_x = 0x3A800000, start_y = s32(0xD6FC0000), start_z = 0x12F00000;  // 14976, -10500, 4848

/// Answers 1 once it is set up; 0 while resident_800519E0 answers nonzero, and the set-up is tried again.
Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Mover> self{s1};
    // Two names for one register, so the last table read has to come before one is set.
    constexpr Int resources{s0}, one{s0}, flags{v1};  // s0: the table's base, then 1

    ROUTINE(0x80113348, 12) {
        frame.open();
        self = a0;
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[set_up_word_index], data_8013B634),
             0x80113378, 2);
        if (v0 != 0) {
            // v0 still holds the nonzero answer, which the caller could take for a finished
            // set-up.
            v0 = 0;
            goto finish;
        }
        BLOCK(0x80113380, 8);
        self->resource() = resource_ptr_table[resource_index];
        CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x801133A0, 25);
        one = 1;
        self->byte_7B() = byte_7B_value;
        self->flags_0B() = 0;
        // Reads back the 0 just stored, so the later (flags & 0xC0) | 0x80 gives 0x80.
        flags = self->flags_0B();
        self->half_80() = 80;
        self->half_82() = 160;
        self->half_84() = 128;
        self->kind_active_byte() = one;
        // With half_84 at 128, difference_86_84 gives 224 - 128 = 96 for this mover.
        self->half_86() = 224;
        self->byte_2B() = 0;
        self->flag_29() = 0;
        self->half_54() = 0;
        self->current_entry() = first_entry;
        self->flags_0B() = (flags & 0xC0) | 0x80;
        CALL(resident_80041718(self, first_entry, one, first_entry), 0x80113404, 14);
        self->byte_2A() = byte_2A_value;
        self->fine_x() = start_x;
        self->fine_y() = start_y;
        self->fine_z() = start_z;
        self->direction() = one;
        CALL(resident_80041194(self, resident_80041194_a1, one, 0), 0x8011343C, 3);
        CALL(resident_8004130C(self, one), 0x80113448, 3);
        self->speed() = 0;
        self->speed_magnitude() = 0;
        // Comes after the last call, since a call may overwrite v0.
        v0 = one;
    finish:
        JOIN(0x80113454, 5);
        return frame.ret();
    }
}

/// The entry switch (mover, entry n, parameter p, mode): selects entry n unless it is current; mode 0 first hands
/// resident_800416A8 14 and table_80140F7C, any other mode -1 and 0.
Answer entry_switch() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Mover> self{s0};
    constexpr Int entry{s2}, parameter{s1}, mode{a3};

    ROUTINE(0x80114178, 12) {
        frame.open();
        self = a0;
        entry = a1;
        parameter = a2;
        // Just the low byte of the entry is compared, so 285 (256 + 29) counts as entry 29. When
        // it matches, the new parameter is dropped as well.
        if (self->current_entry() != u8(entry)) {
            BLOCK(0x801141A8, 2);
            // mode stays in a3 because it is read before the first call; entry and parameter are
            // needed after it, so they were copied to saved registers.
            if (mode != 0) {
                BLOCK(0x801141B0, 3);
                a1 = -1;
                a2 = 0;
            } else {
                BLOCK(0x801141BC, 2);
                a1 = 14;
                a2 = table_80140F7C;
            }
            JOIN(0x801141C4, 2);
            CALL(resident_800416A8(self, a1, a2), 0x801141CC, 5);
            // The parameter goes on as a signed 16-bit value: 0xFFFF arrives as -1.
            CALL(resident_80041718(self, entry, s16(parameter)), 0x801141E0);
        }
        BLOCK(0x801141E0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace back_and_forth_mover

BODY(stage_z, func_80113348, back_and_forth_mover::set_up());
BODY(stage_z, func_80114178, back_and_forth_mover::entry_switch());
