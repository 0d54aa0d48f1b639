// The two-mode object: its mode by its kind's progress bit, and the contact timer that +0x2B at 3 starts.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, configure_parts = 0x8012BBDC, resident_80077C40 = 0x80077C40,
                  resident_8007A624 = 0x8007A624;
constexpr Address resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68, resident_8004ED94 = 0x8004ED94,
                  state_routine = 0x8012BCE8;
constexpr Address resident_800518FC = 0x800518FC;
constexpr Place main_state = self.u8(4), sub_state = self.u8(6), contact_timer = self.u16(0x40),
                flag_byte = self.u8(0x2B);
constexpr Place progress_800BF809 = mem.u8(0x800BF809);

TEST(TwoModeObject, TakesItsModeByItsProgressBit) {
    // Byte +3 is 2, so the bit looked at in byte 0x800BFA13 is 1 << 2 = 4.
    const Scene scene{"stage-z-01",
                      0x8012BFA8,
                      {self},
                      {{mem.u32(0x800ECFE8), 0x1234}, {mem.u32(0x800ECFEC), 0x5678}, {self.u8(3), 2}}};
    // What both modes leave behind; +5 and +0x5E differ between them and are listed in their own
    // rows.
    const Values set_up{
        {self.u8(0), 1}, {self.u16(0x80), {400, 800, 180, 180}}, {self.u8(0x29), 0}, {flag_byte, 0}, {main_state, 1}};
    play(scene,
         {{"resident_800519E0 answering nonzero",
           {},
           {resident_800519E0, 1},
           {{resident_800519E0, self, 3, 0x1234, 0x8013F1B8}},
           only()},
          {"byte 0x800BF873 set",
           {mem.u8(0x800BF873), 1},
           {},
           {resident_800519E0},
           only({{self.u32(0x3C), 0x5678}, {main_state, 3}})},
          {.name = "progress bit clear",
           .answers = {configure_parts, [](Machine& m) { m.set(self.u8(0x5E), 1); }},
           .calls = {resident_800519E0, {configure_parts, self, 1, 36}, {resident_80077C40, self, 0x8001B7B0, 1}},
           .holds = {set_up, {self.u8(5), 0}}},
          {.name = "progress bit set",
           .given = {mem.u8(0x800BFA13), 4},
           .calls = {resident_800519E0, {resident_80077C40, self, 0x8001B7B0, 0}},
           .holds = {set_up, {self.u8(0x5E), 0}, {self.u8(5), 4}}}});
}

TEST(TwoModeObject, StartsItsContactTimerWhenByte2BReads3) {
    // +0x29 starts at 1 so that its clearing shows in the rows for main state 1.
    const Scene scene{
        "stage-z-01", 0x8012BFA8, {self}, {{main_state, 1}, {self.u8(0x29), 1}}, {{resident_8007778C, 1}}};
    // These two calls close each pass in main state 1, unless resident_8007778C answers 0.
    const Calls tail{{state_routine, self, 36}, {resident_800518FC, self}};
    // The contact flag is cleared on each pass, even when resident_8007778C answers 0, so a
    // contact counts for one pass. A start sets the timer to 30 without counting down yet; later
    // passes take one off, and a new contact meanwhile does not restart it. Going from 1 to 0 sets
    // byte +0 to 2 and sub-state 2, where another contact puts byte +0 back to 1 and starts 30
    // again. The mode byte at +0x5E picks 97 or 98 for resident_8004ED94.
    play(scene,
         {{"resident_8007778C answering 0",
           {flag_byte, 3},
           {resident_8007778C, 0},
           {resident_8007778C},
           only({{self.u8(0x29), 0}, {flag_byte, 0}})},
          {"+0x2B at 3",
           {{flag_byte, 3}, {self.u8(0x5E), 1}},
           {},
           {resident_8007778C, {resident_80076D68, self}, {resident_8004ED94, 97, 65}, tail},
           only({{contact_timer, 30}, {sub_state, 1}, {progress_800BF809, 1}, {self.u8(0x29), 0}, {flag_byte, 0}})},
          {"+0x2B at 3, mode byte 0",
           {flag_byte, 3},
           {},
           {resident_8007778C, resident_80076D68, {resident_8004ED94, 98, 65}, tail},
           only({{contact_timer, 30}, {sub_state, 1}, {progress_800BF809, 1}, {self.u8(0x29), 0}, {flag_byte, 0}})},
          {"timer running",
           {{sub_state, 1}, {contact_timer, 5}, {flag_byte, 3}},
           {},
           {resident_8007778C, resident_80076D68, tail},
           only({{contact_timer, 4}, {self.u8(0x29), 0}, {flag_byte, 0}})},
          {"timer ended",
           {{sub_state, 1}, {contact_timer, 1}},
           {},
           {resident_8007778C, resident_80076D68, tail},
           only({{contact_timer, 0}, {self.u8(0), 2}, {sub_state, 2}, {self.u8(0x29), 0}})},
          {"sub-state 2, +0x2B at 3",
           {{sub_state, 2}, {progress_800BF809, 1}, {flag_byte, 3}},
           {},
           {resident_8007778C, resident_80076D68, resident_8004ED94, tail},
           only({{self.u8(0), 1},
                 {sub_state, 1},
                 {progress_800BF809, 1},
                 {contact_timer, 30},
                 {self.u8(0x29), 0},
                 {flag_byte, 0}})},
          {"sub-state 3", {sub_state, 3}, {}, {resident_8007778C, resident_80076D68, tail}, only({self.u8(0x29), 0})},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only({})},
          {"idle", {main_state, 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
