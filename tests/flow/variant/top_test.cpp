/*
 * Runs single passes of the top-level loop, which dispatches on top_mode through a table of eight
 * addresses. Mode 0 leads into the sequence (1), then come the first menu (2) and second menu (3),
 * two operations (4 and 6), the hand-over (5) and the timed run (7). Menu results and the status
 * byte decide the next mode. A case hands over to the next one through top_mode, selection and,
 * for some, step in the mode record.
 */
#include "tests/flow/variant/variant_record.h"

namespace test {
namespace {

constexpr Address pass_start = 0x80106388, resident_80051F80 = 0x80051F80, resident_80075A80 = 0x80075A80,
                  resident_8001CF2C = 0x8001CF2C;
constexpr Address sequence_routine = 0x80106F80, first_menu = 0x8010696C, second_menu = 0x80106AC4;
// The pass counter here is the halfword at 0x1F800198, a different cell from the one the timed
// run's sequences count in.
constexpr Place status = modes.u8(0x6B), half_50 = modes.u16(0x50), first_top_mode = mem.u8(0x1F800134),
                skip_request = mem.u8(0x1F80019D), passes = mem.u16(0x1F800198);

// Builds a scene for one pass in the given mode. The case table has to be written as data because
// the dispatch reads it from memory, and resident_80051F80, the last call of a pass, is answered
// with stops so that the run ends there. Step starts at 1, which makes a store of 0 visible.
Scene one_pass(int mode, Address start = pass_start) {
    return {"flow-variant",
            start,
            {},
            {mode_record(),
             {mem.u32(0x8010622C),
              {0x801063C0, 0x8010641C, 0x80106464, 0x801064E8, 0x80106580, 0x801065DC, 0x801065EC, 0x80106668}},
             {top_mode, mode},
             {step, 1}},
            {resident_80051F80, stops}};
}

TEST(VariantTop, FirstPassRunsTheStartCaseIntoTheSequence) {
    // The same list serves twice: filled with 9 beforehand and expected to be 0 afterwards, so a
    // cell that the start code fails to clear shows up.
    const auto all = [](int value) {
        return Values{{mem.u8(0x800BE0E4), value}, {pad, value},          {mem.u16(0x800ECF54), {value, value}},
                      {mem.u8(0x1F80019A), value}, {skip_request, value}, {modes.u8(0x6E), value},
                      {selection, value},          {step, value}};
    };
    // This start address lies before pass_start, so the set-up runs first. The mode of 5 given
    // here is overwritten, and the sequence routine is already called in the same pass, leaving
    // mode 1.
    play(one_pass(5, 0x801062E4), {{.name = "start",
                                    .given = all(9),
                                    .calls = {{0x800810F0, halves({0, 0, 320, 512}), 0, 0, 0},
                                              {0x8005082C, 0, 0, 0},
                                              {0x80045080, 0x80108F9C, 2, modes},
                                              {0x80044BD4, 0x80044F58, 2, 0, 0},
                                              0x8007982C,
                                              0x80075240,
                                              {0x8001CF00, 1},
                                              {sequence_routine, 0},
                                              {resident_80051F80, 1}},
                                    .holds = only({all(0), {top_mode, 1}, {passes, 1}})}});
}

TEST(VariantTop, SequenceEndsOrIsAskedToSkip) {
    // A button only raises skip_request and leaves the mode alone. If the sequence reports its end
    // in the same pass, the button is ignored and the first menu follows.
    play(one_pass(1), {{.name = "a button", .given = {pad, 0x100}, .stores = {{skip_request, 1}, {passes, 1}}},
                       {.name = "the end",
                        .given = {pad, 0x100},
                        .answers = {sequence_routine, 1},
                        .calls = {sequence_routine, resident_80051F80},
                        .stores = {{step, 0}, {top_mode, 2}, {passes, 1}}}});
}

TEST(VariantTop, MenusLeadOn) {
    // Running out of time in either menu leads to mode 7, with step cleared so that the timed run
    // begins with its set-up.
    const Values counted{passes, 1}, timed_run{{top_mode, 7}, {step, 0}, {modes.u16(0x4C), 0}, counted};
    // Menu result 2 means that the current selection was chosen. Item 0 opens the second menu with
    // selection 2, its left item; item 1 clears status before mode 4 starts, since that mode acts
    // on the status byte.
    play(
        one_pass(2),
        {{.name = "undecided", .calls = {first_menu, resident_80075A80, resident_80051F80}, .stores = counted},
         {.name = "timed out", .answers = {first_menu, 1}, .stores = timed_run},
         {.name = "item 0", .answers = {first_menu, 2}, .stores = {{top_mode, 3}, {selection, 2}, {step, 0}, counted}},
         {.name = "item 1, the first operation",
          .given = {selection, 1},
          .answers = {first_menu, 2},
          .calls = {first_menu, {resident_8001CF2C, modes}, resident_80075A80, resident_80051F80},
          .stores = {
              {selection, 0}, {top_mode, 4}, {half_50, 0}, {status, 0}, {mem.u8(0x800BF84A), 0}, {step, 0}, counted}}});
    // Going back selects item 0 of the first menu. Item 2 stores 0 in first_top_mode before the
    // hand-over, where the first operation stores 1.
    play(one_pass(3),
         {{.name = "timed out", .answers = {second_menu, 1}, .stores = timed_run},
          {.name = "back", .answers = {second_menu, 3}, .stores = {{top_mode, 2}, {selection, 0}, counted}},
          {.name = "item 2, the hand-over",
           .given = {selection, 2},
           .answers = {second_menu, 2},
           .stores = {{top_mode, 5}, {selection, 0}, {first_top_mode, 0}, counted}},
          {.name = "item 3, the second operation",
           .given = {selection, 3},
           .answers = {second_menu, 2},
           .calls = {second_menu, {0x800750D8, 12, 1}, resident_80075A80, resident_80051F80},
           .stores = {{selection, 0}, {top_mode, 6}, {status, 0}, {half_50, 0}, {mem.u8(0x800BF808), 0}, counted}}});
}

TEST(VariantTop, OperationsRunUntilTheyReport) {
    constexpr Address resident_8007BF20 = 0x8007BF20, resident_8007B45C = 0x8007B45C;
    // Status 1 returns to the first menu with item 1 selected, status 2 with item 0. Status 7 goes
    // on to the hand-over, and status 3 keeps the operation running.
    play(one_pass(4),
         {{.name = "status 3",
           .given = {status, 3},
           .calls = {{resident_8007BF20, 0, 0}, resident_80075A80, resident_80051F80},
           .holds = {top_mode, 4}},
          {.name = "status 1", .given = {status, 1}, .holds = {{top_mode, 2}, {selection, 1}}},
          {.name = "status 2", .given = {{status, 2}, {selection, 1}}, .holds = {{top_mode, 2}, {selection, 0}}},
          {.name = "status 7",
           .given = {status, 7},
           .calls = {resident_8007BF20, {resident_8001CF2C, modes}, resident_80075A80, resident_80051F80},
           .holds = {{top_mode, 5}, {first_top_mode, 1}}}});
    // The second operation returns to the second menu, on item 3 or item 2. Status 7 does not end
    // it, unlike the first operation. While half_50 is 3 it draws the menu itself, items before
    // picture, which is the reverse of the menus' own order.
    play(one_pass(6),
         {{.name = "+0x50 at 3 draws the menu picture",
           .given = {{half_50, 3}, {status, 7}},
           .calls = {resident_8007B45C, {0x80106824, 1, 1}, {0x80106690, 1}, resident_80075A80, resident_80051F80},
           .holds = {top_mode, 6}},
          {.name = "status 1",
           .given = {status, 1},
           .calls = {resident_8007B45C, resident_8001CF2C, resident_80075A80, resident_80051F80},
           .holds = {{top_mode, 3}, {selection, 3}}},
          {.name = "status 2", .given = {status, 2}, .holds = {{top_mode, 3}, {selection, 2}}}});
}

TEST(VariantTop, OtherCasesEndTheirPassDirectly) {
    // None of these cases calls resident_80075A80. Mode 8 is past the eight table entries, so it
    // goes straight to the end of the pass. The last row replaces entry 5 (0x8010622C + 4 * 5 =
    // 0x80106240) to show that the jump follows whatever address the table holds.
    play(one_pass(5), {{.name = "hand-over", .calls = {{0x80052078, 2}, {resident_80051F80, 1}}},
                       {.name = "timed run", .given = {top_mode, 7}, .calls = {0x80106C24, resident_80051F80}},
                       {.name = "none", .given = {top_mode, 8}, .calls = {resident_80051F80}, .holds = {passes, 1}},
                       {.name = "foreign case", .given = {mem.u32(0x80106240), nowhere}, .exit = nowhere}});
}

}  // namespace
}  // namespace test
