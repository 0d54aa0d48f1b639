/*
 * Checks three routines that work with the start flag at 0x800BF816. The one at 0x8010CB60 starts
 * the main actor by its entry mode and sets the flag, the one at 0x8010DAB0 clears it again, and
 * the one at 0x8010AC20 resets an actor and, with the flag set in entry mode 2, goes on to a
 * hand-over. Scratch byte 0x1F80019C holds 3 only for part of a hand-over, so its value is checked
 * at the calls as well as at the end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_record{0x800E7E80}, self = record(0), mode = record(1);
constexpr Address resident_object_change_state = 0x80054D14, resident_80054198 = 0x80054198,
                  resident_80044BD4 = 0x80044BD4, resident_80074F24 = 0x80074F24;
// 0x800E806C is +0x1EC of the main record, addressed here directly.
constexpr Place start_flag = mem.u8(0x800BF816), entry = mem.u8(0x800BF817), progress_800BF8BC = mem.u8(0x800BF8BC),
                area_number = mem.u8(0x800BF870), scratch_1F80019C = mem.u8(0x1F80019C),
                support_object_ptr = mem.u32(0x1F800184), scratch_1F800210 = mem.u16(0x1F800210),
                progress_800BF81F = mem.u8(0x800BF81F), progress_800BF818 = mem.u8(0x800BF818),
                byte_1EC = mem.u8(0x800E806C), mode_byte = main_record.u8(0x16B), heading_140 = main_record.u16(0x140);

const Values before{{area_number, 4}, {support_object_ptr, 1}, {heading_140, 0x900}, {mem.u32(0x1F800138), mode}};
const Values started{{main_record.u8(5), {36, 0}}, {support_object_ptr, 0}};

Calls handed_over(int a1_value) {
    // The scratch byte must hold 3 while resident_80044BD4 runs and be back at 0 before the next
    // call. The final 4 is the area number set in the shared values; the reset test uses area 7
    // and expects 7.
    return {{resident_80044BD4, 0x8010DA70, a1_value, 0, 3, with({scratch_1F80019C, 3})},
            {resident_80054198, main_record, with({scratch_1F80019C, 0})},
            {resident_80074F24, 4}};
}

TEST(Start, SetsTheFlagByteByTheEntryMode) {
    const Values in{started, {start_flag, 1}, {byte_1EC, 0x80}};
    // An entry of 3 is handled like 0, with no hand-over. In mode 2, 0x800BF8BC at 0xFF turns the
    // heading by 0x800, so 0x900 becomes 0x100 in both the record and 0x1F800210; at 0xFE it is
    // copied as it is. That row starts +0x147 and 0x800BF81F off zero so that their clearing
    // shows.
    play({"stage-d-09", 0x8010CB60, {}, before},
         {
             {"entry mode 0",
              {},
              {},
              {{resident_80054198, main_record}, {resident_80074F24, 4}},
              only({in, {mode_byte, 8}, {scratch_1F800210, 0x900}})},
             {"beyond",
              {entry, 3},
              {},
              {{resident_80054198, main_record}, {resident_80074F24, 4}},
              only({in, {mode_byte, 8}, {scratch_1F800210, 0x900}})},
             {"mode 1",
              {entry, 1},
              {},
              handed_over(26),
              only({in, {mode_byte, 8}, {scratch_1F800210, 0x900}, {scratch_1F80019C, 0}})},
             {"mode 2",
              {{entry, 2}, {progress_800BF8BC, 0xFE}},
              {},
              handed_over(28),
              only({in,
                    {mode_byte, 8},
                    {scratch_1F800210, 0x900},
                    {scratch_1F80019C, 0},
                    {main_record.u8(0x2A), 38},
                    {main_record.u16(0x18E), 0}})},
             {.name = "mode 2 with 0x800BF8BC at 0xFF",
              .given = {{entry, 2}, {progress_800BF8BC, 0xFF}, {main_record.u8(0x147), 1}, {progress_800BF81F, 0x10}},
              .calls = handed_over(28),
              .holds = only({in,
                             {heading_140, 0x100},
                             {scratch_1F800210, 0x100},
                             {scratch_1F80019C, 0},
                             {main_record.u8(0x2A), 38},
                             {main_record.u16(0x18E), 0},
                             {main_record.u8(0x147), 0},
                             {progress_800BF81F, 0}}),
              // the turned heading is read once and stored twice
              .accesses = {etc, store(progress_800BF81F, 0), test::load(heading_140), store(heading_140, 0x100),
                           store(scratch_1F800210, 0x100), store(scratch_1F80019C, 3), etc}},
         });
}

TEST(Start, ClearsTheFlagByteByTheEntryMode) {
    const Values given{before, {start_flag, 1}, {byte_1EC, 0x80}, {mode_byte, 8}};
    // The three flag values that the start sets to 1, 0x80 and 8 come back to 0, while state 36
    // and the zeroed support pointer are the same as after a start.
    const Values out{started, {start_flag, 0}, {byte_1EC, 0}, {mode_byte, 0}};
    // Mode 2 adds a group of writes, and two of the values go to both the record and scratch
    // memory: 0x4F00 to +0x192 and 0x1F8000DE, 0x1AEE to +0x19A and 0x1F8000E6. A change to one
    // copy needs the same change to the other.
    play({"stage-d-09", 0x8010DAB0, {}, given},
         {
             {"mode 1", {entry, 1}, {}, {{resident_80054198, main_record}}, only(out)},
             {"mode 2",
              {{entry, 2}, {main_record.u8(0x147), 1}, {progress_800BF81F, 0x10}},
              {},
              {{resident_80054198, main_record}},
              only({out,
                    {main_record.u8(0x2A), 31},
                    {main_record.u16(0x192), 0x4F00},
                    {main_record.u16(0x19A), 0x1AEE},
                    {mem.u16(0x1F8000E6), 0x1AEE},
                    {mem.u16(0x1F8000D2), 0x5716},
                    {mem.u16(0x1F8000DE), 0x4F00},
                    {mem.u16(0x1F8000DA), 0x1BE1},
                    {main_record.u8(0x147), 0},
                    {progress_800BF81F, 0}})},
         });
}

TEST(Start, ResetsAnActorAndTakesTheEntryMode2Exit) {
    // Shared by every row but the short path; the change to state 2 comes after four other calls
    // and before the last.
    const Calls reset{0x8006F0E4,
                      {0x80055D5C, self},
                      {resident_80054198, self},
                      {0x80055284, self},
                      {resident_object_change_state, self, 2, 0},
                      {0x8003315C, self}};
    const Values cleared{{self.u8(1), 1}, {self.u16(0x142), 0}, {self.u16(0x58), 0}};
    const Values given{
        {self.u16(0x142), 5}, {self.u16(0x58), 6},         {start_flag, 1},        {entry, 2}, {self.u8(0x147), 0x11},
        {area_number, 7},     {mem.u32(0x1F800138), mode}, {support_object_ptr, 1}};
    // 0x800BF89C at 2 takes the short path: state 167 instead of 2, with +0x142 and +0x58 left at
    // 5 and 6. The exit needs both the start flag and entry mode 2, runs after the whole reset,
    // and leaves 0x800BF81F at 0x10, the value that the other two routines are seen to clear in
    // mode 2.
    play({"stage-d-09", 0x8010AC20, {self}, given},
         {
             {"short path",
              {mem.u8(0x800BF89C), 2},
              {},
              {0x8006F0E4, {resident_object_change_state, self, 167, 0}},
              only({{self.u8(1), 0}, {self.u8(4), 5}})},
             {"with the flag byte clear", {start_flag, 0}, {}, reset, only(cleared)},
             {"entry mode 1", {entry, 1}, {}, reset, only(cleared)},
             {"the entry-mode-2 exit",
              {},
              {},
              {reset,
               {0x8001CF2C, mode, with({scratch_1F80019C, 3})},
               {resident_80044BD4, 0x8010C740, 28, 0, 3, with({scratch_1F80019C, 3})},
               {resident_80074F24, 7, with({scratch_1F80019C, 0})}},
              only({cleared,
                    {progress_800BF81F, 0x10},
                    {self.u8(5), {36, 0}},
                    {byte_1EC, 0x80},
                    {support_object_ptr, 0},
                    {scratch_1F80019C, 0},
                    {mode.u16(0x4C), {3, 1}},
                    {progress_800BF818, 2}})},
         });
}

}  // namespace
}  // namespace test
