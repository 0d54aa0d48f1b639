/*
 * Tests the work on the card that is spread over many calls: the status poll, both steps of a
 * load, the scan and the check. Each starts an operation and returns, and later calls test handles
 * 1 to 4, the number of the first one to answer being the code that decides the outcome. A request
 * that finishes stores event, sets sub_code to 100 and poll_phase to 0, which lets the status
 * poll, halted by phase 2, start again. The scan leaves the file it picks at slot_1_info, and the
 * load opens the name it finds there.
 */
#include "tests/overlays/stage-a/card-load/card_load_mode.h"

namespace test::card_load_mode {
namespace {

/// Handle n of the first group answers, and so does the fourth of the second group (handle 8), always.
Answers answering(int n) {
    // With n = 0 no handle from 1 to 4 answers. Handle 8 has to answer in any case, because a
    // re-initialisation polls handles 5 to 8 until one does.
    return {resident_80080840, [n](Machine& m) { return m[a0] == n || m[a0] == 8; }};
}

// Handles are tested upwards and testing stops at the first answer, so code 3 goes with tests(1,
// 3). The range tests(1, 0) is empty.
Calls tests(int first, int last) {
    Calls calls;
    for (int handle = first; handle <= last; ++handle) calls += {{resident_80080840, handle}};
    return calls;
}

Calls times(int count, Calls calls) { return count ? calls + times(count - 1, calls) : Calls{}; }

// The first round tests all four handles whatever they answer. The second, after the call, is
// repeated until one of them answers 1.
const Calls reinitialises = {tests(5, 8), {resident_8009BAB0, 0x10}, tests(5, 8)};
// A failure is reported as event 2, stored together with the same ending that a success has.
const Values ends = {{sub_code, 100}, {poll_phase, 0}}, fails = {{event, 2}, ends};

TEST(CardStatus, ChecksTheSlotsInTurn) {
    // The status goes to 0x4A plus the byte at 0x3D, which is 1 here, hence 0x4B; then 0x3D
    // becomes 0 so that the next check is for the other slot. An outcome other than 0 also puts
    // 0x4F back to 255, and so the files are scanned again before the next load.
    const auto finishes = [](int outcome) {
        const Values per_slot_bytes = {{card_file_record.u8(0x49), 0}, {card_file_record.u8(0x4F), 255}};
        return Values{{card_file_record.u8(0x42), outcome},
                      outcome ? per_slot_bytes : Values{},
                      {poll_result, outcome},
                      {card_file_record.u8(0x4B), outcome},
                      {poll_phase, 0},
                      {card_file_record.u8(0x3D), 0}};
    };
    // Phase 2 returns the old poll_result and tests nothing. The count is raised before it is
    // compared, so 253 keeps waiting while 254 becomes 255 and ends with outcome 254. Code 4
    // depends on the old status: 0 gives 0, but 252 or 1 brings a re-initialisation, and 252 then
    // gives outcome 1. In the last row the fourteen answers are used up by rounds of 4, 4, 4 and 2
    // tests; the 2 from handle 6 does not end the polling, the final 1 does.
    const Rows rows = {
        {"starts",
         {poll_phase, 0},
         {},
         {{resident_8009BA90, 0x10}},
         {},
         255,
         {{poll_phase, 1}, {poll_count, 0}, {poll_result, 255}}},
        {"halted", {poll_phase, {2, 254}}, {}, {}, only(), 254},
        {"no handle answers", {poll_count, 253}, {}, tests(1, 4), only({poll_count, 254}), 255},
        {"the 255th poll", {poll_count, 254}, {}, tests(1, 4), {}, 254, {{poll_count, 255}, finishes(254)}},
        {"code 1: outcome 0", {}, answering(1), tests(1, 1), {}, 0, finishes(0)},
        {"code 3: outcome 254", {}, answering(3), tests(1, 3), {}, 254, finishes(254)},
        {"code 4 with slot status 0: outcome 0", {}, answering(4), tests(1, 4), {}, 0, finishes(0)},
        {"code 4 with slot status 252: re-initialised, outcome 1",
         {card_file_record.u8(0x4B), 252},
         answering(4),
         {tests(1, 4), reinitialises},
         {},
         1,
         finishes(1)},
        {"the re-initialisation polls until an answer of 1",
         {card_file_record.u8(0x4B), 1},
         {resident_80080840, {0, 0, 0, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 1}},
         {tests(1, 4), reinitialises, tests(5, 6)}},
    };
    const Values waiting = {second_slot_confirmed(), {card_file_record.u8(0x3D), 1}, {poll_phase, {1, 255}}};
    // Two overlays contain this routine at different addresses, and the same rows have to hold for
    // both.
    play({"stage-a", 0x8013E038, {card_file_record}, waiting}, rows);
    play({"card-file", 0x8018A1E8, {card_file_record}, waiting}, rows);
}

constexpr Record data{0x800D3267};
// Starting a load clears both counters, but a retry clears just call_counter, so load_retries adds
// up over the whole load.
constexpr Place call_counter = card_file_record.u8(0x51), load_retries = card_file_record.u8(0x5A);

TEST(CardLoad, OpensTheFileAfterADelay) {
    const Call opens = {resident_bios_file_open, slot_1_info + 3, 0x8001},
               seeks = {resident_bios_file_seek, 6, 0x200, 0};
    const Call call_8001CBA8 = {resident_8001CBA8, card_file_record, 1};
    // The counter goes up first, and the call that makes it 12 opens the file. Opening and seeking
    // are tried seven times at most, and a failed seek closes the file before it is opened again,
    // so descriptors do not pile up. Even the -1 of a failed open is stored at 4. Handles 1 to 4
    // are tested between the seek and the read, before the read can give an answer. With slot 255
    // nothing is opened.
    play({"stage-a",
          0x8013E278,
          {card_file_record},
          {second_slot_confirmed(), {card_file_record.u32(0x14), data}, {call_counter, 11}, {poll_phase, 2}},
          {resident_bios_file_open, 6}},
         {
             {"eleventh call", {call_counter, 10}, {}, {}, only({call_counter, 11}), 1},
             {"reads",
              {},
              {resident_bios_file_open, {-1, 6}},
              {opens, opens, seeks, tests(1, 4), {resident_bios_file_read, 6, data, 0xA00}},
              only({{call_counter, 12}, {card_file_record.u32(4), 6}, {sub_code, 103}}),
              103},
             {"no slot", {slot, 255}, {}, {{resident_8001CBA8, card_file_record, 255}}, fails, 100},
             {"never opens",
              {},
              {resident_bios_file_open, -1},
              {times(7, {opens}), call_8001CBA8},
              {fails, {card_file_record.u32(4), -1}}},
             {"never seeks",
              {},
              {resident_bios_file_seek, -1},
              {times(7, {opens, seeks, {resident_bios_file_close, 6}}), call_8001CBA8},
              fails},
         });
}

TEST(CardLoad, AppliesOnlyDataWithTheRightCheckByte) {
    const Call closes = {resident_bios_file_close, 6};
    // Giving up sets the retry count to 51, past the limit of 50, whether it stood at 0 or at 50.
    const Values gives_up = {fails, {load_retries, 51}};
    // The check byte is the last of the 0xA00 bytes read, at 2559: 0x11 and 0x42 combine to 0x53,
    // the other bytes being zero, and a 1 at byte 1000 breaks the match. Code 4 is the one that is
    // retried: the file is closed, and sub_code 102 with call_counter 0 repeats the opening step,
    // delay included. From 49 retries the count becomes 50 and the load goes on; from 50 it gives
    // up. Without a slot it gives up on code 1 and code 4 alike.
    play({"stage-a",
          0x8013E3E0,
          {card_file_record},
          {second_slot_confirmed(),
           {card_file_record.u32(4), 6},
           {card_file_record.u32(0x14), data},
           {poll_phase, 2},
           {call_counter, 12},
           {data.u8(0), 0x11},
           {data.u8(2558), {0x42, 0x53}}},
          answering(1)},
         {
             {"still reading", {event, 9}, answering(0), tests(1, 4), only({event, 0})},
             {"the check byte matches",
              {},
              {},
              {tests(1, 1), closes, {0x80121110, data}, {0x801211BC, data, slot_1_info + 0x32, slot_1_info + 0x30}},
              only({{event, 1}, ends})},
             {"the check byte differs", {data.u8(1000), 1}, {}, {resident_80080840, closes}, gives_up},
             {"no slot", {slot, 255}, {}, {resident_80080840, closes}, gives_up},
             {"code 2", {}, answering(2), {tests(1, 2), closes}, gives_up},
             {"fiftieth retry",
              {load_retries, 49},
              answering(4),
              {tests(1, 4), closes, reinitialises},
              only({{load_retries, 50}, {call_counter, 0}, {sub_code, 102}})},
             {"no more", {load_retries, 50}, answering(4), {etc}, gives_up},
             {"code 4, no slot", {slot, 255}, answering(4), {tests(1, 4), closes}, gives_up},
         });
}

constexpr Address scan_card = 0x8013E638, resident_fill_bytes = 0x8009A420, resident_print_to_buffer = 0x8009B0C0,
                  resident_80080940 = 0x80080940, resident_bios_next_file = 0x80080900,
                  resident_compare_bytes = 0x8009A640, resident_8009A1F0 = 0x8009A1F0;
// Places in the scan's own stack frame, which have to follow any change to its layout. The 128
// bytes of block end at 0xB0, where a table of fifteen 60-byte entries begins; that table ends at
// 0x434, just below directory_entry.
constexpr Record locals = frame(0x488), text_buffer = locals + 0x10, block = locals + 0x30,
                 directory_entry = locals + 0x438;

// The parameters come in the order in which files are compared, but the block holds the +0x34 word
// first, at 8, and the +0x38 word at 12. The value for +0x24 is a single byte in the block and is
// widened without a sign, so 200 stays 200.
Reply entry(u32 word_38, u32 word_34, int half_24) {
    return sets({{block.u32(8), {word_34, word_38}}, {block.u8(19), half_24}});
}
// The first byte of an entry is its file number, which is also its index in the table.
Values greatest(int number) {
    return {{slot_1_info.u8(0), {number, 1, 1}}, {card_file_record.u8(0x4F), 1}, {sub_state, 1}};
}

TEST(CardScan, KeepsTheGreatestEntry) {
    Calls clears;
    for (int n = 0; n < 15; ++n)
        clears +=
            {{resident_fill_bytes, slot_1_info + 60 * n, 0, 60}, {resident_fill_bytes, locals + 0xB0 + 60 * n, 0, 60}};
    const Calls starts = {clears,
                          {resident_print_to_buffer, text_buffer, 0x8010A480, 0x10},
                          {resident_80080940, text_buffer, directory_entry}};
    const Calls matches = {{resident_compare_bytes, 0x8010A48C, directory_entry, 18},
                           {resident_print_to_buffer, text_buffer, 0x8010A4A0, 0x10, directory_entry}};
    const Calls reads = {{resident_bios_file_open, text_buffer, 1},
                         {resident_bios_file_seek, 6, 512, 0},
                         {resident_bios_file_read, 6, block, 128},
                         {resident_bios_file_close, 6}};
    const Values none = only({{card_file_record.u8(0x4F), 0}, {sub_state, 1}});
    // File 9 is met before file 2, so a row can tell the order of reading from the order of the
    // numbers.
    const auto two = [](Reply ninth, Reply second) {
        return Answers{
            {resident_bios_next_file, {1, 0}}, {resident_8009A1F0, {9, 2}}, {resident_bios_file_read, {ninth, second}}};
    };
    // The word at +0x38 decides first, then the word at +0x34, then the half at +0x24; (2, 0, 0)
    // therefore beats (1, 9, 9). The words compare as unsigned, so 0x80000000 beats 1. In a full
    // tie the lower number wins, 2 over 9, although it was read later. A file that fails to open,
    // seek or read is tried seven times in all, and then the whole scan fails instead of passing
    // over it.
    play({"stage-a",
          scan_card,
          {card_file_record},
          {second_slot_confirmed(), {card_file_record.u8(0x4F), 255}, {poll_phase, 2}},
          {{resident_80080940, 1}, {resident_bios_file_open, 6}}},
         {
             {"empty card", {}, {resident_80080940, 0}, starts, none},
             {"a name without the prefix",
              {},
              {resident_compare_bytes, 1},
              {starts, resident_compare_bytes, {resident_bios_next_file, directory_entry}},
              none},
             {"one file",
              {directory_entry.u8(18), '1'},
              {{resident_8009A1F0, 14}, {resident_bios_file_read, entry(7, 8, 200)}},
              {starts,
               matches,
               reads,
               {resident_8009A1F0, directory_entry + 18},
               {resident_8009A5B0, locals + 0xB0 + 60 * 14 + 3, text_buffer},
               resident_bios_next_file},
              {greatest(14), {slot_1_info.u16(0x24), 200}, {slot_1_info.u32(0x34), {8, 7}}}},
             {"leading zero",
              {directory_entry.u8(18), '0'},
              {},
              {etc, {resident_8009A1F0, directory_entry + 19}, etc},
              greatest(0)},
             {"by the word +0x38, unsigned", {}, two(entry(0x80000000, 0, 0), entry(1, 9, 9)), {etc}, greatest(9)},
             {"lower word +0x38", {}, two(entry(1, 9, 9), entry(2, 0, 0)), {etc}, greatest(2)},
             {"by the word +0x34", {}, two(entry(1, 2, 0), entry(1, 1, 9)), {etc}, greatest(9)},
             {"by the half +0x24", {}, two(entry(1, 1, 200), entry(1, 1, 9)), {etc}, greatest(9)},
             {"a tie", {}, two(entry(1, 1, 1), entry(1, 1, 1)), {etc}, greatest(2)},
             {"a second try",
              {},
              {{resident_bios_file_open, {-1, 6}}, {resident_bios_file_seek, {-1, 0}}},
              {starts, matches, resident_bios_file_open, resident_bios_file_open, resident_bios_file_seek,
               resident_bios_file_close, reads, etc},
              greatest(0)},
             {"unreadable",
              {},
              {resident_bios_file_read, -1},
              {starts, matches, times(7, reads), {resident_8001CBA8, card_file_record, 1}},
              only(fails)},
         });
}

TEST(CardScan, PassesOverAFileWhoseNumberIsNotInItsTable) {
    // The table has room for numbers 0 to 14, so 15 is the first one past its end and -1 lies
    // before its start. File 3 follows each of them to show that the scan carries on.
    for (const int number : {15, 16, 99, -1}) {
        SCOPED_TRACE(number);
        Machine machine("stage-a");
        machine.given(second_slot_confirmed())
            .answer({{resident_80080940, 1},
                     {resident_bios_next_file, {1, 0}},
                     {resident_8009A1F0, {number, 3}},
                     {resident_bios_file_read, entry(5, 5, 5)}});
        machine.call(scan_card, card_file_record);
        EXPECT_TRUE(machine.returned());
        // A single copy means that just file 3 was entered. The byte checked next, at 0x435, is
        // where a sixteenth entry would have its second byte, which is 1 in a filled entry.
        EXPECT_EQ(machine.count(resident_8009A5B0), 1u);
        EXPECT_THAT(machine, Holds({greatest(3), {locals.u8(0xB0 + 60 * 15 + 1), 0}}));
    }
}

TEST(CardScan, EndsByWaitingForAnAnswerOfTheFirstEventGroup) {
    const Calls ends_in_8001CBA8 = {etc, {resident_8001CBA8, card_file_record, 1}};
    // Step 1 starts the last operation and step 2 waits for it. Code 1 is the success; code 4 and
    // the 255th poll both fail. Each of these endings puts sub_state back to 0, so that whatever
    // uses it next begins at its first step.
    play({"stage-a", scan_card, {card_file_record}, {second_slot_confirmed(), {sub_state, 2}, {poll_phase, 2}}},
         {
             {"step 1",
              {{sub_state, 1}, {poll_count, 9}},
              {},
              {{resident_8009BA90, 0x10}},
              only({{poll_count, 0}, {sub_state, 2}})},
             {"no handle answers", {poll_count, 253}, {}, tests(1, 4), only({poll_count, 254})},
             {"the 255th poll", {poll_count, 254}, {}, ends_in_8001CBA8, {fails, {sub_state, 0}}},
             {"answer 1", {}, answering(1), tests(1, 1), only({{event, 1}, ends, {sub_state, 0}})},
             {"answer 4", {}, answering(4), ends_in_8001CBA8, only({fails, {sub_state, 0}})},
             {"no such step", {sub_state, 3}, {}, {}, only()},
         });
}

TEST(CardCheck, ChecksTheSlotAndCallsBiosFunctionAACAfterAReinitialisation) {
    constexpr Place check_retries = card_file_record.u8(0x4D);
    // Puts tests(1, code) before the listed calls. For code 0 that is empty, so a row in which no
    // handle answers lists the four tests itself.
    const auto row = [](const char* name, Values given, int code, Calls calls, Values stores) {
        return Row{.name = name,
                   .given = given,
                   .answers = answering(code),
                   .calls = {tests(1, code), calls},
                   .stores = stores};
    };
    const Values step_1 = {sub_state, 1}, step_3 = {sub_state, 3};
    // The event just stored is set back to 0, which keeps the waiting mode step from acting before
    // steps 2 and 3 are through.
    const Values moves_on = {{card_file_record.u8(0x4F), 255}, {event, 0}, {sub_state, 2}};
    const Calls message_53_ending = {copies(53), {0x80140C00, card_file_record, 30}};
    // Answer 1 in step 1 ends the check at once unless the file state is 255; in that case, and on
    // answer 4, a re-initialisation and steps 2 and 3 follow. Answer 4 in step 3 goes back to step
    // 1 once, raising check_retries from 0 to 1; with 1 already there, event 4 stands and the
    // check ends. The 255th poll in step 3 is reported as event 2 with text 53, as answer 2 is in
    // step 1.
    play({"stage-a", 0x8013EB88, {card_file_record}, second_slot_confirmed()},
         {
             row("starts", {}, 0, {{resident_8009BA90, 0x10}}, {{poll_count, 0}, {check_retries, 0}, {sub_state, 1}}),
             row("no handle answers", step_1, 0, tests(1, 4), {{poll_count, 1}, {event, 0}}),
             row("answer 1, file state listed", step_1, 1, {}, {{event, 1}, ends}),
             row("answer 1, file state 255", {step_1, {card_file_record.u8(0x4F), 255}}, 1, reinitialises,
                 {{event, 1}, moves_on}),
             row("answer 2", step_1, 2, message_53_ending, {{event, 2}, ends, shows(53)}),
             row("answer 3", step_1, 3, {{resident_8001CBA8, card_file_record, 1}}, {{event, 3}, fails}),
             row("answer 4", step_1, 4, reinitialises, {{event, 4}, {card_file_record.u8(0x49), 0}, moves_on}),
             row("step 2 calls resident_8009BAA0", {sub_state, 2}, 0, {tests(1, 4), {0x8009BAA0, 0x10}},
                 {{poll_count, 0}, {sub_state, 3}}),
             row("step 3, no handle answers", step_3, 0, tests(1, 4), {{poll_count, 1}, {event, 0}}),
             row("step 3, answer 1", step_3, 1, {}, {{event, 1}, ends}),
             row("step 3, the 255th poll", {step_3, {poll_count, 254}}, 0, {tests(1, 4), message_53_ending},
                 {{poll_count, 255}, {event, 2}, shows(53), ends}),
             row("step 3, answer 3", step_3, 3, {}, {{event, 3}, {card_file_record.u8(0x4B), 252}, ends}),
             row("step 3, answer 4 retries from step 1", step_3, 4, {{resident_8009BA90, 0x10}},
                 {{event, 4}, {event, 0}, {poll_count, 0}, {check_retries, 1}, {sub_state, 1}}),
             row("step 3, answer 4 after one retry", {step_3, {check_retries, 1}}, 4, {}, {{event, 4}, ends}),
             row("no such step", {sub_state, 4}, 0, {}, {}),
         });
}

// The check keeps its poll count at the record's own address, whichever record it is handed.
TEST(CardCheck, ClearsThePollCountOfTheResidentRecord) {
    constexpr Record other = record(4);
    // Steps 0 and 2 each begin a new wait and clear the count without needing an answer. The step
    // number, unlike the count, is read from and raised in the record that is handed over.
    for (const int step : {0, 2}) {
        SCOPED_TRACE(step);
        Machine machine("stage-a");
        machine.given({second_slot_confirmed(), {poll_count, 9}, {other.u8(1), step}, {other.u8(0x43), 9}});
        machine.call(0x8013EB88, other);
        EXPECT_TRUE(machine.returned());
        EXPECT_THAT(machine, Holds({{poll_count, 0}, {other.u8(0x43), 9}, {other.u8(1), step + 1}}));
    }
}

}  // namespace
}  // namespace test::card_load_mode
