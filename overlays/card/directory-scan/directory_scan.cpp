// The request that lists a card's save files and free slots in its port's table, and then checks the card.
//
// Each call does one step: the scan, the start of the check, or one poll of its events. The outcome is left in the
// record's `result` byte, and the step byte goes back to 0 when the request ends.
#include "game/card_events.h"
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/game.h"

using namespace card_files;

namespace {

/// The data header: the 128 bytes at offset 0x380 of a save file, some of which the table keeps.
struct DataHeader : Record {
    static constexpr u32 size = 128;
    TABLE(u8, bytes_00, 0x00)
    FIELD(u32, word_04, 0x04)
    FIELD(u32, word_08, 0x08)
    FIELD(u8, byte_11, 0x11)
    FIELD(u8, byte_13, 0x13)
    TABLE(u8, bytes_14, 0x14)
    FIELD(s16, half_2E, 0x2E)
    FIELD(u16, half_38, 0x38)
    FIELD(u16, half_3A, 0x3A)
};

/// The BIOS directory entry: what a directory search gives of each entry; only the name and the size are read.
struct DirectoryEntry : Record {
    TABLE(u8, name, 0x00)
    FIELD(s32, size, 0x18)
};

enum Step : u8 { scanning, starting_check, polling };

constexpr Address name_prefix = 0x8018A0A0, pattern_format = 0x8018A0B0, path_format = 0x8018A0BC;
constexpr int prefix_length = 15, digits_after_zero = prefix_length + 1;
constexpr s32 file_failure = -1;
constexpr int read_mode = 1, data_offset = 0x380, from_start = 0, read_attempts = 7;
constexpr int block_shift = 13;  // 8 KB a block, 15 blocks a card

constexpr Frame frame{0x490, 0x468, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
constexpr LocalTable<u8> text{0x10};  // the search pattern, then the path of each file
constexpr LocalRecord<DataHeader> header{0x30};
constexpr LocalArray<CardSlotEntry> entries{0xB0};
constexpr LocalRecord<DirectoryEntry> directory_entry{0x438};
constexpr Local<u8> port_code{0x460};  // (port << 4) in 8 bits

constexpr Ref<CardRecord> record{s4};
constexpr Int result{v0};  // the outcome, as the result step takes it
constexpr Int one{s1};

/// The first of the port's entries in the resident table.
Ptr<CardSlotEntry> port_table(s32 port) { return Array<CardSlotTableHalf>{card_slot_table}[port]->entry(0); }

/// Blocks as the card counts them, rounded toward zero.
s32 blocks_in(s32 bytes) { return s32(bytes < 0 ? u32(bytes) + 0x1FFF : u32(bytes)) >> block_shift; }

/// The number in a game's file name follows the prefix, save for one leading zero.
Address digits_of_name() {
    return word(directory_entry->name())
           + (directory_entry->name(prefix_length) == '0' ? digits_after_zero : prefix_length);
}

// `listed` marks an entry for the port's table, `existing_file` one for a save file that exists.
bool in_table(Ptr<CardSlotEntry> entry) { return entry->listed() == 1; }
void offer_as_free(Ptr<CardSlotEntry> entry) {
    entry->listed() = true;
    entry->existing_file() = false;
}

Answer clear_tables() {
    constexpr Int number{s1};
    constexpr Cursor<CardSlotEntry> entry{s0}, place{s3};

    SECTION(0x8018BAE0) {
        BLOCK(0x8018BAE0, 12);
        number = 0;
        entry = entries[0];
        place = port_table(record->port());
        do {
            JOIN(0x8018BB10, 4);
            CALL(resident_fill_bytes(place, 0, CardSlotEntry::size), 0x8018BB20, 4);
            CALL(resident_fill_bytes(entry, 0, CardSlotEntry::size), 0x8018BB30, 8);
            entry->number() = number;
            entry->listed() = false;
            ++entry;
            ++place;
        } while (++number < entries_per_card);
        return done();
    }
}

/// Passes once the data header has been read from the file at `text`, trying it afresh after each failed call.
Answer read_header() {
    constexpr Int attempts{s2}, handle{s0};

    SECTION(0x8018BBE0) {
        attempts = 0;
        do {
            JOIN(0x8018BBE0, 3);
            CALL(resident_bios_file_open(text, read_mode), 0x8018BBEC, 3);
            if ((handle = result) == file_failure) goto failed;
            BLOCK(0x8018BBF8, 4);
            CALL(resident_bios_file_seek(handle, data_offset, from_start), 0x8018BC08, 2);
            if (result != file_failure) {
                BLOCK(0x8018BC10, 4);
                CALL(resident_bios_file_read(handle, header, DataHeader::size), 0x8018BC20, 2);
                if (result != file_failure) return done(true);
            }
            BLOCK(0x8018BC28, 2);
            CALL(resident_bios_file_close(handle), 0x8018BC30);
        failed:
            BLOCK(0x8018BC30, 4);
        } while (++attempts < read_attempts);
        BLOCK(0x8018BC40, 2);
        return done(false);
    }
}

/// Closes the file and enters it in the frame's table under the number in its name.
Answer enter_file() {
    constexpr Int handle{s0};
    constexpr Var<u32> number{v0};
    constexpr Ref<CardSlotEntry> entry{s0};

    SECTION(0x8018BC48) {
        BLOCK(0x8018BC48, 2);
        CALL(resident_bios_file_close(handle), 0x8018BC50, 6);
        CALL(resident_8009A1F0(digits_of_name()), 0x8018BC68, 12);
        // The name is the card's to choose, and past the table lie the directory entry and the saved registers.
        if (number >= entries_per_card) return done();
        entry = entries[number];
        entry->listed() = true;
        entry->existing_file() = true;
        CALL(resident_8009A5B0(word(entry->path()), text.get()), 0x8018BC98, 22);
        entry->half_24() = header->half_2E();
        entry->icon_flags() = header->byte_11();
        entry->header_bytes(0) = header->bytes_00(0);
        entry->header_bytes(1) = header->bytes_00(1);
        entry->count_shown() = header->byte_13();
        copy_words(word(entry->bytes_28()), word(header->bytes_14()), 8);
        entry->first_shown_number() = header->half_3A();
        entry->second_shown_number() = header->half_38();
        entry->play_time() = header->word_08();
        entry->shown_number() = header->word_04();
        return done();
    }
}

/// Enters the game's files and adds up the sizes of all the entries. Fails at the first file whose data cannot be read.
Answer walk_directory() {
    constexpr Int total{s6};

    SECTION(0x8018BB50) {
        BLOCK(0x8018BB50, 7);
        total = 0;
        CALL(resident_print_to_buffer(text, pattern_format, port_code & port_mask), 0x8018BB6C, 7);
        record->port_count_byte(record->port()) = 0;
        CALL(resident_80080940(text, directory_entry), 0x8018BB88, 2);
        if (result == 0) return done(true);
        do {
            BLOCK(0x8018BB90, 5);
            CALL(resident_compare_bytes(name_prefix, directory_entry, prefix_length), 0x8018BBA4, 2);
            if (result != 0) goto count_size;
            BLOCK(0x8018BBAC, 12);
            ++record->port_count_byte(record->port());
            CALL(resident_print_to_buffer(text, path_format, port_code, directory_entry), 0x8018BBDC, 1);
            RUN(0x8018BBE0, 0x8018BC40, read_header());
            if (!passed()) return done(false);
            RUN(0x8018BC48, 0x8018BC98, enter_file());
        count_size:
            JOIN(0x8018BCF0, 5);
            total += directory_entry->size();
            CALL(resident_bios_next_file(directory_entry), 0x8018BD04, 2);
        } while (result != 0);
        return done(true);
    }
}

/// Offers as many unlisted slots as the card has free blocks, from slot 0 upward.
Answer offer_free_slots() {
    constexpr Int total{s6}, free_blocks{s1}, wanted{s0}, offered{v1};
    constexpr Cursor<CardSlotEntry> entry{a0};

    SECTION(0x8018BD0C) {
        BLOCK(0x8018BD0C, 8);
        free_blocks = entries_per_card - blocks_in(total);
        wanted = u8(free_blocks);
        offered = 0;
        if (wanted == 0) return done();
        BLOCK(0x8018BD2C, 2);
        entry = entries[0];
        do {
            JOIN(0x8018BD34, 4);
            if (!entry->listed()) {
                BLOCK(0x8018BD44, 3);
                offer_as_free(entry);
                ++offered;
            }
            JOIN(0x8018BD50, 3);
            ++entry;
            // Where fewer unlisted entries remain than free blocks, the walk would run on past the table.
        } while (offered < wanted && word(entry) != word(entries[entries_per_card]));
        return done();
    }
}

/// Packs the entries meant for the port's table into it, in the order of their slots.
Answer fill_port_table() {
    constexpr Int free_blocks{s1}, number{s2};
    constexpr Cursor<CardSlotEntry> entry{s0}, place{s3};

    SECTION(0x8018BD5C) {
        BLOCK(0x8018BD5C, 16);
        record->port_count_byte(record->port()) += free_blocks;
        place = port_table(record->port());
        entry = entries[0];
        number = 0;
        do {
            JOIN(0x8018BD9C, 4);
            if (in_table(entry)) {
                BLOCK(0x8018BDAC, 39);
                copy_words(word(place), word(entry), CardSlotEntry::size);
                ++place;
            }
            JOIN(0x8018BE48, 5);
            ++entry;
        } while (++number < entries_per_card);
        return done();
    }
}

/// Stage D's actor enters at the result step, with the outcome in v0 and the record in s4.
Answer scan_card() {
    constexpr Int step{v1};

    ROUTINE(0x8018BA68, 19) {
        frame.open();
        record = a0;
        one = 1;
        port_code = port_of(record->port());
        step = record->step();
        RUN(0x8018BAB4, 0x8018BAD8, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(scanning) {
            RUN(0x8018BAE0, 0x8018BB30, clear_tables());
            RUN(0x8018BB50, 0x8018BD04, walk_directory());
            if (!passed()) goto failed;
            RUN(0x8018BD0C, 0x8018BD50, offer_free_slots());
            RUN(0x8018BD5C, 0x8018BE48, fill_port_table());
            BLOCK(0x8018BE5C, 5);
            ++record->step();
            goto finish;
        }
        WHEN(starting_check) {
            BLOCK(0x8018BE70, 4);
            CALL(resident_8009BA90(port_code & port_mask), 0x8018BE80, 4);
            record->poll_count() = 0;
            record->step() = polling;
            goto finish;
        }
        WHEN(polling) {
            BLOCK(0x8018BE90, 5);
            RUN(0x8018BEA4, 0x8018BEE8, await_first_group_event(card_record));
            result = verdict();
        }
        else goto finish;
        JOIN(0x8018BF08, 3);
        record->result() = result;
        if (result == Result::waiting) goto finish;
        BLOCK(0x8018BF14, 2);
        if (result == Result::success) goto end_request;
    failed:
        BLOCK(0x8018BF1C, 4);
        CALL(resident_8001CBA8(record, record->port()), 0x8018BF2C, 2);
        record->result() = Result::failure;
    end_request:
        JOIN(0x8018BF34, 4);
        record->request() = 0;
        record->byte_40() = 0;
        record->step() = scanning;
        record->byte_01() = 0;
    finish:
        JOIN(0x8018BF44, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(card, func_8018BA68, scan_card());
