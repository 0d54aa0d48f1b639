/*
 * Plays the memory card scan as a routine that does one step per call, with the resident routines
 * that it calls answered by scripts. Step 0 clears the port's table, searches the directory, reads
 * the game's files and fills up with free slots; step 1 starts a check, and step 2 polls four
 * handles until the request ends. The steps share the card record, whose step byte selects the
 * work, and the scan also keeps a second table in its stack frame, just before the directory
 * entry. The rows compare the order of calls and stores and the cells left behind.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// result_step lies inside the scan routine, at the point where the outcome of the polls is in v0.
// It is also entered directly, with the registers already set.
constexpr Address scan_card = 0x8018BA68, result_step = 0x8018BF08;
constexpr Address resident_fill_bytes = 0x8009A420, resident_print_to_buffer = 0x8009B0C0,
                  resident_80080940 = 0x80080940, resident_bios_next_file = 0x80080900,
                  resident_compare_bytes = 0x8009A640, resident_bios_file_open = 0x800808B0,
                  resident_bios_file_seek = 0x800808C0, resident_bios_file_read = 0x800808D0,
                  resident_bios_file_close = 0x800808F0, resident_8009A1F0 = 0x8009A1F0, resident_8009A5B0 = 0x8009A5B0,
                  resident_8009BA90 = 0x8009BA90, resident_80080840 = 0x80080840, resident_8001CBA8 = 0x8001CBA8;
constexpr Address name_prefix = 0x8018A0A0, pattern_format = 0x8018A0B0, path_format = 0x8018A0BC;

constexpr Record card{0x800BF498}, card_slot_table{0x800BED90};
// These bytes carry a request from one call to the next: step picks the work and poll_count counts
// the polls without an outcome. The count at +0x4F belongs to port 1; port 0 has its own at +0x4E.
constexpr Place byte_01 = card.u8(1), step = card.u8(2), result = card.u8(0x3E), request = card.u8(0x3F),
                byte_40 = card.u8(0x40), poll_count = card.u8(0x43), port = card.u8(0x46),
                port_1_count_byte = card.u8(0x4F);

// The table in the frame has 15 entries of 60 bytes, so it ends at 0xB0 + 900 = 0x434, four bytes
// before the directory entry. A sixteenth entry would run over that.
constexpr Record locals = frame(0x490), text = locals + 0x10, header = locals + 0x30, entries = locals + 0xB0,
                 directory_entry = locals + 0x438;
constexpr Place size = directory_entry.s32(0x18);

// Port 0's table takes the first 15 * 60 = 900 bytes and port 1's follows it, so place has to be 0
// to 14.
constexpr Record port_1(int place) { return card_slot_table + 900 + 60 * place; }
constexpr Record stack_entry(int slot) { return entries + 60 * slot; }

/// Port 1's table holds at `place` the entry of `slot`: a save file or a free slot.
Values lists(int place, int slot, bool game) { return {{port_1(place).u8(0), {slot, 1, game}}}; }
// Both ends are included, and each slot stands at the place of the same number. That fits only as
// long as no lower slot has been left out of the table.
Values free_slots(int from, int to) {
    Values values;
    for (int slot = from; slot <= to; ++slot) values += lists(slot, slot, false);
    return values;
}

// Repeats the calls by recursion. A count of 0 gives an empty list, which adds nothing to the list
// around it.
Calls times(int count, Calls calls) { return count ? calls + times(count - 1, calls) : Calls{}; }

// The order matters where a row compares stores: request is cleared first and byte_01 last.
const Values request_ended = {{request, 0}, {byte_40, 0}, {step, 0}, {byte_01, 0}};
const Values request_failed = Values{{result, 2}} + request_ended;

/// The search finds an entry of this size, and then another.
Reply finds(s32 bytes) { return sets({size, bytes}, 1); }
/// A directory of one file, the game's or another.
Answers one_file(s32 bytes, bool game = true, Reply number = 0) {
    // The search succeeds once and then finds nothing more, which ends the scan. A comparison of 0
    // marks the file as the game's, and number is then the slot it is listed under.
    return {{resident_80080940, finds(bytes)},
            {resident_bios_next_file, 0},
            {resident_compare_bytes, game ? 0 : 1},
            {resident_8009A1F0, number}};
}
const Answers empty_card = {resident_80080940, 0};

TEST(CardScan, ListsTheGamesFilesAndAsManyFreeSlotsAsTheCardHasFreeBlocks) {
    Calls clears;
    // Both tables are cleared in one loop, so the calls alternate between the port's entry and the
    // one in the frame.
    for (int n = 0; n < 15; ++n)
        clears += {{resident_fill_bytes, port_1(n), 0, 60}, {resident_fill_bytes, stack_entry(n), 0, 60}};
    // The third argument is the port shifted up by four bits: 0x10 for port 1 and 0 for port 0.
    const Calls starts = {
        clears, {resident_print_to_buffer, text, pattern_format, 0x10}, {resident_80080940, text, directory_entry}};
    // The 6 that the open returns has to be carried through the seek, the read and the close.
    const Calls reads = {{resident_compare_bytes, name_prefix, directory_entry, 15},
                         {resident_print_to_buffer, text, path_format, 0x10, directory_entry},
                         {resident_bios_file_open, text, 1},
                         {resident_bios_file_seek, 6, 0x380, 0},
                         {resident_bios_file_read, 6, header, 0x80},
                         {resident_bios_file_close, 6}};
    // The values mostly repeat the header offset they stand at, so a field copied to the wrong
    // place shows. The reply of 0x80 is the number of bytes asked for, which counts as a good
    // read.
    const Reply data = sets({{header.u8(0), {0xA1, 0xA2}},
                             {header.u32(4), {0x44444444, 0x88888888}},
                             {header.u8(0x11), 0x11},
                             {header.u8(0x13), {0x13, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88}},
                             {header.u16(0x2E), 0x2E2E},
                             {header.u16(0x38), {0x3838, 0x3A3A}}},
                            0x80);
    // The copy is not straight: the halves from +0x38 and +0x3A and the words from +4 and +8
    // arrive in reverse order, and the byte from +0x11 goes in front of the two from +0.
    const auto game_at = [](int place, int slot) {
        const Record entry = port_1(place);
        return Values{lists(place, slot, true),
                      {entry.u8(0x21), {0x11, 0xA1, 0xA2}},
                      {entry.u16(0x24), 0x2E2E},
                      {entry.u8(0x27), {0x13, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88}},
                      {entry.u16(0x30), {0x3A3A, 0x3838}},
                      {entry.u32(0x34), {0x88888888, 0x44444444}}};
    };
    // Sizes become whole blocks, rounded towards zero: 8191 and -1 count as no block and leave 15
    // free slots, 8193 counts as one and leaves 14.
    const int block = 8192;
    // The files of the second row use 1 + 5 + 1 = 7 of 15 blocks, which leaves 8 free slots and,
    // with the two save files, a count of 10. The free slots take the lowest numbers that no save
    // file has: 0 to 2, 4 to 6, 8 and 9. In the packed row 13 blocks leave two free slots, so slot
    // 9 moves up to place 2. The count starts at 200 to show that it is overwritten.
    play({"card-file",
          scan_card,
          {card},
          {{port, 1}, {port_1_count_byte, 200}},
          {{resident_bios_file_open, 6}, {resident_bios_file_read, data}}},
         {
             {"an empty card", {}, empty_card, starts, only({free_slots(0, 14), {port_1_count_byte, 15}, {step, 1}})},
             {"two save files among other files",
              {},
              Answers{{resident_80080940, finds(block)},
                      {resident_bios_next_file, {finds(5 * block), finds(block), 0}},
                      {resident_compare_bytes, {0, 1, 0}},
                      {resident_8009A1F0, {3, 7}}},
              {starts,
               reads,
               {resident_8009A1F0, directory_entry + 15},
               {resident_8009A5B0, stack_entry(3) + 3, text},
               {resident_bios_next_file, directory_entry},
               {resident_compare_bytes, name_prefix, directory_entry, 15},
               {resident_bios_next_file, directory_entry},
               reads,
               {resident_8009A1F0, directory_entry + 15},
               {resident_8009A5B0, stack_entry(7) + 3, text},
               {resident_bios_next_file, directory_entry}},
              only({free_slots(0, 2),
                    game_at(3, 3),
                    free_slots(4, 6),
                    game_at(7, 7),
                    free_slots(8, 9),
                    {port_1_count_byte, 10},
                    {step, 1}})},
             {"the table packs what it lists",
              {},
              one_file(13 * block, true, 9),
              {etc},
              only({free_slots(0, 1), game_at(2, 9), {port_1_count_byte, 3}, {step, 1}})},
             {"a leading zero",
              {directory_entry.u8(15), '0'},
              one_file(block),
              {etc, {resident_8009A1F0, directory_entry + 16}, etc}},
             {"a part block is no block", {}, one_file(block - 1, false), {etc}, {{port_1_count_byte, 15}}},
             {"nor is a negative part", {}, one_file(-1, false), {etc}, {{port_1_count_byte, 15}}},
             {"a block and a byte", {}, one_file(block + 1, false), {etc}, {{port_1_count_byte, 14}}},
             {"port 0",
              {port, 0},
              empty_card,
              {{resident_fill_bytes, card_slot_table, 0, 60},
               etc,
               {resident_print_to_buffer, text, pattern_format, 0},
               etc},
              {{card_slot_table.u8(60), {1, 1, 0}}, {card.u8(0x4E), 15}}},
         });
}

TEST(CardScan, TriesAFileSevenTimesBeforeTheRequestFails) {
    const Call opens = {resident_bios_file_open, text, 1}, seeks = {resident_bios_file_seek, 6, 0x380, 0},
               reads = {resident_bios_file_read, 6, header, 0x80}, closes = {resident_bios_file_close, 6};
    // Each try starts again from the open. A failed open leaves nothing to close, while a failed
    // seek or read closes the file before the next try. After the seventh failure the routine
    // calls resident_8001CBA8 and ends the request with result 2. Three bytes start at 9 so that
    // clearing them shows as a change.
    play({"card-file",
          scan_card,
          {card},
          {{port, 1}, {byte_01, 9}, {request, 9}, {byte_40, 9}},
          {one_file(8192, true, 4), {resident_bios_file_open, 6}, {resident_bios_file_read, 0x80}}},
         {
             {"opened at the third try",
              {},
              {resident_bios_file_open, {-1, -1, 6}},
              {etc, opens, opens, opens, seeks, reads, closes, resident_8009A1F0, etc},
              lists(4, 4, true)},
             {"a failed seek closes the file",
              {},
              {resident_bios_file_seek, {-1, 0}},
              {etc, opens, seeks, closes, opens, seeks, reads, closes, resident_8009A1F0, etc},
              lists(4, 4, true)},
             {"unreadable",
              {},
              {resident_bios_file_read, -1},
              {etc,
               {resident_compare_bytes, name_prefix, directory_entry, 15},
               resident_print_to_buffer,
               times(7, {opens, seeks, reads, closes}),
               {resident_8001CBA8, card, 1}},
              only({request_failed, {port_1_count_byte, 1}})},
             {"never opens",
              {},
              {resident_bios_file_open, -1},
              {etc, resident_print_to_buffer, times(7, {opens}), {resident_8001CBA8, card, 1}},
              only({request_failed, {port_1_count_byte, 1}})},
         });
}

// The card names the files, and each entry of the table in the frame is followed by the directory entry and the
// saved registers.
TEST(CardScan, PassesOverAFileWhoseNumberIsNotInTheTable) {
    // The table holds slots 0 to 14, so 15 is the first number past its end and -1 the last one
    // before its start.
    for (const int number : {15, 16, 99, -1}) {
        SCOPED_TRACE(number);
        Machine machine("card-file");
        machine.given({{port, 1}}).answer(one_file(8192, true, number)).answer(resident_bios_file_read, 0x80);
        machine.call(scan_card, card);
        EXPECT_TRUE(machine.returned());
        // This call would write into the entry of the file's number, so it must not be made at
        // all.
        EXPECT_EQ(machine.count(resident_8009A5B0), 0u);
        // The file's one block leaves 14 free slots. The count byte is 15 because it takes in the
        // file that was passed over.
        EXPECT_THAT(machine, HoldsOnly({free_slots(0, 13), {port_1_count_byte, 15}, {step, 1}}));
        // These two bytes start at 0xB0 + 900 + 1 = 0x435 of the frame, between the last entry and
        // the directory entry.
        EXPECT_THAT(machine, Holds({stack_entry(15).u8(1), {0, 0}}));
    }
}

// The sizes are the directory entries' own: they can add up to fewer blocks than there are files, or to less than
// none.
TEST(CardScan, OffersNoMoreFreeSlotsThanTheTableHolds) {
    // Files of size 0 use no blocks, so 15 are free, but beside three save files the table has
    // room for 12 free slots. The count byte is not held to 15: it is 3 + 15 = 18 here, and 15 + 5
    // = 20 for a size of minus five blocks.
    const Rows rows = {
        {"three save files in no blocks",
         {},
         Answers{{resident_80080940, finds(0)},
                 {resident_bios_next_file, {finds(0), finds(0), 0}},
                 {resident_compare_bytes, 0},
                 {resident_8009A1F0, {0, 1, 2}}},
         {etc},
         only({lists(0, 0, true),
               lists(1, 1, true),
               lists(2, 2, true),
               free_slots(3, 14),
               {port_1_count_byte, 18},
               {step, 1}})},
        {"a negative size",
         {},
         one_file(-5 * 8192, false),
         {etc},
         only({free_slots(0, 14), {port_1_count_byte, 20}, {step, 1}})},
    };
    // The name, the answers and the final cells of a row are used here; its list of calls is not
    // compared.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine("card-file");
        machine.given({{port, 1}}).answer(row.answers).answer(resident_bios_file_read, 0x80);
        machine.call(scan_card, card);
        EXPECT_TRUE(machine.returned());
        EXPECT_THAT(machine, HoldsOnly(row.holds));
        EXPECT_THAT(machine, Holds({stack_entry(15).u8(1), {0, 0}}));
    }
}

TEST(CardCheck, StartsAndPollsTheCheck) {
    // The handles are the four words from +0x1C of the card record. A poll without an outcome asks
    // all four.
    const Calls polls = {
        {resident_80080840, 11}, {resident_80080840, 12}, {resident_80080840, 13}, {resident_80080840, 14}};
    // Rows start in step 2 unless they say otherwise. The first handle to answer 1 ends the
    // polling, and its position, 1 to 4, goes to result; position 1 is success, and the others
    // then fail and overwrite result with 2. Without an outcome, result drops from 7 to 0 and
    // poll_count goes up by one. The request fails when the new count is exactly 255: 253 becomes
    // 254 and waits, 254 becomes 255 and fails, 255 wraps to 0 and waits.
    play({"card-file",
          scan_card,
          {card},
          {{port, 1},
           {card.u32(0x1C), {11, 12, 13, 14}},
           {byte_01, 9},
           {request, 9},
           {byte_40, 9},
           {result, 7},
           {step, 2}}},
         {
             {"starts",
              {{step, 1}, {poll_count, 77}},
              {},
              {{resident_8009BA90, 0x10}},
              only({{poll_count, 0}, {step, 2}}),
              any,
              {{poll_count, 0}, {step, 2}}},
             {"on port 0", {{step, 1}, {port, 0}}, {}, {{resident_8009BA90, 0}}},
             {"nothing yet", {poll_count, 5}, {resident_80080840, 2}, polls, only({{poll_count, 6}, {result, 0}})},
             {"the 254th silent poll", {poll_count, 253}, {}, polls, only({{poll_count, 254}, {result, 0}})},
             {"the 255th",
              {poll_count, 254},
              {},
              {polls, {resident_8001CBA8, card, 1}},
              only({{poll_count, 255}, request_failed})},
             {"the count wraps", {poll_count, 255}, {}, polls, only({{poll_count, 0}, {result, 0}})},
             {"the handle at +0x1C",
              {},
              {resident_80080840, 1},
              {{resident_80080840, 11}},
              {},
              any,
              Values{{result, 1}} + request_ended},
             {"the handle at +0x20",
              {},
              {resident_80080840, {0, 1}},
              {{resident_80080840, 11}, {resident_80080840, 12}, {resident_8001CBA8, card, 1}},
              {},
              any,
              Values{{result, 2}} + request_failed},
             {"the handle at +0x28",
              {},
              {resident_80080840, {0, 0, 0, 1}},
              {polls, {resident_8001CBA8, card, 1}},
              {},
              any,
              Values{{result, 4}} + request_failed},
             {"no such step", {step, 3}, {}, {}, only(), any, {}},
             {"nor this", {step, 255}, {}, {}, only(), any, {}},
         });
}

TEST(CardCheck, StageDEntersAtTheResultStep) {
    // Entering here skips the start of the routine, so the play supplies what that would have set
    // up: s4 points to the card, and the return address lies in its saved place, 0x490 - 4 = 0x48C
    // of the frame. The run therefore ends at 0x80109000 and not at its usual caller. An outcome
    // of 3 is stored as it is and then overwritten with 2.
    play({"card-file",
          result_step,
          {},
          {{s4, card}, {port, 1}, {request, 9}, {byte_40, 9}, {step, 2}, {stack.u32(0x48C), 0x80109000}}},
         {
             {.name = "waiting", .given = {v0, 0}, .calls = {}, .stores = {{result, 0}}, .exit = 0x80109000},
             {.name = "success",
              .given = {v0, 1},
              .calls = {},
              .stores = Values{{result, 1}} + request_ended,
              .exit = 0x80109000},
             {.name = "failed",
              .given = {v0, 3},
              .calls = {{resident_8001CBA8, card, 1}},
              .stores = Values{{result, 3}} + request_failed,
              .exit = 0x80109000},
         });
}

}  // namespace
}  // namespace test
