// The table of four-byte entries that objects pick by their +0x5E: an entry's value handed to a resident routine, and a
// set-up from an entry.
#include "game/game.h"

namespace {

struct TableEntry : Record {
    static constexpr u32 size = 4;
    FIELD(u8, first_byte, 0)  // bit 7 picks resident_8004D868 and half_64's 6; the rest becomes the record's +0x5E
    FIELD(u8, byte_1, 1)      // the record's +3
    FIELD(s16, value, 2)
};

/// The record that an entry sets up, which the resident program runs.
struct EntryRecord : Actor {
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_62, 0x62)  // the entry's value
    FIELD(u16, half_64, 0x64)
};

constexpr Array<TableEntry> entries{0x8013C510};
constexpr u8 top_bit = 0x80;
constexpr u8 record_byte_0C = 5, record_byte_02 = 4;
constexpr int half_64_value = 2, top_bit_half_64 = 6;
constexpr Routine entry_behaviour = resident_8004C238;

/// (entry): what resident_8004D7EC, or resident_8004D868 when the top bit of the entry's first byte is set, answers for
/// the entry's value.
Answer hand_on_entry_value() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TableEntry> entry{assembler_temporary};
    constexpr Int first_byte{v0}, value{a0};

    ROUTINE(0x8011318C, 11) {
        frame.open();
        entry = entries[a0];
        first_byte = entry->first_byte();
        value = entry->value();
        a1 = 1;
        if (!(first_byte & top_bit)) {
            BLOCK(0x801131B8, 2);
            CALL(resident_8004D7EC(value, a1), 0x801131C0, 2);
        } else {
            BLOCK(0x801131C8, 2);
            CALL(resident_8004D868(value, a1), 0x801131D0);
        }
        BLOCK(0x801131D0, 3);
        return frame.ret();
    }
}

/// (record, entry): sets the record up as the entry says, for the resident program to run.
Answer set_up_from_entry() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<EntryRecord> self{s0};
    constexpr Ref<TableEntry> entry{v1};
    constexpr Int one{s1}, first_byte{v0}, value{v0};

    ROUTINE(0x801131E0, 32) {
        frame.open();
        self = a0;
        self->byte_0C() = record_byte_0C;
        self->byte_02() = record_byte_02;
        self->behaviour() = entry_behaviour;
        entry = entries[a1];
        self->byte_03() = entry->byte_1();
        first_byte = entry->first_byte();
        one = 1;
        self->half_60() = one;
        self->entry_number() = first_byte & ~top_bit;
        value = u16(entry->value());
        self->half_64() = half_64_value;
        self->half_62() = value;
        if (entry->first_byte() & top_bit) {
            BLOCK(0x80113260, 1);
            self->half_64() = top_bit_half_64;
        }
        JOIN(0x80113264, 3);
        CALL(resident_8004A828(self), 0x80113270, 9);
        self->main_state() = one;
        self->state() = 0;
        self->sub_state() = 0;
        self->byte_07() = 0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8011318C, hand_on_entry_value());
BODY(stage_z, func_801131E0, set_up_from_entry());
