// The phased flag object: its set-up, and its phases by byte 0x800BF87D and the main actor's count_16E.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main{0x800E7E80};
// resident_8007778C ends each call made in main state 1, whatever the phase. resident_80049E54
// gates the counting in phase 2.
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_80049E54 = 0x80049E54,
                  resident_8007778C = 0x8007778C;
constexpr Address resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), phase = self.u8(5), wait = self.u16(0x40), count = self.u16(0x42);
// count_16E is a halfword of the main actor's record, at 0x800E7E80 + 0x16E. Its distance from
// byte_87D sets the first wait and can end the counting early.
constexpr Place byte_87D = mem.u8(0x800BF87D), count_16E = main.s16(0x16E), byte_800ED061 = mem.u8(0x800ED061);

// Five code addresses for phases 0 to 4. Phase 9 lies beyond them and does nothing but the shared
// work of the call.
const Values phases{mem.u32(0x80109DF0), {0x8012C2F4, 0x8012C35C, 0x8012C38C, 0x8012C404, 0x8012C420}};

// Set-up has two gates: byte 0x800BF924, where 255 passes and 3 does not, and resident_80051B70
// answering 0. Failing either leaves main_state at 0, so the next call tries again.
TEST(PhasedFlagObject, SetsUpOncePastItsGates) {
    // main_state is already 1 when resident_800517F8 is called, which the check inside that call
    // shows. The order matters if the callee looks at the record.
    play({"stage-z-01", 0x8012C1F8, {self}, {mem.u8(0x800BF924), 255}},
         {{"not yet", {mem.u8(0x800BF924), 3}, {}, {}, only()},
          {"resident_80051B70 answering nonzero",
           {},
           {resident_80051B70, 1},
           {{resident_80051B70, self, 12, 13}},
           only()},
          {.name = "set up",
           .calls = {resident_80051B70, {resident_800517F8, self, with({main_state, 1})}},
           .stores = {{self.u16(0x80), {100, 200, 200, 328}},
                      {self.u8(8), 0},
                      {self.u8(0), 1},
                      {self.u8(0x2B), 0},
                      {self.u16(0x54), 0},
                      {self.u16(0x56), 0xFC00},
                      {self.u16(0x58), 0},
                      {main_state, 1}}},
          {"idle", {main_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
}

// Phase 0 works out a wait, phase 1 sits it out, phase 2 counts and phase 3 clears the flag bit
// and starts over at phase 0.
TEST(PhasedFlagObject, WaitsThenCountsAndClearsItsFlag) {
    // Offset 0x2B starts at 4 so that its clearing shows in each phase. Byte 0x41 has bit 1 clear,
    // so phases 1 and 2 setting that bit show as 0x43.
    const Scene scene{
        "stage-z-01", 0x8012C1F8, {self}, {phases, {main_state, 1}, {self.u8(0x2B), 4}, {byte_800ED061, 0x41}}};
    const Values cleared{self.u8(0x2B), 0};
    // t is 16 times byte 0x800BF87D less count_16E. With 3 and 1, t is 32 and the wait 60 - 32 =
    // 28; with 0 and 2, t is -32 and the wait grows to 92. From 60 up, t itself is stored and
    // phase 1 is skipped, as with 160. In phase 2 a 0 from resident_80049E54 holds everything,
    // even though both counts are 0 and equal there. Otherwise the count drops, and phase 3
    // follows when it reaches 0 or count_16E has caught up. Phase 3 clears only bit 1, 0xFF
    // becoming 0xFD.
    play(scene, {{"t below 60: a wait of 60 minus t",
                  {{byte_87D, 3}, {count_16E, 1}},
                  {},
                  {{resident_8007778C, self}},
                  only({{wait, 28}, {phase, 1}, {count, 16}, cleared})},
                 {"t of 60 or more goes on to phase 2",
                  {{byte_87D, 10}, {count_16E, 0}},
                  {},
                  {resident_8007778C},
                  only({{wait, 160}, {phase, 2}, {count, 16}, cleared})},
                 {"count_16E above byte 0x800BF87D",
                  {{byte_87D, 0}, {count_16E, 2}},
                  {},
                  {resident_8007778C},
                  only({{wait, 92}, {phase, 1}, {count, 16}, cleared})},
                 {"waiting",
                  {{phase, 1}, {wait, 2}},
                  {},
                  {resident_8007778C},
                  only({{wait, 1}, {byte_800ED061, 0x43}, cleared})},
                 {"waited",
                  {{phase, 1}, {wait, 1}},
                  {},
                  {resident_8007778C},
                  only({{wait, 0}, {phase, 2}, {byte_800ED061, 0x43}, cleared})},
                 {"resident_80049E54 answering 0",
                  {{phase, 2}, {count, 5}},
                  {},
                  {{resident_80049E54, self, 1}, resident_8007778C},
                  only({{byte_800ED061, 0x43}, cleared})},
                 {"counting",
                  {{phase, 2}, {count, 5}, {byte_87D, 9}, {self.u8(7), 3}},
                  {resident_80049E54, 1},
                  {resident_80049E54, resident_8007778C},
                  only({{count, 4}, {self.u8(7), 0}, {byte_800ED061, 0x43}, cleared})},
                 {"count_16E at byte 0x800BF87D",
                  {{phase, 2}, {count, 5}, {byte_87D, 9}, {count_16E, 9}},
                  {resident_80049E54, 1},
                  {resident_80049E54, resident_8007778C},
                  only({{count, 4}, {phase, 3}, {byte_800ED061, 0x43}, cleared})},
                 {"count runs out",
                  {{phase, 2}, {count, 1}, {byte_87D, 9}},
                  {resident_80049E54, 1},
                  {resident_80049E54, resident_8007778C},
                  only({{count, 0}, {phase, 3}, {byte_800ED061, 0x43}, cleared})},
                 {"clearing its flag",
                  {{phase, 3}, {byte_800ED061, 0xFF}},
                  {},
                  {resident_8007778C},
                  only({{byte_800ED061, 0xFD}, {phase, 0}, cleared})},
                 {"idle", {phase, 4}, {}, {resident_8007778C}, only({cleared})},
                 {"beyond", {phase, 9}, {}, {resident_8007778C}, only({cleared})},
                 {.name = "another table word is the next PC",
                  .given = {{phase, 4}, {mem.u32(0x80109E00), 0x8013F000}},
                  .exit = 0x8013F000}});
}

}  // namespace
}  // namespace test
