/*
 * Plays two routines of stage-d-01, at 0x80118F50 and 0x80119254, on a record with prepared memory
 * and set answers from the resident routines, then compares the calls made and the values left.
 * Both records find a parent through the pointer at +0x10, start from its position and then move
 * by adding speeds to 32-bit position words. The thrown child keeps its state at +0x05, the
 * falling one at +0x06. A row gives what differs from the values set for its whole play.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80, resident_8004766C = 0x8004766C,
                  resident_80049250 = 0x80049250, resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C;
constexpr Place state = self.u8(5), y_speed = self.s16(0x4A), speed_scale = self.s16(0x44);

TEST(ThrownChild, StartsAboveItsParent) {
    const Values parent_at = {{self.u32(0x10), parent},
                              {parent.s16(0x2E), 100},
                              {parent.s16(0x32), 200},
                              {parent.s16(0x36), 300},
                              {parent.s16(0x56), 0x123}};
    // The child starts 160 less in y than its parent, 200 to 40, and its negative y speed makes it
    // rise first.
    const Values launched = {{self.s16(0x2E), 100},
                             {self.s16(0x32), 40},
                             {self.s16(0x36), 300},
                             {y_speed, -512},
                             {speed_scale, 4096},
                             {self.u8(0x29), 0},
                             {state, 1}};
    const Calls tail = {{resident_8007778C, self}, {resident_80077B5C, self}};
    // The horizontal speeds are the two answers shifted right by four: 1000 gives 62, and its
    // negation gives -63 because the shift rounds down. With +0x78 at 1 the sine answer is
    // negated, otherwise the cosine one. The answer of -1 fixes the order: negated first it shifts
    // to 0, while shifting first would end at 1.
    play({"stage-d-01",
          0x80118F50,
          {self},
          parent_at,
          {{resident_cos, 1000}, {resident_sin, -1}, {resident_8007778C, 1}}},
         {{.name = "along the heading",
           .given = {self.s16(0x78), 1},
           .calls = {{resident_cos, 0x123}, {resident_sin, 0x123}, {resident_8004766C, self}, tail},
           .holds = only({launched, {self.s16(0x48), 62}, {self.s16(0x4C), 0}}),
           // the launch direction is read between the stores of x and y
           .accesses = {etc, load(parent.u16(0x2E)), store(self.u16(0x2E)), load(self.u16(0x78)),
                        load(parent.u16(0x32)), store(self.u16(0x32)), etc}},
          {"against it",
           {},
           {},
           {{resident_cos, 0x123}, {resident_sin, 0x123}, {resident_8004766C, self}, tail},
           only({launched, {self.s16(0x48), -63}, {self.s16(0x4C), -1}})},
          {"negation before the shift", {}, {resident_cos, -1}, {etc}, {{self.s16(0x48), 0}}},
          {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {etc, {resident_8007778C, self}}, {}}});
}

TEST(ThrownChild, FallsAndBounces) {
    const Values falling_state = {{self.u32(0x10), parent}, {state, 2},          {speed_scale, 4096},
                                  {self.s16(0x48), 1},      {self.s16(0x4A), 2}, {self.s16(0x4C), -1},
                                  {self.s32(0x30), 0x10000}};
    // Each word grows by speed times scale: 1 * 4096 in x, 0x10000 + 2 * 4096 = 0x12000 in y, and
    // -1 * 4096 in z.
    const Values moved = {{self.s32(0x2C), 4096}, {self.s32(0x30), 0x12000}, {self.s32(0x34), -4096}};
    // The y speed gains 48 a call and is then cut to 4096. State 1 tests the speed before that
    // gain: -10 stays in state 1 although -10 + 48 is 38. The call that ends the rise still acts
    // on the contact answer, which takes state 1 straight to 3.
    play({"stage-d-01", 0x80118F50, {self}, falling_state},
         {{.name = "falls",
           .calls = {{resident_8004766C, self, -4096, 8192},
                     {resident_80049250, self, 0, 50},
                     {resident_8007778C, self}},
           .holds = only({moved, {y_speed, 50}}),
           // each speed before its position word
           .accesses = {etc, load(speed_scale), load(self.u16(0x48)), load(self.u32(0x2C)), store(self.u32(0x2C)),
                        load(self.u16(0x4A)), load(self.u32(0x30)), etc}},
          {"bounces",
           {},
           {resident_80049250, 1},
           {etc},
           only({moved, {y_speed, -256}, {state, 3}, {speed_scale, 2048}})},
          {"an answer of 2 is no bounce", {}, {resident_80049250, 2}, {etc}, only({moved, {y_speed, 50}})},
          {"the y speed at most 4096", {y_speed, 4050}, {}, {etc}, {{y_speed, 4096}}},
          {"4048 plus 48 is 4096", {y_speed, 4048}, {}, {etc}, {{y_speed, 4096}}},
          {"stops rising",
           {{state, 1}, {y_speed, 0}, {self.s32(0x30), 0}},
           {},
           {etc},
           {{self.u8(0), 1}, {state, 2}, {y_speed, 48}}},
          {"rises", {{state, 1}, {y_speed, -10}}, {}, {etc}, {{state, 1}}},
          {"stops rising and bounces", {{state, 1}, {y_speed, 0}}, {resident_80049250, 1}, {etc}, {{state, 3}}},
          {"rests", {state, 4}, {}, {{resident_8007778C, self}}, only()}});
}

TEST(FallingChild, FallsUntilContact) {
    const Values set_up = {{self.u32(0x10), parent}, {parent.u16(0x2C), 10}, {parent.u16(0x30), 20},
                           {parent.u16(0x34), 30},   {self.s16(0x40), -2},   {mem.u8(0x801485EE), 7}};
    play({"stage-d-01", 0x80119254, {self}, set_up}, {{"is placed",
                                                       {},
                                                       {},
                                                       {},
                                                       only({{self.u8(6), 1},
                                                             {self.u8(0x2A), 7},
                                                             {self.s16(0x2E), 10},
                                                             {self.s16(0x32), 260},
                                                             {self.s16(0x4A), 4096},
                                                             {self.u16(0x50), 512},
                                                             {self.s16(0x36), 30}})},
                                                      {"rests", {self.u8(6), 2}, {}, {}, only()}});
    const Values falling = {
        {self.u8(6), 1}, {self.s16(0x4A), 0x7F00}, {self.u16(0x50), 512}, {self.u16(0x84), 10}, {self.u16(0x86), 50}};
    // The speed is added shifted left by eight, 0x7F00 as 0x7F0000, and then grows by the 512 at
    // +0x50 to 0x8100, past the signed 16-bit range and so expected unsigned. The 40 passed on is
    // +0x86 less +0x84, 50 - 10.
    play({"stage-d-01", 0x80119254, {self}, falling},
         {{"falls",
           {},
           {},
           {{resident_8004766C, self, 0x7F0000, 512}, {resident_80049250, self, 0, 40}},
           only({{self.s32(0x30), 0x7F0000}, {self.u16(0x4A), 0x8100}})},
          {"rests on a nonzero contact answer", {}, {resident_80049250, 3}, {etc}, {{self.u8(6), 2}}}});
}

}  // namespace
}  // namespace test
