// The table of ten-byte entries: an entry's id handed to resident_8004D7EC, and the set-up of a record that the
// resident program runs from an entry.
#include "game/game.h"

namespace {

struct TenByteEntry : Record {
    static constexpr u32 size = 10;
    FIELD(s16, id, 2)  // what resident_8004D7EC is given
    FIELD(u16, half_6, 6)
    FIELD(u16, half_8, 8)
};

struct TenByteEntryRecord : Actor {
    FIELD(u16, half_0E, 0x0E)  // the entry's id
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_62, 0x62)  // 1 when half_68 is 0, else 4
    FIELD(u16, half_64, 0x64)
    FIELD(u16, half_68, 0x68)
    FIELD(u8, byte_46, 0x46)
};

constexpr Array<TenByteEntry> entries{0x8013C9D4};
constexpr u8 record_byte_0C = 2, record_byte_02 = 8, entry_index_byte = 7;
constexpr int half_62_when_0 = 1, half_62_otherwise = 4, half_64_value = 2, half_84_86_value = 150;

/// (entry): what resident_8004D7EC answers for the entry's id.
Answer hand_on_entry_id() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TenByteEntry> entry{assembler_temporary};

    ROUTINE(0x80114838, 11) {
        frame.open();
        entry = entries[a0];
        CALL(resident_8004D7EC(entry->id(), 1), 0x80114864, 4);
        return frame.ret();
    }
}

/// (record, entry): sets the record up from the entry for the resident program to run. Its +0x5E, the index byte,
/// ends as 7.
Answer set_up_from_ten_byte_entry() {
    constexpr Ref<TenByteEntryRecord> self{a0};
    constexpr Ref<TenByteEntry> entry{v1};
    constexpr Int value_62{v1};

    ROUTINE(0x80114874, 15) {
        entry = entries[a1];
        self->half_0E() = u16(entry->id());
        self->half_68() = entry->half_6();
        {
            const u16 half_8 = entry->half_8();
            v0 = s16(self->half_68());
            self->half_60() = half_8;
        }
        JOIN(0x801148B0, 2);
        value_62 = half_62_otherwise;
        if (v0 == 0) {
            BLOCK(0x801148B8, 1);
            value_62 = half_62_when_0;
        }
        JOIN(0x801148BC, 29);
        self->half_62() = value_62;
        self->half_64() = half_64_value;
        self->byte_0C() = record_byte_0C;
        self->byte_02() = record_byte_02;
        self->entry_number() = entry_index_byte;
        self->behaviour() = resident_80040558;
        self->state() = 1;
        self->kind_active_byte() = 1;
        self->half_80() = 64;
        self->half_82() = 128;
        self->main_state() = 0;
        self->sub_state() = 0;
        self->byte_07() = 0;
        self->flag_29() = 0;
        self->flag_byte() = 0;
        v0 = half_84_86_value;
        self->half_84() = half_84_86_value;
        self->half_86() = half_84_86_value;
        self->byte_46() = 0;
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_80114838, hand_on_entry_id());
BODY(stage_z, func_80114874, set_up_from_ten_byte_entry());
