/*
 * Runs the card load mode's dispatcher and the steps it picks, and compares their calls, stores
 * and access order with expected lists. In one pass the dispatcher clears the event, runs the
 * request chosen by sub_code, then the status poll, the step chosen by mode and the drawer. All of
 * them share the record at card_file_record: a request leaves its outcome in event, and the mode
 * step of the same pass acts on it by changing mode, sub_state and sub_code. Some tests enter a
 * single step with a prepared record, while the last one chains the real steps from set-up to
 * leaving.
 */
#include "tests/overlays/stage-a/card-load/card_load_mode.h"

namespace test::card_load_mode {
namespace {

constexpr Address set_up_mode = 0x80140834, mode_dispatcher = 0x8014095C, poll_status = 0x8013E038,
                  draw_screen = 0x8013F6E4, load_result_step = 0x8013F03C, compose_report = 0x80140314;

// What a step calls on leaving, with 0 first and then 1. The overlay_sub_state stored along with
// it, 2 or 3, tells which way the mode was left.
const Calls leaves = {{resident_8001CBA8, card_file_record, 0}, {resident_8001CBA8, card_file_record, 1}};
// Code 106 makes the dispatcher start the card check, which then runs as 107 while mode 102 waits
// for its event. The sub_state has to be 0, because the check uses it as its own step number.
const Values begins_check = {{mode, 102}, {sub_state, 0}, {sub_code, 106}};
// Jump tables of the dispatcher: seven entries for sub_code 101 to 107 and eleven for mode 100 to
// 110. Sub codes 104 and 106 share an entry, four bytes after the one for 101.
const Values tables = {
    {mem.u32(0x8010A4D0), {0x801409B4, 0x801409D4, 0x801409E4, 0x801409B8, 0x801409F4, 0x801409B8, 0x80140A04}},
    {mem.u32(0x8010A4F0),
     {0x80140A48, 0x80140A58, 0x80140A68, 0x80140A78, 0x80140BE8, 0x80140AF0, 0x80140B00, 0x80140B10, 0x80140B98,
      0x80140BA8, 0x80140BE0}}};

// The record starts full of 0xEE so that a byte left alone shows up: event, at 0x3E, keeps 0xEE
// between the 0 at 0x3D and the 100 at 0x3F. Both text buffers start at 1 so that emptying them
// shows as well.
TEST(CardLoadMode, SetsItsRecordUp) {
    Machine machine("stage-a");
    machine
        .given({fill(card_file_record, 0x60, 0xEE),
                second_slot_confirmed(),
                {mem.u8(0x800E7D9E), 1},
                {mem.u8(0x800E7CD5), 1}})
        .call(set_up_mode);
    // When the copy is made both text ids are -2, which is neither a text id nor the -1 for none.
    // That forces the copy of text 48, since a text whose id is already recorded is not copied
    // again.
    EXPECT_THAT(machine,
                Called({{resident_8001CBA8, card_file_record, 0, 0x800E0000, 255},
                        {resident_8001CBA8, card_file_record, 1},
                        {resident_8009A5B0, 0x800E7D9E, text(48), with({card_file_record.s16(0x18), {-2, -2}})}}));
    // Slot 255 means no slot, sub_code 100 lies before the request table so no request runs, and
    // poll_phase 0 lets the status poll begin.
    EXPECT_THAT(machine, HoldsOnly({{mode, {100, 0, 0, 0}},
                                    {card_file_record.u32(8), {0, 0x800E7D9E, 0x800E7CD5, 0x800D3267}},
                                    {card_file_record.s16(0x18), {48, -1}},
                                    {card_file_record.u8(0x3C), {2, 0, 0xEE, 100, 0, 255}},
                                    {selected, {0, 0, 255, 0}},
                                    {cursor, 0},
                                    {card_file_record.u8(0x5B), 255},
                                    {mem.u8(0x800E7D9E), 0},
                                    {mem.u8(0x800E7CD5), 0},
                                    {overlay_sub_state, 1}}));
}

// The event starts at 9 and has to become 0 even if no request runs, so an outcome lasts for one
// pass. The clearing must come before the request: in "listed", the event 1 that the request
// stores still reaches the mode step.
TEST(CardLoadMode, RunsARequestThePollAModeAndTheDrawerInTurn) {
    // Replaces the scan by a stub that leaves the given event, as the scan does when it finishes.
    const auto request_ends = [](int code) { return Answers{0x8013E638, sets({event, code})}; };
    const Values cleared = {event, 0}, listing = {{sub_code, 105}, {mode, 103}};
    // A poll_result of 255 holds back both the request (sub_code 102 is not run in "a check is in
    // flight") and the countdown of mode 109. Starting a request stores poll_phase 2, which halts
    // the status poll while the request waits on the same handles, and moves sub_code on by one,
    // 106 to 107 for instance. Waits look at frame_counter before lowering it: 1 becomes 0 and
    // nothing more happens, and the step acts on a later pass that finds 0. When the countdown is
    // over, the new mode comes from return_mode, here 100, and sub_state returns to 0.
    play({"stage-a", mode_dispatcher, {}, {second_slot_confirmed(), tables, {event, 9}}},
         {
             {"codes past the tables",
              {{sub_code, 108}, {mode, 111}},
              {},
              {{poll_status, card_file_record}, {draw_screen, card_file_record}},
              only(cleared)},
             {"codes before them", {{sub_code, 100}, {mode, 99}}, {}, {poll_status, draw_screen}, only(cleared)},
             {"a check is in flight",
              {{poll_result, 255}, {sub_code, 102}, {mode, 100}},
              {},
              {poll_status, {0x8013F8B4, card_file_record}, draw_screen},
              cleared},
             {.name = "load asked for",
              .given = {{sub_code, 101}, {mode, 104}},
              .calls = {poll_status, draw_screen},
              .stores = {cleared,
                         {card_file_record.u8(0x5A), 0},
                         {card_file_record.u8(0x51), 0},
                         {poll_phase, 2},
                         {sub_code, 102}}},
             {.name = "check asked for",
              .given = {{sub_code, 106}, {mode, 102}},
              .calls = {poll_status, {0x8013FCD4, card_file_record}, draw_screen},
              .stores = {cleared, {card_file_record.u8(0x51), 0}, {poll_phase, 2}, {sub_code, 107}}},
             {"102, 101",
              {{sub_code, 102}, {mode, 101}},
              {},
              {{0x8013E278, card_file_record}, poll_status, {0x8013FA00, card_file_record}, draw_screen}},
             {"103, 106",
              {{sub_code, 103}, {mode, 106}},
              {},
              {{0x8013E3E0, card_file_record}, poll_status, {0x801401AC, card_file_record}, draw_screen}},
             {"107, 110",
              {{sub_code, 107}, {mode, 110}},
              {},
              {{0x8013EB88, card_file_record}, poll_status, {0x80140730, card_file_record}, draw_screen}},
             {"108", {mode, 108}, {}, {poll_status, {0x80140608, card_file_record}, draw_screen}},
             {"still listing", listing, {}, {0x8013E638, poll_status, draw_screen}, only(cleared)},
             {"listed",
              listing,
              request_ends(1),
              {0x8013E638, poll_status, {load_result_step, card_file_record}, draw_screen}},
             {.name = "listing failed", .given = listing, .answers = request_ends(2), .stores = {cleared, resets(30)}},
             {"report not due",
              {{mode, 107}, {frame_counter, 1}},
              {},
              {poll_status, draw_screen},
              only({cleared, {frame_counter, 0}})},
             {"report due",
              {mode, 107},
              {},
              {poll_status, {compose_report, card_file_record}, draw_screen},
              only({cleared, {sub_state, 1}})},
             {"no button 0x4000",
              {{mode, {107, 1}}, {pad_buttons, 0xBFFF}},
              {},
              {poll_status, draw_screen},
              only(cleared)},
             {"button 0x4000 hands the mode back",
              {{mode, {107, 1}}, {pad_buttons, 0x4000}},
              {},
              {poll_status, leaves, draw_screen},
              {overlay_sub_state, 3}},
             {"countdown",
              {{mode, 109}, {frame_counter, 1}},
              {},
              {poll_status, draw_screen},
              only({cleared, {frame_counter, 0}})},
             {"countdown held while a check runs",
              {{mode, 109}, {poll_result, 255}},
              {},
              {poll_status, draw_screen},
              only(cleared)},
             {"countdown over",
              {mode, {109, 2, 0, 100}},
              {},
              {poll_status, draw_screen},
              only({cleared, {mode, {100, 0}}})},
         });
}

// Sub-state 0 restarts the frame counter, sub-state 1 counts five calls and sub-state 2 looks at
// both statuses. A 252 or 1 on either slot holds the step, whereas 254 lets it go on, so mode 101
// can begin with a slot that is not available.
TEST(CardLoadMode, WaitsUntilNeitherSlotStatusIs252Or1) {
    // Buttons 0x2000 and 0x1000 are handled one after the other, not as alternatives. With 0x3000
    // both of them leave, and the later store of 3 replaces the 2.
    play(
        {"stage-a", 0x8013F8B4, {card_file_record}, second_slot_confirmed()},
        {
            {"sub-state 0", {frame_counter, 9}, {}, {}, only({{frame_counter, 0}, {sub_state, 1}})},
            {"fourth call", {{sub_state, 1}, {frame_counter, 3}}, {}, {}, only({frame_counter, 4})},
            {"fifth call", {{sub_state, 1}, {frame_counter, 4}}, {}, {}, only({{frame_counter, 5}, {sub_state, 2}})},
            {"slot 1 status 252", {{sub_state, 2}, {card_file_record.u8(0x4A), 252}}, {}, {}, only()},
            {"slot 2 status 1", {{sub_state, 2}, {card_file_record.u8(0x4B), 1}}, {}, {}, only()},
            {"slot 2 status 254", {{sub_state, 2}, {card_file_record.u8(0x4B), 254}}, {}, {}, only({mode, {101, 0}})},
            {"0x2000 leaves with 2", {{sub_state, 3}, {pad_buttons, 0x2000}}, {}, leaves, only({overlay_sub_state, 2})},
            {"0x2000 and 0x1000 leave twice", {pad_buttons, 0x3000}, {}, {leaves, leaves}, {overlay_sub_state, 3}},
        });
}

// Statuses 0 and 2 count as available in these rows, 3 and 254 do not.
TEST(CardLoadMode, LetsAnAvailableSlotBeChosen) {
    const Call call_21 = {resident_80074590, 21, 0, 0};
    // With nothing selected the step stores 1 and then 2, as slot 1 is not available. The buttons
    // 0xA0 hold both directions: 0x80 moves from 2 to 1 and 0x20 back to 2, hence two calls and an
    // unchanged result. Leaving through 0x2000 goes on to the confirmation, but 0x1000 ends the
    // step, so 0x5000 confirms nothing. Confirming selected 2 stores slot 1 and keeps the 2 at
    // 0x45, from where mode 105 can restore it.
    play({"stage-a", 0x8013FA00, {card_file_record}, {second_slot_confirmed(), {card_file_record.s16(0x18), {-1, 54}}}},
         {
             {.name = "only slot 2 available, none selected",
              .given = {{card_file_record.s16(0x18), {48, -1}}, {card_file_record.u8(0x4A), {3, 2}}},
              .calls = {{resident_8009A5B0, title, text(54)}},
              .stores = {{selected, 1}, {selected, 2}, {message.u8(0), 0}, {card_file_record.s16(0x18), {-1, 54}}}},
             {"0x80 and 0x20", {{selected, 2}, {pad_buttons, 0xA0}}, {}, {call_21, call_21}, {selected, 2}},
             {"already there", {{selected, 1}, {pad_buttons, 0x80}}, {}, {}, only()},
             {"towards an unavailable slot",
              {{selected, 1}, {pad_buttons, 0x20}, {card_file_record.u8(0x4B), 254}},
              {},
              {},
              only()},
             {.name = "no available slot",
              .given = {{card_file_record.u8(0x4A), {254, 254}}, {selected, 1}, {pad_buttons, 0x4000}},
              .calls = {copies(49)},
              .stores = {{selected, 0}, shows(49)}},
             {.name = "0x2000 does not stop a confirmation",
              .given = {{selected, 2}, {pad_buttons, 0x6000}},
              .calls = {leaves, {resident_80074590, 17, 0, 0}, copies(48)},
              .stores = {{overlay_sub_state, 2}, {slot, 1}, {card_file_record.u8(0x45), 2}, shows(48), begins_check}},
             {"0x1000 does", {{selected, 2}, {pad_buttons, 0x5000}}, {}, leaves, only({overlay_sub_state, 3})},
         });
}

TEST(CardLoadMode, OffersTwoChoices) {
    // Like resets(0) this goes to mode 109, but the stores come in another order and selected ends
    // at 2, taken from the byte at 0x45, instead of 0. The slot picked earlier is thus still
    // selected afterwards.
    const Values takes_choice_1 = {shows(48),
                                   {card_file_record.u8(0x4B), 252},
                                   {card_file_record.u8(0x4A), 252},
                                   {slot, 255},
                                   {return_mode, 100},
                                   {frame_counter, 0},
                                   {card_file_record.u8(0x47), 0},
                                   {mode, 109},
                                   {selected, 2}};
    // The slot status comes before the buttons, so a status of 254 resets although 0x4020 is down.
    // At cursor 0 the buttons 0xA0 give one call, because 0x80 has nowhere to go and 0x20 moves to
    // 1. Button 0x2000 means choice 1 even with the cursor at 0, but 0x4000 is tested first:
    // 0x6000 takes the cursor's choice, and at cursor 2 it takes none. Choice 0 starts the load by
    // storing sub_code 101 along with mode 106.
    play({"stage-a", 0x8013FEEC, {card_file_record}, {second_slot_confirmed(), {card_file_record.u8(0x45), 2}}},
         {
             {.name = "slot status nonzero",
              .given = {{card_file_record.u8(0x4B), 254}, {pad_buttons, 0x4020}},
              .calls = {copies(48)},
              .stores = {shows(48), resets(0)}},
             {"0x80 moves the cursor to 0",
              {{cursor, 1}, {pad_buttons, 0x80}},
              {},
              {{resident_80074590, 21, 0, 0}},
              only({cursor, 0})},
             {"0x80 and 0x20", {pad_buttons, 0xA0}, {}, {{resident_80074590, 21, 0, 0}}, only({cursor, 1})},
             {.name = "0x4000 takes the cursor's choice before 0x2000",
              .given = {pad_buttons, 0x6000},
              .calls = {{resident_80074590, 17, 0, 0}, copies(83)},
              .stores = {shows(83), {mode, 106}, {sub_code, 101}}},
             {.name = "choice 1 through 0x4000",
              .given = {{cursor, 1}, {pad_buttons, 0x4000}},
              .calls = {{resident_80074590, 20, 0, 0}, copies(48)},
              .stores = takes_choice_1},
             {.name = "choice 1 through 0x2000", .given = {pad_buttons, 0x2000}, .stores = takes_choice_1},
             {"cursor 2 takes no choice", {{cursor, 2}, {pad_buttons, 0x6000}}, {}, {}, only()},
         });
}

TEST(CardLoadMode, KeepsAMessageUpUntilAButtonOrANonzeroSlotStatus) {
    // The buttons 0x9FFF are all bits except 0x6000. A status is looked up at 0x4A + slot, which
    // for slot 255 would be 0x149; the 1 placed there shows that no status is consulted when there
    // is no slot.
    play({"stage-a", 0x80140608, {card_file_record}, {second_slot_confirmed(), {mode, {108, 3, 0, 101}}}},
         {
             {"other buttons", {pad_buttons, 0x9FFF}, {}, {}, only()},
             {"a button of 0x6000", {pad_buttons, 0x2000}, {}, {{resident_80074590, 17, 0, 0}}, only({mode, {101, 0}})},
             {"no slot",
              {{slot, 255}, {card_file_record.u8(0x149), 1}, {pad_buttons, 0x4000}},
              {},
              {resident_80074590},
              {mode, 101}},
             {.name = "slot status nonzero",
              .given = {card_file_record.u8(0x4B), 1},
              .calls = {copies(48)},
              .stores = {shows(48), resets(0)}},
         });
}

TEST(CardLoadMode, ActsOnTheOutcomeOfARequest) {
    constexpr Address event_worker_102 = 0x8013FCD4, event_worker_106 = 0x801401AC, event_worker_110 = 0x80140730;
    // Gives each row its own start address in place of the one passed to play, so that one table
    // covers several steps.
    const auto row = [](const char* name, Address start, Values given, Calls calls, Values stores) {
        return Row{.name = name, .given = given, .calls = calls, .stores = stores, .start = start};
    };
    // Mode 108 keeps the message up until a button is pressed and then goes to return_mode, here
    // 101, where a slot is chosen.
    const Values message_wait = {{return_mode, 101}, {mode, 108}};
    // After a check, event 1 depends on the byte at 0x4F: 255 means that the files are not listed
    // yet and starts a scan with mode 103 and sub_code 104, while 0 goes straight to
    // load_result_step. That step reads the byte as signed, so 255 is -1 and ends in text 81 just
    // as 0 does; 1 leads to the choices of mode 105. A finished load stores 20 in frame_counter,
    // which delays the report of mode 107 by that many passes. The recorded ids 50 and -1 in
    // "texts already right" already match, hence no copy.
    play({"stage-a", event_worker_102, {card_file_record}, second_slot_confirmed()},
         {
             row("no event for the event worker of mode 102", event_worker_102, {}, {}, {}),
             row("listed before", event_worker_102, {event, 1}, {{load_result_step, card_file_record}}, {}),
             row("not listed", event_worker_102, {{event, 1}, {card_file_record.u8(0x4F), 255}}, {copies(48)},
                 {shows(48), {mode, {103, 0}}, {sub_code, 104}}),
             row("event 2", event_worker_102, {event, 2}, {copies(53)}, {shows(53), resets(30)}),
             row("event 3", event_worker_102, {event, 3}, {}, resets(30)),
             row("event 4", event_worker_102, {event, 4}, {copies(50)}, {shows(50), message_wait}),
             row("texts already right", event_worker_102, {{event, 4}, {card_file_record.s16(0x18), {50, -1}}}, {},
                 message_wait),
             row("file state 1", load_result_step, {card_file_record.u8(0x4F), 1}, {copies(82)},
                 {shows(82), {cursor, 0}, {mode, 105}}),
             row("file state 0", load_result_step, {}, {copies(81)}, {shows(81), message_wait}),
             row("file state 255 counts as not positive", load_result_step, {card_file_record.u8(0x4F), 255},
                 {copies(81)}, {shows(81), message_wait}),
             row("no event for the event worker of mode 106", event_worker_106, {}, {}, {}),
             row("loaded", event_worker_106, {event, 1}, {{resident_80074590, 144, 0, 0}, copies(85)},
                 {shows(85), {frame_counter, 20}, {sub_state, 0}, {mode, 107}}),
             row("load failed", event_worker_106, {event, 2}, {copies(84)}, {shows(84), resets(30)}),
             row("no event for the event worker of mode 110", event_worker_110, {}, {}, {}),
             row("event 1 begins a check", event_worker_110, {event, 1}, {copies(48)}, {shows(48), begins_check}),
             row("event 2 resets", event_worker_110, {event, 2}, {}, resets(0)),
         });
    // The second argument becomes the countdown unchanged. The card check calls this same routine
    // with 30.
    play({"stage-a", 0x80140C00, {card_file_record, 7}, second_slot_confirmed()},
         {{.name = "reset", .stores = resets(7)}});
}

TEST(CardLoadMode, ReadsATextsBufferBeforeTheTextThatItCopies) {
    // The order itself is under test: the buffer pointer is loaded from the record, then the text
    // pointer from the table, and then the copy is called. Each etc leaves room for other accesses
    // before and after.
    const auto copy = [](Place buffer, int id) {
        return Accesses{etc, load(buffer), load(mem.u32(0x800A2854 + 4 * id)), resident_8009A5B0, etc};
    };
    const auto row = [](const char* name, Address start, Values given, Accesses accesses) {
        return Row{.name = name, .given = given, .start = start, .accesses = accesses};
    };
    play(
        {"stage-a", 0x8013FA00, {card_file_record}, second_slot_confirmed()},
        {
            row("the title", 0x8013FA00, {}, copy(card_file_record.u32(0x10), 54)),
            row("a message", 0x8013FA00, {card_file_record.u8(0x4A), {254, 254}}, copy(card_file_record.u32(0x0C), 49)),
            row("message 86", compose_report, {}, copy(card_file_record.u32(0x0C), 86)),
        });
}

// Composes a report from the given numbers and returns the string left in the message buffer. The
// numbers are the word at 0x38 and the halves at 0x30 and 0x32 of slot_1_info. The '_' goes where
// the code reads its padding character, so that padding can be told from spaces.
std::string report_on(u32 first_number, int second_number, int third_number) {
    Machine machine("stage-a");
    machine.given({second_slot_confirmed(),
                   {slot_1_info.u32(0x38), first_number},
                   {slot_1_info.u16(0x30), {second_number, third_number}},
                   {mem.u8(0x8010A4CC), '_'}});
    // The 'x' makes it visible that the title gets emptied. The stub supplies short templates for
    // texts 86 and 87 in place of the real copy.
    machine.set(title.u8(0), 'x').answer(resident_8009A5B0, [](Machine& m) {
        const std::string source = m[a1] == text(86) ? "Sc?" : "................./???";
        // The index runs up to and including size(), so the terminating zero is copied too.
        for (size_t i = 0; i <= source.size(); ++i) m.set(mem.u8(Address(m[a0] + i)), source.c_str()[i]);
    });
    machine.call(compose_report, card_file_record);
    EXPECT_THAT(machine, Called({copies(86), {resident_8009A5B0, any, text(87)}}));
    EXPECT_THAT(machine, Holds(shows(86)));
    // The length so far is also the offset of the next byte, so reading goes on up to the zero
    // byte.
    std::string written;
    while (const char letter = char(machine[message.u8(written.size())])) written += letter;
    return written;
}

// The second number starts at the template's '/' and is padded to three places; the third starts
// four places further on. With 5 and 100 that gives __5?100, where the '?' is left from the
// template. The five digits of 65535 reach into the third number, which is written later and
// replaces the last one: 6553_42. The first number is unsigned and not padded, so 0x80000000 gives
// 2147483648.
TEST(CardLoadMode, ReportsItsThreeNumbers) {
    EXPECT_EQ(report_on(1234567, 5, 100), "Sc 1234567\n.................__5?100");
    EXPECT_EQ(report_on(0, 65535, 42), "Sc 0\n.................6553_42");
    EXPECT_EQ(report_on(0x80000000, 0, 0), "Sc 2147483648\n.................__0?__0");
}

TEST(CardLoadMode, LoadsAFileFromSetUpToReport) {
    constexpr Address set_data_block_flags = 0x80121110, count_data_bytes = 0x801211BC, resident_80080940 = 0x80080940;
    Machine machine("stage-a");
    machine.given({second_slot_confirmed(), tables, {pad_buttons, 0x4000}, {card_file_record.u8(0x4E), 255}});
    // Calls not named here run the real code. Button 0x4000 stays down throughout and confirms
    // each choice as it comes up.
    machine.answer({{all_others, runs},
                    {draw_screen, 0},
                    {set_data_block_flags, 0},
                    {count_data_bytes, 0},
                    {resident_80080940, 1}});
    // Handles 1 and 5 are the first of their groups, so a wait on either group ends at its first
    // test.
    machine.answer(resident_80080840, [](Machine& m) { return m[a0] == 1 || m[a0] == 5; });
    machine.call(set_up_mode);
    std::vector<s64> modes = {100};
    u32 flag_calls = 0;
    // The limit of 200 passes ends the run when a mode never moves on; normally it ends once the
    // mode has changed overlay_sub_state from 1.
    for (int pass = 0; pass < 200 && machine[overlay_sub_state] == 1; ++pass) {
        machine.call(mode_dispatcher);
        flag_calls += machine.count(set_data_block_flags);
        if (machine[mode] != modes.back()) modes.push_back(machine[mode]);
    }
    // Mode 102 leads to 103 because nothing is listed yet, and 103 leads to 105 rather than 108
    // because the scan finds a file.
    EXPECT_EQ(modes, (std::vector<s64>{100, 101, 102, 103, 105, 106, 107}));
    EXPECT_EQ(flag_calls, 1u);
    EXPECT_EQ(machine[overlay_sub_state], 3);
}

}  // namespace
}  // namespace test::card_load_mode
