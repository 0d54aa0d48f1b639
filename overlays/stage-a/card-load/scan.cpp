// The request that lists the matching files on the chosen card and copies the greatest of them to the slot's first
// entry.
#include "game/copy.h"
#include "overlays/stage-a/card-load/requests.h"

using namespace stage_a::card_load;

namespace {

/// The 128-byte block that is read from each file at the data offset.
struct FileBlock : Record {
    static constexpr u32 size = 128;
    FIELD(u32, word_08, 8)
    FIELD(u32, word_0C, 12)
    FIELD(u8, byte_19, 19)
};

enum Step { listing, starting_check, polling_check };

constexpr int prefix_length = 18, open_argument = 1;
constexpr Address pattern_format = 0x8010A480, name_prefix = 0x8010A48C, path_format = 0x8010A4A0;

constexpr Frame frame{0x488, 0x460, s4, s1, ra, fp, s7, s6, s5, s3, s2, s0};
constexpr LocalTable<u8> path{0x10};
constexpr LocalRecord<FileBlock> block{0x30};
constexpr LocalArray<CardSlotEntry> entries{0xB0};
constexpr LocalTable<u8> file_name{0x438};  // at the start of a directory entry

constexpr Ref<CardRecord> record{s4};
constexpr Int port{fp}, result{v0};

Call find_first_file() { return resident_80080940(path, file_name); }

Answer clear_entries() {
    constexpr Int number{s1}, offset{s2}, info{s3}, table{s5};
    constexpr Ref<CardSlotEntry> entry{s0};

    SECTION(0x8013E6AC) {
        BLOCK(0x8013E6AC, 5);
        number = offset = 0, info = card_slot_info, table = entries;
        do {
            JOIN(0x8013E6C0, 12);
            entry = table + offset;
            offset += CardSlotEntry::size;
            CALL(resident_fill_bytes(info + slot_of(port) * SlotInfo::size, 0, CardSlotEntry::size), 0x8013E6F0, 4);
            CALL(resident_fill_bytes(entry, 0, CardSlotEntry::size), 0x8013E700, 6);
            entry->number() = number;
            entry->listed() = false;
            info += CardSlotEntry::size;
        } while (++number < entries_per_card);
        return done();
    }
}

/// Passes once `block` has been read from the file at `path`.
Answer read_block() {
    constexpr Int attempts{s1}, file{s0};

    SECTION(0x8013E784) {
        attempts = 0;
        do {
            JOIN(0x8013E784, 3);
            CALL(resident_bios_file_open(path, open_argument), 0x8013E790, 3);
            if ((file = result) == file_failure) goto failed;
            BLOCK(0x8013E79C, 3);
            CALL(resident_bios_file_seek(file, data_offset, 0), 0x8013E7A8, 2);
            if (result != file_failure) {
                BLOCK(0x8013E7B0, 3);
                CALL(resident_bios_file_read(file, block, FileBlock::size), 0x8013E7BC, 2);
                if (result != file_failure) return done(true);
            }
            BLOCK(0x8013E7C4, 2);
            CALL(resident_bios_file_close(file), 0x8013E7CC);
        failed:
            BLOCK(0x8013E7CC, 4);
        } while (++attempts < open_attempts);
        return done(false);
    }
}

/// Closes the file, and enters it under the two digits that end its name.
Answer enter_file() {
    constexpr Int file{s0};
    constexpr Var<u32> number{v0};
    constexpr Ref<CardSlotEntry> entry{s0};

    SECTION(0x8013E7EC) {
        BLOCK(0x8013E7EC, 2);
        CALL(resident_bios_file_close(file), 0x8013E7F4, 13);
        s1 = block;
        CALL(parse_number(word(file_name) + prefix_length + (file_name[prefix_length] == '0')), 0x8013E828, 10);
        // The name is the card's to choose, and past the table lie the directory entry and the saved registers.
        if (number >= entries_per_card) return done();
        entry = entries[number];
        entry->listed() = true;
        entry->byte_02() = true;
        CALL(copy_text(word(entry->path()), word(path)), 0x8013E850, 9);
        entry->half_24() = block->byte_19();
        entry->word_34() = block->word_08();
        entry->word_38() = block->word_0C();
        return done();
    }
}

/// Fails at the first file that cannot be read.
Answer walk_directory() {
    SECTION(0x8013E718) {
        BLOCK(0x8013E718, 5);
        CALL(resident_print_to_buffer(path, pattern_format, port & port_mask), 0x8013E72C, 4);
        s6 = file_name;
        CALL(find_first_file(), 0x8013E73C, 2);
        if (!result) return done(true);
        BLOCK(0x8013E744, 3);
        s7 = word(file_name) + prefix_length, s2 = path, s3 = file_failure;
        do {
            JOIN(0x8013E750, 4);
            CALL(resident_compare_bytes(name_prefix, file_name, prefix_length), 0x8013E760, 2);
            if (result == 0) {
                BLOCK(0x8013E768, 5);
                CALL(resident_print_to_buffer(path, path_format, u8(port), file_name), 0x8013E77C, 2);
                RUN(0x8013E784, 0x8013E7CC, read_block());
                if (!passed()) return done(false);
                RUN(0x8013E7EC, 0x8013E850, enter_file());
            }
            JOIN(0x8013E874, 2);
            CALL(resident_bios_next_file(file_name), 0x8013E87C, 2);
        } while (result);
        return done(true);
    }
}

bool greater_than(Ptr<CardSlotEntry> entry, Ptr<CardSlotEntry> other) {
    if (const u32 ours = entry->word_38(), theirs = other->word_38(); ours != theirs) return ours > theirs;
    if (const u32 ours = entry->word_34(), theirs = other->word_34(); ours != theirs) return ours > theirs;
    const s16 ours = entry->half_24(), theirs = other->half_24();
    return ours > theirs;
}

Answer keep_greatest_entry() {
    constexpr Ref<CardSlotEntry> greatest{s0}, entry{t0};
    constexpr Int number{s1};

    SECTION(0x8013E884) {
        BLOCK(0x8013E884, 14);
        record->file_state(slot_of(port)) = FileState::no_file;
        greatest = greatest_entry(slot_of(port));
        number = 0;
        do {
            JOIN(0x8013E8BC, 7);
            entry = entries[number];
            if (entry->listed() != 1) goto next;
            BLOCK(0x8013E8D8, 7);
            if (record->file_state(slot_of(port)) == FileState::no_file) {
                BLOCK(0x8013E8F4, 40);
                copy_words(greatest, entry, CardSlotEntry::size);
                record->file_state(slot_of(port)) = FileState::file_found;
            } else IF (AT(0x8013E994, 10, greater_than(entry, greatest))) {
                BLOCK(0x8013E9D4, 36);
                copy_words(greatest, entry, CardSlotEntry::size);
            }
        next:
            JOIN(0x8013EA64, 4);
        } while (++number < entries_per_card);
        return done();
    }
}

/// Step 0 lists the files; step 1 starts the check of the slot, and step 2 waits for an answer of the first event
/// group.
Answer scan_card() {
    constexpr Int step{v1}, event{v1};

    ROUTINE(0x8013E638, 18) {
        frame.open();
        record = a0, s1 = 1;
        port = port_of(record->slot());
        step = record->sub_state();
        RUN(0x8013E680, 0x8013E6A4, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(listing) {
            RUN(0x8013E6AC, 0x8013E700, clear_entries());
            RUN(0x8013E718, 0x8013E87C, walk_directory());
            if (!passed()) goto failed;
            RUN(0x8013E884, 0x8013EA64, keep_greatest_entry());
            BLOCK(0x8013EA74, 5);
            ++record->sub_state();
        }
        WHEN(starting_check) {
            BLOCK(0x8013EA88, 2);
            CALL(start_check(port & port_mask), 0x8013EA90, 5);
            record->poll_count() = 0;
            ++record->sub_state();
        }
        WHEN(polling_check) {
            BLOCK(0x8013EAA4, 4);
            s0 = card_file_record;
            RUN(0x8013EAB4, 0x8013EAF8, await_first_group_event(card_file_record));
            event = verdict();
            BLOCK(0x8013EB1C, 5);
            if ((record->event() = event) == Event::none) goto finish;
            if (event != Event::done) {
            failed:
                BLOCK(0x8013EB30, 4);
                CALL(resident_8001CBA8(record, slot_of(port)), 0x8013EB40, 2);
                record->event() = Event::failed;
            }
            JOIN(0x8013EB48, 4);
            end_request(record);
            record->sub_state() = 0;
        }
    finish:
        JOIN(0x8013EB58, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013E638, scan_card());
