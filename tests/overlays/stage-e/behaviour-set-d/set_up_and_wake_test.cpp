/*
 * Plays the set-up and wake routines one call at a time and pins what each call leaves behind. A
 * set-up call either writes nothing or fills the object and then raises its lifecycle byte. Wake
 * is a sequence in which sub_state picks the step and is advanced once that step is done, until
 * the last one hands over to state 1. Values given to play serve the whole test, and a row adds
 * only what differs.
 */
#include "tests/overlays/stage-e/behaviour-set-d/set_d.h"

namespace test::set_d {
namespace {

constexpr Address resident_80048894 = 0x80048894, resident_8004766C = 0x8004766C;
constexpr Place height_window = self.u16(0x6E), second_sub_state = self.u8(7);

// An answer of 1 ends set-up with nothing written, the lifecycle byte included, so the next call
// meets the same conditions. The fourth argument is the word read from 0x800ECFA4.
TEST(SetDSetUp, IsTriedAgainWhileResident800519E0Refuses) {
    play({"stage-e-01", set_up_object, {self}, {{mem.u32(0x800ECFA4), 0xAB0}}},
         {{"resident_800519E0 answers 1",
           {},
           {resident_800519E0, 1},
           {{resident_800519E0, self, 5, 0xAB0, 0x80135914}},
           only()}});
}

TEST(SetDSetUp, StartsByTheVariantsCompletion) {
    // Three scratchpad halves feed the object: 0x123 and 0x45 reach +0x56 and +0x58 unchanged,
    // while 20 ends up at +0x32 as 0xFFCE, which is -50, or 20 less 70.
    const Values scratch{{mem.u16(0x1F8001A4), 20}, {mem.u16(0x1F8001A0), 0x123}, {mem.u16(0x1F8001A2), 0x45}};
    const Values written{{self.u8(0), 1},         {self.u16(0x80), {80, 160, 80, 150}},
                         {self.u16(0x62), 60},    {self.u16(0x68), 255},
                         {self.u16(0x6C), 255},   {self.u16(0x32), 0xFFCE},
                         {self.u16(0x56), 0x123}, {self.u16(0x58), 0x45},
                         {lifecycle_byte, 1},     {self.u32(0x3C), 0xDA7}};
    // Every field starts nonzero, so the zeros expected below must come from stores and not from
    // memory that was zero already.
    const Values dirty{{self.u16(0x54), 1}, {self.u16(0x60), 2}, {self.u16(0x64), 3}, {mode, 4},
                       {self.u8(0x2B), 5},  {self.u8(0xBF), 6},  {self.u16(0x66), 7}, {holding, 8},
                       {self.u16(0x74), 9}, {link, 0x8012}};
    const Values cleared{
        {self.u16(0x54), 0}, {self.u16(0x60), 0}, {self.u16(0x64), 0}, {mode, 0},           {self.u8(0x2B), 0},
        {self.u8(0xBF), 0},  {self.u16(0x66), 0}, {holding, 0},        {self.u16(0x74), 0}, {link, 0}};
    // The completion rows fit a shift by twice the variant: variant 2 meets bit 4, so 0x10 counts;
    // variant 4 would need bit 8, which a byte lacks, so 0x80 does not; variant 16 gives 32, which
    // wraps to bit 0. A completed variant has 0x80 added (2 becomes 0x82), passes 10 instead of 0,
    // spawns the partner and leaves the height window unwritten.
    play({"stage-e-01", set_up_object, {self}, {scratch, dirty, {mem.u32(0x800ECFA0), 0xDA7}}},
         {
             {"variant 0",
              {},
              {},
              {resident_800519E0, {resident_80077C40, self, entry_table, 0}, resident_8004766C, resident_80048894},
              only({written, cleared, {height_window, 500}})},
             {"variant 3",
              {variant, 3},
              {},
              {resident_800519E0, {resident_80077C40, self, entry_table, 0}, resident_8004766C, resident_80048894},
              only({written, cleared, {height_window, 30000}})},
             {"completed",
              {{variant, 2}, {completion_counters, 0x10}},
              {},
              {resident_800519E0,
               {resident_80077C40, self, entry_table, 10},
               {spawn_partner, self},
               resident_8004766C,
               resident_80048894},
              only({written, cleared, {variant, 0x82}})},
             {"variant 4",
              {{variant, 4}, {completion_counters, 0x80}},
              {},
              {resident_800519E0, {resident_80077C40, self, entry_table, 0}, resident_8004766C, resident_80048894},
              only({written, cleared, {variant, 4}, {height_window, 30000}})},
             {"shift modulo 32",
              {{variant, 16}, {completion_counters, 0x01}},
              {},
              {resident_800519E0,
               {resident_80077C40, self, entry_table, 10},
               spawn_partner,
               resident_8004766C,
               resident_80048894},
              only({written, cleared, {variant, 0x90}})},
         });
}

// The lifecycle byte has to be the last store: raised earlier, it would mark the object as set up
// while fields were still unwritten. +0x56 and +0x58 become 0 because no scratchpad values are
// given for them.
TEST(SetDSetUp, WritesItsDefaultsInTheirOrder) {
    play({"stage-e-01", set_up_object, {self}, {{mem.u32(0x800ECFA0), 0xDA7}, {mem.u16(0x1F8001A4), 20}}},
         {{.name = "variant 0",
           .stores = {{link, 0},
                      {self.u32(0x3C), 0xDA7},
                      {height_window, 500},
                      {self.u8(0), 1},
                      {self.u16(0x80), {80, 160, 80, 150}},
                      {self.u16(0x62), 60},
                      {self.u16(0x68), 255},
                      {self.u16(0x6C), 255},
                      {self.u16(0x54), 0},
                      {self.u16(0x60), 0},
                      {self.u16(0x64), 0},
                      {mode, 0},
                      {self.u8(0x2B), 0},
                      {self.u8(0xBF), 0},
                      {self.u16(0x66), 0},
                      {holding, 0},
                      {self.u16(0x74), 0},
                      {self.u16(0x32), 0xFFCE},
                      {self.u16(0x56), 0},
                      {self.u16(0x58), 0},
                      {lifecycle_byte, 1}}}});
}

// Only the low 16 bits of the proximity answer count, so 0x10000 is out of range. The later steps
// act on a status word of exactly 1; 0 and 2 change nothing. The counter is lowered before it is
// tested: 1 reaches 0 and starts entry 2, while 0 wraps to 0xFFFF and keeps waiting. The last
// entry passes 8 where the others pass 4.
TEST(SetDWake, StartsItsEntriesOnCallsWithTheStatusWord1) {
    play({"stage-e-01", wake_up, {self}},
         {
             {"out of range", {}, {proximity_test, 0x10000}, {proximity_test}, only()},
             {.name = "in range",
              .given = {second_sub_state, 9},
              .answers = {proximity_test, 1},
              .calls = {proximity_test, {start_entry, self, 1, 4, 3}},
              .holds = only({{counter, 1}, {second_sub_state, 0}, {sub_state, 1}}),
              .accesses = {etc, start_entry, load(sub_state), store(counter, 1), store(second_sub_state, 0),
                           store(sub_state, 1), etc}},
             {"counting down, status word 0", {{sub_state, 1}, {counter, 1}}, {}, {}, only()},
             {"counting down, counter wraps", {{sub_state, 1}, {status, 1}}, {}, {}, only({counter, 0xFFFF})},
             {"counted down",
              {{sub_state, 1}, {status, 1}, {counter, 1}},
              {},
              {{start_entry, self, 2, 4, 3}},
              only({{counter, 0}, {sub_state, 2}})},
             {"entry 3", {{sub_state, 2}, {status, 1}}, {}, {{start_entry, self, 3, 4, 3}}, only({sub_state, 3})},
             {"entry 4",
              {{sub_state, 3}, {status, 1}},
              {},
              {{start_entry, self, 4, 8, 3}, {set_front_offset, self, 2}},
              only({{state, 1}, {sub_state, 0}})},
             {"entry 4, status word 2", {{sub_state, 3}, {status, 2}}, {}, {}, only()},
             {"no such step", {sub_state, 7}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::set_d
