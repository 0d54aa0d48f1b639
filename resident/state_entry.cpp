// State entries: putting one entry of a state table into an object record, and the tail entries that end the
// routine at 0x80040FE0 by the record's bytes +0x70, +0x71 and +0x78.
#include "game/game.h"
#include "game/resident.h"  // the address names that the bodies of 0x80040D68 and 0x80040DE0 take

namespace {

struct EntryExtension : Record {
    TABLE(u16, values, 0x00)
};

struct StateEntry : Record {
    FIELD(u16, flags, 0x00)
    TABLE(u16, values, 0x02)
    NESTED(EntryExtension, extension, 0x08)  // only an extended entry has one
};

/// The object record's state bytes, as the entries leave them.
struct EntryRecord : Actor {
    FIELD(u8, state_byte_70, 0x70)
    FIELD(u8, state_byte_78, 0x78)
};

enum EntryFlags { sets_2 = 0x1000, extended = 0x2000, sets_4 = 0x4000 };
/// Values written into the record's bytes +0x70 and +0x71, and compared with +0x70.
enum ByteValue : u8 { value_0 = 0, value_2 = 2, value_4 = 4, value_FF = 0xFF };
enum Result { result_minus_1 = -1, result_0 = 0, result_1 = 1 };
constexpr int value_count = 3, extended_value_count = 4;

/// Clears the state bytes +0x70 and +0x78, copies the entry in and sets the byte +0x71 from the entry's flags.
Answer resident_80040D68_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<EntryRecord> record{s0};
    constexpr Ref<StateEntry> entry{s1};
    constexpr Int result{v0};

    ROUTINE(0x80040D68, 9) {
        frame.open();
        record = a0;
        entry = a1;
        record->state_byte_70() = value_0;
        record->state_byte_78() = 0;
        CALL(resident_80040DE0(record, entry), 0x80040D8C, 6);
        record->byte_71() = value_0;
        if (entry->flags() & sets_2) {
            BLOCK(0x80040DA4, 1);
            record->byte_71() = value_2;
        }
        JOIN(0x80040DA8, 5);
        result = 0;
        if (entry->flags() & sets_4) {
            BLOCK(0x80040DBC, 4);
            result = record->byte_71() |= value_4;
        }
        JOIN(0x80040DCC, 5);
        return frame.ret();
    }
}

/// Copies a state entry's values into the record.
Answer resident_80040DE0_body() {
    constexpr Ref<Actor> record{a0};
    constexpr Ref<StateEntry> entry{a1};
    constexpr Ref<EntryExtension> extension{a1};  // once the flags have been read
    constexpr Int has_extension{v0}, value{v0};

    ROUTINE(0x80040DE0, 15) {
        record->entry_address() = entry;
        for (int i = 0; i < value_count; ++i) record->entry_values(i) = entry->values()[i];
        has_extension = entry->flags() & extended;
        extension = entry->extension();
        if (has_extension) {
            BLOCK(0x80040E1C, 12);
            for (int i = 0; i < extended_value_count; ++i) record->extended_values(i) = value = extension->values()[i];
        }
        JOIN(0x80040E4C, 2);
        return ret();
    }
}

/// Applies the entry in a1 to the record whose address the scratchpad word at 0x1F800214 holds.
Answer apply_entry_to_1F800214_record() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8007088C, 6) {
        frame.open();
        a0 = scratch_1F800214;
        CALL(resident_80040D68(), 0x800708A4, 4);
        return frame.ret();
    }
}

/// The seven entry points that end the routine. Its head, which opens the frame and picks one, is the resident
/// program's: nothing here leads to an entry point.
Answer tail_entries() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EntryRecord> record{s0};
    constexpr Int result{v1}, byte_71_value{v0};

    ROUTINE(0x80040FE0, 4) {
        // +0x70 is 2: +0x71 = 2, result 1; else +0x71 and +0x70 cleared, result 0.
        if (record->state_byte_70() == value_2) {
            BLOCK(0x80040FF0, 3);
            record->byte_71() = value_2;
            result = result_1;
        } else {
            BLOCK(0x80040FFC, 4);
            record->byte_71() = value_0;
            record->state_byte_70() = value_0;
            result = result_0;
        }
        goto clearing_ending;

        // The same with 6 and 4 for +0x71.
        BLOCK(0x8004100C, 4);
        if (record->state_byte_70() == value_2) {
            BLOCK(0x8004101C, 4);
            record->byte_71() = value_4 | value_2;
            result = result_1;
        } else {
            BLOCK(0x8004102C, 4);
            record->byte_71() = value_4;
            record->state_byte_70() = value_0;
            result = result_0;
        }
        goto clearing_ending;

        // +0x70 and +0x71 = 0xFF, result 0.
        BLOCK(0x8004103C, 5);
        record->state_byte_70() = value_FF;
        record->byte_71() = value_FF;
        result = result_0;
        goto common_return;

        // +0x71 = 2, result 1.
        BLOCK(0x80041050, 3);
        byte_71_value = value_2;
        result = result_1;
        goto store_71;

        // +0x71 = 6, result 1.
        BLOCK(0x8004105C, 2);
        byte_71_value = value_4 | value_2;
        result = result_1;
    store_71:
        JOIN(0x80041064, 1);
        record->byte_71() = byte_71_value;
    clearing_ending:
        JOIN(0x80041068, 2);
        record->state_byte_78() = 0;
        goto common_return;

        // +0x71 and +0x70 cleared, result 0.
        BLOCK(0x80041070, 4);
        record->byte_71() = value_0;
        record->state_byte_70() = value_0;
        result = result_0;
        goto clearing_ending;

        // Result -1, no store.
        BLOCK(0x80041080, 1);
        result = result_minus_1;
    common_return:
        JOIN(0x80041084, 5);
        return frame.ret(result);
    }
}

}  // namespace

BODY(resident, func_80040D68, resident_80040D68_body());
BODY(resident, func_80040DE0, resident_80040DE0_body());
BODY(resident, func_80040FE0, tail_entries());
BODY(resident, func_8007088C, apply_entry_to_1F800214_record());
