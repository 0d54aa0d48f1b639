// The request that lists the files of the selected slot's card whose names begin with the fixed prefix, and copies the
// greatest entry to the start of the slot's card_slot_info.
#include "game/copy.h"
#include "overlays/stage-a/card-load/requests.h"

using namespace stage_a::card_load;

namespace {

/// The 128-byte block that is read from each file at file offset 512.
struct FileBlock : Record {
    static constexpr u32 size = 128;
    FIELD(u32, word_08, 8)
    FIELD(u32, word_0C, 12)
    FIELD(u8, byte_19, 19)
};

// Values of the record's sub_state while the scan request runs. They carry its progress from pass
// to pass, as the locals on the stack are lost on return.
enum Step { listing, step_1, awaiting_answer };

constexpr int prefix_length = 18, open_argument = 1;
constexpr Address pattern_format = 0x8010A480, name_prefix = 0x8010A48C, full_name_format = 0x8010A4A0;

constexpr Frame frame{0x488, 0x460, s4, s1, ra, fp, s7, s6, s5, s3, s2, s0};
// The locals lie one behind the other: 32 bytes here up to 0x30, then the 128 bytes of `block` up
// to 0xB0, then the table up to 0x438. Making one larger means moving the offsets after it.
constexpr LocalTable<u8> text_buffer{0x10};  // the directory pattern, then each file's full name
constexpr LocalRecord<FileBlock> block{0x30};
constexpr LocalArray<CardEntry> stack_table{0xB0};
constexpr LocalTable<u8> directory_entry{0x438};  // the file name starts at its first byte

constexpr Ref<CardRecord> record{s4};
constexpr Int slot_argument{fp}, result{v0};  // the slot index shifted left by 4

Answer clear_entries() {
    constexpr Int n{s1}, offset{s2}, running_address{s3}, table{s5};
    constexpr Ref<CardEntry> entry{s0};

    SECTION(0x8013E6AC) {
        BLOCK(0x8013E6AC, 5);
        // Two tables are cleared side by side, the slot's own in card_slot_info and the one on the
        // stack; `running_address` and `offset` both advance by one entry per round.
        n = offset = 0, running_address = card_slot_info, table = stack_table;
        do {
            JOIN(0x8013E6C0, 12);
            entry = table + offset;
            offset += CardEntry::size;
            CALL(resident_fill_bytes(running_address + slot_of(slot_argument) * CardSlotInfo::size, 0, CardEntry::size),
                 0x8013E6F0, 4);
            CALL(resident_fill_bytes(entry, 0, CardEntry::size), 0x8013E700, 6);
            entry->number() = n;
            // keep_greatest_entry takes an entry only when this flag is 1, so numbers without a
            // file stay out of the comparison.
            entry->file_read() = false;
            running_address += CardEntry::size;
        } while (++n < entries_per_card);
        return done();
    }
}

/// Passes once `block` has been read from the file whose full name is in `text_buffer`.
Answer read_block() {
    constexpr Int attempts{s1}, handle{s0};

    SECTION(0x8013E784) {
        // A failure at open, seek or read starts over with a fresh open, up to 7 times for one
        // file.
        attempts = 0;
        do {
            JOIN(0x8013E784, 3);
            CALL(resident_bios_file_open(text_buffer, open_argument), 0x8013E790, 3);
            // Without a handle there is nothing to close, so the close is skipped and just the
            // attempt is counted.
            if ((handle = result) == file_failure) goto failed;
            BLOCK(0x8013E79C, 3);
            CALL(resident_bios_file_seek(handle, data_offset, 0), 0x8013E7A8, 2);
            if (result != file_failure) {
                BLOCK(0x8013E7B0, 3);
                CALL(resident_bios_file_read(handle, block, FileBlock::size), 0x8013E7BC, 2);
                // Passes with the file still open and its handle in s0; enter_file closes it.
                if (result != file_failure) return done(true);
            }
            BLOCK(0x8013E7C4, 2);
            CALL(resident_bios_file_close(handle), 0x8013E7CC);
        failed:
            BLOCK(0x8013E7CC, 4);
        } while (++attempts < open_attempts);
        return done(false);
    }
}

/// Closes the file, and files its block by the number at the end of its name.
Answer enter_file() {
    // `handle` and `entry` share s0, so the file has to be closed before `entry` is assigned.
    constexpr Int handle{s0};
    constexpr Var<u32> n{v0};
    constexpr Ref<CardEntry> entry{s0};

    SECTION(0x8013E7EC) {
        BLOCK(0x8013E7EC, 2);
        CALL(resident_bios_file_close(handle), 0x8013E7F4, 13);
        s1 = block;
        // Starts behind the prefix and steps over one leading '0': "07" is read from the 7, "12"
        // from the 1. The number comes back in v0, which is `n`; being unsigned, a negative one
        // would fail the range test too.
        CALL(resident_8009A1F0(word(directory_entry) + prefix_length + (directory_entry[prefix_length] == '0')),
             0x8013E828, 10);
        // The name is the card's to choose, and past the table lie the directory entry and the saved registers.
        if (n >= entries_per_card) return done();
        // The number alone picks the entry, so of two names that give the same number, the file
        // met later overwrites the earlier one.
        entry = stack_table[n];
        entry->file_read() = true;
        entry->byte_02() = 1;
        CALL(resident_8009A5B0(word(entry->full_name()), word(text_buffer)), 0x8013E850, 9);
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
        CALL(resident_print_to_buffer(text_buffer, pattern_format, slot_argument & slot_argument_mask), 0x8013E72C, 4);
        s6 = directory_entry;
        CALL(resident_80080940(text_buffer, directory_entry), 0x8013E73C, 2);
        // A card on which nothing is found is no failure: the table stays without read files and
        // the slot ends as FileState::none_kept.
        if (!result) return done(true);
        BLOCK(0x8013E744, 3);
        s7 = word(directory_entry) + prefix_length, s2 = text_buffer, s3 = file_failure;
        do {
            JOIN(0x8013E750, 4);
            CALL(resident_compare_bytes(name_prefix, directory_entry, prefix_length), 0x8013E760, 2);
            if (result == 0) {
                BLOCK(0x8013E768, 5);
                // Overwrites the directory pattern, which has served its purpose once the first
                // search is made; read_block opens the file by this name.
                CALL(resident_print_to_buffer(text_buffer, full_name_format, u8(slot_argument), directory_entry),
                     0x8013E77C, 2);
                RUN(0x8013E784, 0x8013E7CC, read_block());
                // Gives up the whole listing, so no greatest entry is chosen from a partly read
                // card.
                if (!passed()) return done(false);
                // Must follow read_block directly, since it takes the open handle from s0 and the
                // data from `block`.
                RUN(0x8013E7EC, 0x8013E850, enter_file());
            }
            JOIN(0x8013E874, 2);
            CALL(resident_bios_next_file(directory_entry), 0x8013E87C, 2);
        } while (result);
        return done(true);
    }
}

// Compares word_38 first, then word_34, then half_24, going on only when the values are equal. (5,
// 12, 0) is greater than (5, 10, 3), because word_34 decides before half_24 is looked at. Equal
// entries answer false.
bool greater_than(Ptr<CardEntry> entry, Ptr<CardEntry> other) {
    if (const u32 ours = entry->word_38(), theirs = other->word_38(); ours != theirs) return ours > theirs;
    if (const u32 ours = entry->word_34(), theirs = other->word_34(); ours != theirs) return ours > theirs;
    const s16 ours = entry->half_24(), theirs = other->half_24();
    return ours > theirs;
}

Answer keep_greatest_entry() {
    constexpr Ref<CardEntry> destination{s0}, entry{t0};
    constexpr Int n{s1};

    SECTION(0x8013E884) {
        BLOCK(0x8013E884, 14);
        // Set before the loop because it also serves there as the sign that no entry has been
        // copied yet.
        record->file_state(slot_of(slot_argument)) = FileState::none_kept;
        destination = greatest_entry(slot_of(slot_argument));
        n = 0;
        do {
            JOIN(0x8013E8BC, 7);
            entry = stack_table[n];
            if (entry->file_read() != 1) goto next;
            BLOCK(0x8013E8D8, 7);
            // The first read entry is copied without a comparison, and later ones must be greater
            // than the copy. With word_38 at 3, 8 and 8 and the other keys equal, the second
            // replaces the first and the third, a tie, changes nothing.
            if (record->file_state(slot_of(slot_argument)) == FileState::none_kept) {
                BLOCK(0x8013E8F4, 40);
                copy_words(destination, entry, CardEntry::size);
                record->file_state(slot_of(slot_argument)) = FileState::entry_kept;
            } else IF (AT(0x8013E994, 10, greater_than(entry, destination))) {
                BLOCK(0x8013E9D4, 36);
                copy_words(destination, entry, CardEntry::size);
            }
        next:
            JOIN(0x8013EA64, 4);
        } while (++n < entries_per_card);
        return done();
    }
}

/// Step 0 lists the files; step 1 calls resident_8009BA90 for the slot, and step 2 waits for an answer of the first
/// event group.
Answer scan_card() {
    // Spreads one request over several passes: the listing is done in a single call, and the wait
    // at the end takes as many as the answer needs. A failure in the listing jumps into the last
    // step's failure branch, so both ways out end the request and reset sub_state alike.
    constexpr Int step{v1}, code{v1};

    ROUTINE(0x8013E638, 18) {
        frame.open();
        record = a0, s1 = 1;
        slot_argument = slot_argument_of(record->slot());
        step = record->sub_state();
        RUN(0x8013E680, 0x8013E6A4, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(listing) {
            RUN(0x8013E6AC, 0x8013E700, clear_entries());
            RUN(0x8013E718, 0x8013E87C, walk_directory());
            if (!passed()) goto failed;
            RUN(0x8013E884, 0x8013EA64, keep_greatest_entry());
            BLOCK(0x8013EA74, 5);
            // Only the step advances; sub_code is unchanged, so the next request step comes back
            // to this function.
            ++record->sub_state();
        }
        WHEN(step_1) {
            BLOCK(0x8013EA88, 2);
            CALL(resident_8009BA90(slot_argument & slot_argument_mask), 0x8013EA90, 5);
            record->poll_count() = 0;
            ++record->sub_state();
        }
        WHEN(awaiting_answer) {
            BLOCK(0x8013EAA4, 4);
            s0 = card_file_record;
            RUN(0x8013EAB4, 0x8013EAF8, await_first_group_event(card_file_record));
            code = verdict();
            BLOCK(0x8013EB1C, 5);
            // With no answer yet, step and request stay as they are and the next call waits on.
            if ((record->event() = code) == Event::none) goto finish;
            if (code != Event::done) {
            failed:
                BLOCK(0x8013EB30, 4);
                CALL(resident_8001CBA8(record, slot_of(slot_argument)), 0x8013EB40, 2);
                record->event() = Event::failed;
            }
            JOIN(0x8013EB48, 4);
            // Ends the request but keeps the event, done or failed, for the mode routine that runs
            // later in this pass.
            end_request(record);
            // Without this the next scan would begin at the waiting step and skip the listing.
            record->sub_state() = 0;
        }
    finish:
        JOIN(0x8013EB58, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013E638, scan_card());
