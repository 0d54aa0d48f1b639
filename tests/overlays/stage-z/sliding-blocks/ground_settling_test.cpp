// A block's fall onto the ground, its probes and its landing.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800492B0 = 0x800492B0, resident_800455C0 = 0x800455C0, resident_80049674 = 0x80049674;
// With sine 0 and cosine 4096 the block is unturned, so the probe offsets in the expected calls
// appear without any rotation mixed in.
constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// Falling adds to y, so a larger y is lower. The landing byte is 0x40 once the block has come to
// rest, and the routine answers with the same value; slide_test acts on this byte after its call
// to the routine.
constexpr Place y = self.u16(0x32), landing = self.u8(0x29), main_state = self.u8(4);

// A list given for one place fills the places after it, so +0x80 to +0x86 hold 160, 320, 160, 320.
// The 5 in +0x60 is handed to the probes; a landing then overwrites it with the 77 from
// 0x1F8001A0.
const Values block{{self.u16(0x80), {160, 320, 160, 320}},
                   {self.s16(0x60), 5},
                   {mem.u32(0x80109D4C),
                    {0x8012A478, 0x8012A518, 0x8012A49C, 0x8012A518, 0x8012A4C0, 0x8012A518, 0x8012A4A8, 0x8012A518}},
                   {mem.u16(0x1F8001A0), 77},
                   {mem.u16(0x1F8001A2), 300}};
// Breaking writes bytes +0x04 to +0x07 as 2, 0, 0, 2. The last one is the damage byte of
// hit_response_test, so it brings a damage total of 0 straight to 2, the value at which the block
// ends, and the 0 in +0x06 starts that response at its first step.
const Values broken{{main_state, {2, 0, 0, 2}}, {self.u8(0), 2}};

TEST(GroundSettling, FallsAndFindsTheFloor) {
    // +0x2A at 1 and z at 11001 put the block over the fixed floor, which lies at y -9184. Cases
    // that need the probes leave it by changing z, y or +0x2A.
    const Scene scene{"stage-z-01",
                      0x8012A244,
                      {self},
                      {block, {y, 100}, {self.u8(0x2A), 1}, {self.s16(0x36), 11001}},
                      {{resident_sin, 0}, {resident_cos, 4096}}};
    // With an empty accumulator a run adds 16 to y. From -9200 that gives -9184, which meets the
    // floor and lands without a probe; from -9201 it gives -9185, one short, so the three probes
    // run. An accumulator of -16 takes one off the step, and 100 becomes 115. With landing bit
    // 0x80 set, nothing moves and 0x80 is the answer. The probes go out in a fixed order, centre,
    // +90, -90, and their answers are matched by that order.
    play(scene, {{"settling skipped", {landing, 0x80}, {}, {}, only(), 0x80},
                 {"fixed floor", {y, -9200}, {}, {}, only({{y, -9184}, {landing, 0x40}}), 0x40},
                 {"y short of -9184",
                  {y, -9201},
                  {},
                  {etc, resident_800492B0, resident_800492B0, resident_800492B0},
                  {{y, -9185}},
                  0},
                 {"z at 11600, past the floor's stretch",
                  {self.s16(0x36), 11600},
                  {},
                  {etc, resident_800492B0, resident_800492B0, resident_800492B0},
                  {{y, 116}},
                  0},
                 {"negative fall accumulator",
                  {{self.s16(0x50), -16}, {self.u8(0x2A), 2}},
                  {},
                  {etc, resident_800492B0, resident_800492B0, resident_800492B0},
                  {{y, 100 + 15}},
                  0},
                 {.name = "probes",
                  .given = {self.u8(0x2A), 2},
                  .calls = {{resident_cos, 0},
                            {resident_sin, 0},
                            {resident_sin, 0},
                            {resident_cos, 0},
                            {resident_800492B0, self, 0, 160, 5},
                            {resident_800492B0, self, 90, 160, 5},
                            {resident_800492B0, self, -90, 160, 5}},
                  .result = 0}});
}

TEST(GroundSettling, RestsAndMayBreak) {
    // The three values for resident_800492B0 answer its three calls in turn, so {1, 0, 0} means
    // that only the centre probe found ground. Kind 5 without bit 0x40 is a block that a landing
    // breaks.
    const Scene scene{
        "stage-z-01",
        0x8012A244,
        {self},
        {block, {y, 100}, {self.u8(3), 5}},
        {{resident_sin, 0}, {resident_cos, 4096}, {resident_800492B0, {1, 0, 0}}, {resident_800455C0, 1}}};
    // A probe answering 1 leads to resident_800455C0 at that probe's offset, and a 0 from there
    // cancels the landing. With both sides answering 1, the negative speed selects -90. Speed -768
    // takes the ground's angle 300 into +0x62, while 767 leaves 0. Bit 0x40, kind 24 or the ground
    // bit 0x100 let the block land unbroken, still with result 0x40. An answer of 2 from the first
    // probe breaks even kind 24, and then the result is 0.
    play(scene,
         {{"centre",
           {},
           {},
           {etc, {resident_800455C0, self, 0, 160, 5}, {resident_80049674, self}},
           {broken, {landing, 0x40}, {self.u16(0x60), 77}, {self.u16(0x62), 0}},
           0x40},
          {"fast",
           {self.s16(0x44), -768},
           {},
           {etc, resident_800455C0, resident_80049674},
           {{self.u16(0x62), 300}},
           0x40},
          {"not quite fast",
           {self.s16(0x44), 767},
           {},
           {etc, resident_800455C0, resident_80049674},
           {{self.u16(0x62), 0}},
           0x40},
          {"bit 0x40 of +0x03",
           {self.u8(3), 0x45},
           {},
           {etc, resident_800455C0, resident_80049674},
           {{main_state, 0}, {self.u8(0), 0}},
           0x40},
          {"kind 24", {self.u8(3), 24}, {}, {etc, resident_800455C0, resident_80049674}, {{main_state, 0}}, 0x40},
          {"ground bits 0x0F00",
           {mem.u16(0x1F8001A6), 0x100},
           {},
           {etc, resident_800455C0, resident_80049674},
           {{main_state, 0}},
           0x40},
          {"resident_800455C0 answering 0",
           {},
           {resident_800455C0, 0},
           {etc, resident_800455C0},
           {{landing, 0}, {main_state, 0}},
           0},
          {.name = "corner (w, h)",
           .answers = {resident_800492B0, {0, 1, 0}},
           .calls = {etc, {resident_800455C0, self, 90, 160, 5}, resident_80049674},
           .result = 0x40},
          {.name = "both corners, a negative speed",
           .given = {self.s16(0x44), -5},
           .answers = {resident_800492B0, {0, 1, 1}},
           .calls = {etc, {resident_800455C0, self, -90, 160, 5}, resident_80049674},
           .result = 0x40},
          {.name = "no probe answering 1",
           .answers = {resident_800492B0, 0},
           .calls = {etc, resident_800492B0},
           .holds = {{main_state, 0}},
           .result = 0},
          {.name = "probe 1 answering 2 breaks the block",
           .given = {self.u8(3), 24},
           .answers = {resident_800492B0, {2, 0, 0}},
           .calls = {etc, resident_800492B0},
           .holds = broken,
           .result = 0}});
}

}  // namespace
}  // namespace test
