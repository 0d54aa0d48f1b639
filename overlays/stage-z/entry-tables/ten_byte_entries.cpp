// The table of ten-byte entries: a test of an entry's number, and the set-up of a record that the resident program
// runs from an entry.
#include "game/game.h"

namespace {

struct LongEntry : Record {
    static constexpr u32 size = 10;
    FIELD(s16, number, 2)
    FIELD(u16, shape, 6)
    FIELD(u16, step_size, 8)
};

struct LongEntryRecord : Actor {
    FIELD(u16, number, 0x0E)
    FIELD(u16, step_size, 0x60)
    FIELD(u16, shape_form, 0x62)
    FIELD(u16, form_code, 0x64)
    FIELD(u16, shape, 0x68)
    FIELD(u8, current_entry, 0x46)
};

constexpr Array<LongEntry> entries{0x8013C9D4};
constexpr u8 entry_byte_0C = 2, entry_kind = 8, entry_index_byte = 7;
constexpr int flat_form = 1, shaped_form = 4, form_code = 2, extent = 150;

/// (entry): what the resident test of the entry's number answers.
Answer test_long_entry() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<LongEntry> entry{assembler_temporary};

    ROUTINE(0x80114838, 11) {
        frame.open();
        entry = entries[a0];
        CALL(resident_8004D7EC(entry->number(), 1), 0x80114864, 4);
        return frame.ret();
    }
}

/// (record, entry): sets the record up from the entry for the resident program to run. Its +0x5E, the index byte,
/// ends as 7.
Answer set_up_from_long_entry() {
    constexpr Ref<LongEntryRecord> self{a0};
    constexpr Ref<LongEntry> entry{v1};
    constexpr Int form{v1};

    ROUTINE(0x80114874, 15) {
        entry = entries[a1];
        self->number() = u16(entry->number());
        self->shape() = entry->shape();
        {
            const u16 step_size = entry->step_size();
            v0 = s16(self->shape());
            self->step_size() = step_size;
        }
        JOIN(0x801148B0, 2);
        form = shaped_form;
        if (v0 == 0) {
            BLOCK(0x801148B8, 1);
            form = flat_form;
        }
        JOIN(0x801148BC, 29);
        self->shape_form() = form;
        self->form_code() = form_code;
        self->byte_0C() = entry_byte_0C;
        self->kind() = entry_kind;
        self->byte_5E() = entry_index_byte;
        self->behaviour() = resident_record_behaviour;
        self->state() = 1;
        self->flags() = 1;
        self->half_80() = 64;
        self->half_82() = 128;
        self->main_state() = 0;
        self->sub_state() = 0;
        self->step() = 0;
        self->byte_29() = 0;
        self->byte_2B() = 0;
        v0 = extent;
        self->half_84() = extent;
        self->half_86() = extent;
        self->current_entry() = 0;
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_80114838, test_long_entry());
BODY(stage_z, func_80114874, set_up_from_long_entry());
