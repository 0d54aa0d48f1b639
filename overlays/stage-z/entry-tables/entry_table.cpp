// The table of four-byte entries that objects pick by their +0x5E: a test of an entry's number, and a set-up from it.
#include "game/game.h"

namespace {

struct TableEntry : Record {
    static constexpr u32 size = 4;
    FIELD(u8, kind, 0)  // bit 7 picks the second form; the rest becomes the record's +0x5E
    FIELD(u8, variant, 1)
    FIELD(s16, number, 2)
};

/// The record that an entry sets up, which the resident program runs.
struct EntryRecord : Actor {
    FIELD(u16, step_size, 0x60)
    FIELD(u16, entry_number, 0x62)
    FIELD(u16, form_code, 0x64)
};

constexpr Array<TableEntry> entries{0x8013C510};
constexpr u8 second_form = 0x80;
constexpr u8 entry_byte_0C = 5, entry_kind = 4;
constexpr int first_form_code = 2, second_form_code = 6;
constexpr Routine entry_behaviour = resident_8004C238;

/// (entry): what the resident test of the entry's number answers; which test, the entry's form says.
Answer test_entry() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TableEntry> entry{assembler_temporary};
    constexpr Int kind{v0}, number{a0};

    ROUTINE(0x8011318C, 11) {
        frame.open();
        entry = entries[a0];
        kind = entry->kind();
        number = entry->number();
        a1 = 1;
        if (!(kind & second_form)) {
            BLOCK(0x801131B8, 2);
            CALL(resident_8004D7EC(number, a1), 0x801131C0, 2);
        } else {
            BLOCK(0x801131C8, 2);
            CALL(resident_8004D868(number, a1), 0x801131D0);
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
    constexpr Int one{s1}, kind{v0}, number{v0};

    ROUTINE(0x801131E0, 32) {
        frame.open();
        self = a0;
        self->byte_0C() = entry_byte_0C;
        self->kind() = entry_kind;
        self->behaviour() = entry_behaviour;
        entry = entries[a1];
        self->variant() = entry->variant();
        kind = entry->kind();
        one = 1;
        self->step_size() = one;
        self->byte_5E() = kind & ~second_form;
        number = u16(entry->number());
        self->form_code() = first_form_code;
        self->entry_number() = number;
        if (entry->kind() & second_form) {
            BLOCK(0x80113260, 1);
            self->form_code() = second_form_code;
        }
        JOIN(0x80113264, 3);
        CALL(resident_8004A828(self), 0x80113270, 9);
        self->main_state() = one;
        self->state() = 0;
        self->sub_state() = 0;
        self->step() = 0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8011318C, test_entry());
BODY(stage_z, func_801131E0, set_up_from_entry());
