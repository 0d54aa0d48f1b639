/*
 * Plays three contest members through their turns and checks how a shared signal byte puts them in
 * order. The second member starts at once and ends its part by writing 1, which starts the first;
 * the first writes 3, which starts the third; the third writes 90, on which the other two finish.
 * Each member is a small state machine over the bytes at +5, +6 and +7 of its record. A row sets
 * up memory, makes one call, then compares the calls made and the memory left.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.u8(5), step = self.u8(6), part_counter = self.u8(7), status = self.u8(0x70),
                picked = self.u8(0x7A), signal_byte = mem.u8(0x800BF9EB);
constexpr Address resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C;
constexpr Address pick_table_entry = 0x801165F8, pick_from_choice_row = 0x8011711C,
                  pick_slot_value_by_counts = 0x801166F4;

TEST(ContestTurns, ReadsTheChoiceRow) {
    // The row comes from the low bits of 0x800BF9BC: 0x25 reads 0x8013CF56 and 0x30 reads
    // 0x8013CF38, 30 bytes lower, which is five rows of three halves. The half is sign-extended,
    // so 0xFFFF comes back as -1.
    play({"stage-z-01", 0x8011711C, {self, 2}, {{mem.u8(0x800BF9BC), 0x25}}},
         {
             {"a negative value", {mem.u16(0x8013CF56), 0xFFFF}, {}, {}, {{a1, 0x8013CF56}}, -1},
             {"row 0", {{mem.u8(0x800BF9BC), 0x30}, {mem.s16(0x8013CF38), 77}}, {}, {}, only(), 77},
         });
}

struct Member {
    Address entry;
    // The column goes to the picker as its second argument. The first sequence starts on the
    // signal, the second right after the pick.
    u32 column, first, second;
    int waits_for;  // -1: it starts at once
};
constexpr Member first{0x80117EE0, 0, 0x8013D454, 0x8013D494, 1}, second{0x80118A9C, 1, 0x8013D634, 0x8013D674, -1},
    third{0x8011917C, 2, 0x8013D78C, 0x8013D7CC, 3};

TEST(ContestTurns, StartOnTheSignalAndPickBetweenSequences) {
    for (const Member& m : {first, second, third}) {
        SCOPED_TRACE(m.entry);
        // A status of 255 stands for a sequence that has ended and 2 for one just started. The 9
        // in picked makes a store there visible.
        const Values ended{{step, 1}, {part_counter, 0}, {status, 255}, {picked, 9}};
        Rows rows{
            {"no signal",
             {signal_byte, 0},
             {},
             m.waits_for < 0 ? Calls{etc} : Calls{{resident_8004190C, self}},
             m.waits_for < 0 ? Values{} : only()},
            {"its signal",
             {{signal_byte, m.waits_for < 0 ? 7 : m.waits_for}, {part_counter, 4}},
             {},
             {{resident_80040D68, self, m.first}, {resident_8004190C, self}},
             only({{status, 2}, {part_counter, 0}, {step, 1}})},
            {"playing", {{step, 1}, {status, 2}}, {}, {{resident_80041098, self}, {resident_8004190C, self}}, only()},
        };
        play({"stage-z-01", m.entry, {self, 0}}, rows);
        struct Pick {
            u32 selector;
            Address picker;
        };
        // The picker answers 0x1234 and the byte at +0x7A keeps 0x34. The second sequence starts
        // in the same call, before resident_80041098 runs.
        for (const Pick p :
             {Pick{0, pick_table_entry}, Pick{1, pick_from_choice_row}, Pick{2, pick_slot_value_by_counts}}) {
            play({"stage-z-01", m.entry, {self, p.selector}},
                 {{"picks",
                   ended,
                   {p.picker, 0x1234},
                   {{p.picker, self, m.column},
                    {resident_80040D68, self, m.second},
                    {resident_80041098, self},
                    {resident_8004190C, self}},
                   only({{picked, 0x34}, {status, 2}, {part_counter, 1}})}});
        }
        // A selector above 2, even one that would be -1 if signed, calls no picker and leaves
        // +0x7A alone, yet the second sequence still starts.
        for (const u32 selector : {3u, 0xFFFFFFFFu}) {
            play({"stage-z-01", m.entry, {self, selector}},
                 {{"no picker",
                   ended,
                   {},
                   {{resident_80040D68, self, m.second}, {resident_80041098, self}, {resident_8004190C, self}},
                   only({{status, 2}, {part_counter, 1}})}});
        }
    }
}

TEST(ContestTurns, HandTheTurnOn) {
    // In a sum of Values the later entry wins, so adding part_counter 2 to this state replaces the
    // 1.
    const Values second_ended{{step, 1}, {part_counter, 1}, {status, 255}, {phase, 4}, {signal_byte, 0}};
    // The phase ends one above the 4 given in the rows, so the two have to change together.
    const Values done{{step, 0}, {part_counter, 0}, {phase, 5}};
    for (const Member& m : {first, second}) {
        SCOPED_TRACE(m.entry);
        play({"stage-z-01", m.entry, {self, 1}},
             {
                 {"signals",
                  second_ended,
                  {},
                  {{resident_80041098, self}, {resident_8004190C, self}},
                  only({{signal_byte, m.entry == first.entry ? 3 : 1}, {step, 2}})},
                 {"past the parts",
                  second_ended + Values{part_counter, 2},
                  {},
                  {{resident_80041098, self}, {resident_8004190C, self}},
                  only()},
                 {"waits for the signal 90", {{step, 2}, {signal_byte, 89}}, {}, {{resident_8004190C, self}}, only()},
                 {"finishes at the signal 90",
                  {{step, 2}, {phase, 4}, {part_counter, 3}, {signal_byte, 90}},
                  {},
                  {{resident_8004190C, self}},
                  only(done)},
                 {"past the steps", {step, 3}, {}, {{resident_8004190C, self}}, only()},
             });
    }
    // The third member plays one sequence more, so it finishes from part 2 while still in step 1.
    // Step 2 does nothing for it, even at signal 90.
    play({"stage-z-01", third.entry, {self, 1}},
         {
             {"a third sequence",
              second_ended,
              {},
              {{resident_80040D68, self, 0x800A3E38}, {resident_80041098, self}, {resident_8004190C, self}},
              only({{status, 2}, {part_counter, 2}})},
             {"writes the signal 90 and finishes",
              second_ended + Values{part_counter, 2},
              {},
              {{resident_80041098, self}, {resident_8004190C, self}},
              only(done + Values{signal_byte, 90})},
             {"past the parts",
              second_ended + Values{part_counter, 3},
              {},
              {{resident_80041098, self}, {resident_8004190C, self}},
              only()},
             {"no closing step", {{step, 2}, {signal_byte, 90}}, {}, {{resident_8004190C, self}}, only()},
         });
}

}  // namespace
}  // namespace test
