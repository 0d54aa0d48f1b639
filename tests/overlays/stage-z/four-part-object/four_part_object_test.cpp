// The four-part object: its parts, the turn of two of them and the take-over of the main actor.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), p2 = record(3), p3 = record(4);
// The two extra records form a pointer chain for the turn: the word at 0x800BF860 leads to the
// first, whose word at +0x38 leads to the second. The main actor sits at a fixed address instead
// of in a numbered record.
constexpr Record w = record(5), q = record(6), main_actor{0x800E7E80};
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8;
constexpr Address resident_80074590 = 0x80074590, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098;
constexpr Address resident_80042310 = 0x80042310, resident_8007A624 = 0x8007A624;
// flag_byte is an input that lasts one call: the take-over cases expect it back at 0 whether or
// not its value was accepted.
constexpr Place main_state = self.u8(4), sub_state_05 = self.u8(5), sub_state_4_step = self.u8(6),
                flag_byte = self.u8(0x2B);
constexpr Place progress_800BF8CE = mem.u8(0x800BF8CE), progress_800BF937 = mem.u8(0x800BF937),
                progress_800BFA4B = mem.u8(0x800BFA4B);
// Byte +0x70 is set to 2 when the take-over starts, and 255 is read as its end. The cases put 255
// there by hand, since nothing in them runs the sequence itself.
constexpr Place progress_800BF9BE = mem.u8(0x800BF9BE), progress_800BFAD9 = mem.u8(0x800BFAD9), byte_70 = self.u8(0x70);

// Four consecutive words from +0xC0, in the order in which the parts were taken. Cases that start
// after the set-up need them filled, because the routine reaches its parts through these words.
const Values parts{{self.u32(0xC0), {p0, p1, p2, p3}}};

// Four entries must be available before the first is taken. With three, the part count at +8 is
// already written, but no part is requested and main_state becomes 3.
TEST(FourPartObject, TakesItsFourParts) {
    // Two entries of five halfwords, 10 bytes apart. The first value of an entry goes behind the
    // next three, so 0, 1, 2, 3 arrives in the second part as 1, 2, 3, 0, and the last value, 7,
    // becomes an argument of resident_80051B04.
    const Scene scene{"stage-z-01",
                      0x8012809C,
                      {self},
                      {{mem.s16(0x8013EF08), {-1, 10, 20, 30, -1}}, {mem.s16(0x8013EF12), {0, 1, 2, 3, 7}}}};
    // The calls must alternate: each part is set up before the next is requested. Byte +9 gets its
    // 4 in the successful case alone, unlike +8, which has it in both.
    play(scene, {{"too few entries on the object stack",
                  {mem.s16(0x800ED098), 3},
                  {},
                  {},
                  only({{self.u8(8), 4}, {main_state, 3}})},
                 {.name = "four parts",
                  .given = {mem.s16(0x800ED098), 4},
                  .answers = {resident_8007AAE8, {p0, p1, p2, p3}},
                  .calls = {resident_8007AAE8,
                            {resident_80051B04, p0, 12, -1},
                            resident_8007AAE8,
                            {resident_80051B04, p1, 12, 7},
                            resident_8007AAE8,
                            resident_80051B04,
                            resident_8007AAE8,
                            resident_80051B04},
                  .holds = {{main_state, 1},
                            {self.u8(8), 4},
                            {self.u8(9), 4},
                            parts,
                            {p0.s16(0), {10, 20, 30, -1, 0, 0, 0}},
                            {p1.s16(0), {1, 2, 3, 0}}}}});
}

// Byte 0x800BF8CE decides first: anything but 255 leads to sub-state 1, even with byte 0x800BF937
// set. At 255, a zero in 0x800BF937 or bit 0x02 in 0x800BFA4B leads to the resting sub-state 10;
// otherwise sub-state 4 is entered. That bit is set later by the take-over, so an object built
// again afterwards doesn't offer it a second time.
TEST(FourPartObject, ChoosesByTheProgressBytes) {
    const Scene scene{
        "stage-z-01", 0x8012809C, {self}, {{main_state, 1}, parts, {progress_800BF8CE, 255}, {progress_800BF937, 1}}};
    // resident_8007778C is called on each pass in state 1, sub-state 10 included. A nonzero answer
    // adds a call to resident_800517F8 but doesn't change the sub-state chosen. In the ordered
    // stores sub_state_05 comes last, after the four sizes and byte 0.
    play(scene,
         {{"0x800BF8CE not 255", {progress_800BF8CE, 3}, {}, {resident_8007778C}, only({sub_state_05, 1})},
          {"resident_8007778C answers nonzero",
           {progress_800BF8CE, 3},
           {resident_8007778C, 1},
           {{resident_8007778C, self}, {resident_800517F8, self}},
           only({sub_state_05, 1})},
          {"byte 0x800BF937 at 0",
           {progress_800BF937, 0},
           {},
           {resident_8007778C, {resident_80051B04, p0, 12, 15}},
           only({sub_state_05, 10})},
          {"bit 0x02 of 0x800BFA4B set", {progress_800BFA4B, 2}, {}, {resident_8007778C}, only({sub_state_05, 10})},
          {"sub-state 4 entered",
           {},
           {},
           {resident_8007778C, {resident_80051B04, p0, 12, 15}},
           only({{sub_state_05, 4}, {self.u8(0), 1}, {self.u16(0x80), {550, 1100, 200, 400}}})},
          {.name = "sub-state 4 entered, the kind/active byte stored between +0x84 and +0x86",
           .stores = {{self.u16(0x80), 550},
                      {self.u16(0x82), 1100},
                      {self.u16(0x84), 200},
                      {self.u8(0), 1},
                      {self.u16(0x86), 400},
                      {sub_state_05, 4}}},
          {"bit 0x02 of 0x800BF9BE clear", {sub_state_05, 1}, {}, {resident_8007778C}, only()},
          {"bit 0x02 of 0x800BF9BE set",
           {{sub_state_05, 1}, {progress_800BF9BE, 2}},
           {},
           {resident_8007778C, {resident_80074590, 26, 27, 0}, {resident_80051B04, p0, 12, 15}},
           only({sub_state_05, 2})},
          {"idle", {main_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"sub-state 10", {sub_state_05, 10}, {}, {resident_8007778C}, only()}});
}

// One part turns steadily by 0x60 per call while the other is set outright, so its old angle 0x123
// doesn't matter. The sum is cut to 12 bits in neither case: 0xFFC becomes 0x105C, and 0xFFC0
// wraps at 16 bits to 0x20.
TEST(FourPartObject, TurnsTwoParts) {
    const Scene scene{"stage-z-01",
                      0x8012809C,
                      {self},
                      {{main_state, 1},
                       {sub_state_05, 2},
                       parts,
                       {progress_800BF9BE, 4},
                       {mem.u32(0x800BF860), w},
                       {w.u32(0x38), q},
                       {p2.u16(8), 0xFFC},
                       {p1.u16(8), 0x123}}};
    // Bit 0x04 is tested before bit 0x08: 0x0C ends the turn and zeroes both angles, while 0x0A
    // does nothing although bit 0x08 is set. A zero word at 0x800BF860 also leaves both angles
    // alone, so the chain isn't followed from a null address.
    play(scene, {{"+0x02 at 5", {q.u16(2), 5}, {}, {resident_8007778C}, only({{p1.u16(8), 0}, {p2.u16(8), 0x105C}})},
                 {"+0x02 at 6, wrapping",
                  {{q.u16(2), 6}, {p2.u16(8), 0xFFC0}},
                  {},
                  {resident_8007778C},
                  only({{p1.u16(8), 0xE00}, {p2.u16(8), 0x20}})},
                 {"the word at 0x800BF860 at 0", {mem.u32(0x800BF860), 0}, {}, {resident_8007778C}, only()},
                 {"bit 0x08 set ends the turn",
                  {progress_800BF9BE, 0x0C},
                  {},
                  {resident_8007778C},
                  only({{p1.u16(8), 0}, {p2.u16(8), 0}, {sub_state_05, 10}})},
                 {"bit 0x04 clear", {progress_800BF9BE, 0x0A}, {}, {resident_8007778C}, only()}});
}

// Step 0 needs flag_byte at exactly 3; a 1 is merely cleared. Taking over writes 4, 33, 0 into the
// main actor from +4 and installs the state table on the object itself. The finish, at +0x70 of
// 255, calls resident_80042310 and resets the step to 0 as it goes to sub-state 10.
TEST(FourPartObject, TakesTheMainActorOverAndInstallsItsStateTable) {
    const Scene scene{"stage-z-01", 0x8012809C, {self}, {{main_state, 1}, {sub_state_05, 4}, parts}};
    // Setting 0x800BFA4B adds bit 0x02 to what is there, so 1 becomes 3. Step 1 can finish without
    // byte 0x800BFAD9 ever being set, and then that bit isn't added. Step 3 is unknown and doesn't
    // even get the call to resident_80041098 that steps 1 and 2 make.
    play(scene,
         {{"flag byte not 3", {flag_byte, 1}, {}, {resident_8007778C}, only({flag_byte, 0})},
          {"flag byte 3",
           {flag_byte, 3},
           {},
           {resident_8007778C, {resident_80042354, 1, 1}, {resident_object_set_state_table, self, 0, 0x8013EF30}},
           only({{main_actor.u8(4), {4, 33, 0}},
                 {main_actor.u8(0x61), 0},
                 {self.u8(0), 2},
                 {byte_70, 2},
                 {sub_state_4_step, 1},
                 {flag_byte, 0}})},
          {"0x800BFAD9 clear", {sub_state_4_step, 1}, {}, {resident_8007778C, {resident_80041098, self}}, only()},
          {"0x800BFAD9 set",
           {{sub_state_4_step, 1}, {progress_800BFAD9, 1}, {progress_800BFA4B, 1}},
           {},
           {resident_8007778C, {resident_80051B04, p0, 12, 19}, {resident_80041098, self}},
           only({{progress_800BFA4B, 3}, {sub_state_4_step, 2}})},
          {"+0x70 at 255 before 0x800BFAD9",
           {{sub_state_4_step, 1}, {byte_70, 255}},
           {},
           {resident_8007778C, resident_80041098, resident_80042310},
           only({{sub_state_05, 10}, {sub_state_4_step, 0}})},
          {"step 2 with +0x70 at 255",
           {{sub_state_4_step, 2}, {byte_70, 255}},
           {},
           {resident_8007778C, resident_80041098, resident_80042310},
           only({{sub_state_05, 10}, {sub_state_4_step, 0}})},
          {"unknown step", {sub_state_4_step, 3}, {}, {resident_8007778C}, only()}});
}

}  // namespace
}  // namespace test
