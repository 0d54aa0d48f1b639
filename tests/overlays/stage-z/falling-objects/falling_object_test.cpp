// The falling object: its set-up, its fall and landing, its break-up and its drop-in.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760,
                  resident_8004130C = 0x8004130C;
constexpr Address resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C, push_if_in_current_zone = 0x8012B118,
                  resident_800455C0 = 0x800455C0;
constexpr Address resident_80049674 = 0x80049674, landing_routine = 0x8012B188, resident_8003116C = 0x8003116C,
                  resident_80074590 = 0x80074590;
constexpr Address place_record = 0x80113294, spawn_kind_3_or_5 = 0x801327F8, resident_8007A624 = 0x8007A624;
// The record's position is three 16.16 fixed-point words from +0x2C, so y here is the whole-number
// half of the second one. The speed is signed, and a negative one slows the fall.
constexpr Place main_state = self.u8(4), hold = self.u8(0x29), vertical_speed_50 = self.s16(0x50), y = self.u16(0x32);

// The routine's jump table, one address for each main_state: 0 sets up, 1 falls, 2 breaks up, 3
// removes and 4 drops in.
const Values cases{mem.u32(0x80109DBC), {0x8012B868, 0x8012B92C, 0x8012BA64, 0x8012BAB0, 0x8012BAC0}};

// State 0 lasts until resident_8004766C answers nonzero, so set-up is tried again on the next
// call. It then leads to state 1, or to 4 when bit 0x20 of 0x800BFE56 is set. The drop-in needs
// one call to prepare and then falls like state 1, which it joins once resident_800455C0 answers
// nonzero. State 2 calls spawn_kind_3_or_5 three times, with 3, 4 and 5, and goes on to 3, where
// resident_8007A624 gets the record.
TEST(FallingObject, SetsUpAndFalls) {
    // The scene lets resident_8004766C and push_if_in_current_zone answer 1, because a 0 from
    // either cuts the call short; cases override that where the early end is the point.
    // resident_800455C0 receives the record itself, so the new y has to be stored by the time it
    // is called.
    const Scene scene{"stage-z-01",
                      0x8012B824,
                      {self},
                      {cases, {self.u16(0x80), {160, 320, 160, 320}}, {mem.u16(0x1F8001A0), 77}, {y, 100}},
                      {{resident_8004766C, 1}, {push_if_in_current_zone, 1}}};
    // A fall moves y by 16 plus the old speed >> 4, and the speed then gains 32, up to 4096. So
    // 4096 moves y by 16 + 256 = 272, while -17 moves it by 16 - 2 = 14 and becomes 15. A nonzero
    // resident_800455C0 answer zeroes the speed, and in state 1 landing_routine runs if the old
    // speed was at least 256; with the gain counted, 255 would pass as 287. A nonzero hold byte
    // skips the move and that check and zeroes the speed.
    play(scene,
         {{"resident_80051B70 answering nonzero",
           {},
           {resident_80051B70, 1},
           {{resident_80051B70, self, 12, 33}},
           only()},
          {"resident_8004766C answering 0",
           {},
           {resident_8004766C, 0},
           {resident_80051B70, resident_8004766C},
           {{self.u8(0), 1}, {main_state, 0}}},
          {"set up",
           {},
           {},
           {resident_80051B70, resident_8004766C, resident_80049760, {resident_8004130C, self, 0}, resident_800517F8},
           {{self.u16(0x60), 77}, {main_state, 1}}},
          {"bit 0x20 of 0x800BFE56 set, to the drop-in",
           {mem.u16(0x800BFE56), 0x20},
           {},
           {resident_80051B70, resident_8004766C, resident_80049760, resident_8004130C, resident_800517F8},
           {{main_state, 4}}},
          {"falling",
           {{main_state, 1}, {vertical_speed_50, 4096}},
           {},
           {resident_8007778C,
            push_if_in_current_zone,
            resident_8004766C,
            {resident_800455C0, self, 0, 160, 0},
            resident_800517F8},
           {{y, 100 + 272}, {vertical_speed_50, 4096}, {hold, 0}}},
          {.name = "falling, the new y stored after resident_800455C0's arguments are read",
           .given = {{main_state, 1}, {vertical_speed_50, 4096}},
           .accesses = {etc, resident_8004766C, load(hold), load(y), load(vertical_speed_50), load(self.u16(0x86)),
                        load(self.u16(0x84)), load(self.s16(0x60)), store(y, 100 + 272), resident_800455C0, etc}},
          {.name = "dropping, likewise",
           .given = {{main_state, 4}, {self.u8(5), 1}},
           .accesses = {etc, resident_8004766C, load(hold), load(y), load(vertical_speed_50), load(self.u16(0x86)),
                        load(self.u16(0x84)), load(self.s16(0x60)), store(y, 100 + 16), resident_800455C0, etc}},
          {"speeding up",
           {{main_state, 1}, {vertical_speed_50, -17}},
           {},
           {resident_8007778C, push_if_in_current_zone, resident_8004766C, resident_800455C0, resident_800517F8},
           {{y, 100 + 14}, {vertical_speed_50, 15}}},
          {"push_if_in_current_zone answering 0",
           {{main_state, 1}, {self.u8(0x5F), 3}},
           {push_if_in_current_zone, 0},
           {resident_8007778C, push_if_in_current_zone},
           only({{self.u8(0x5F), 0}, {hold, 0}})},
          {"held at a speed of 256 or more",
           {{main_state, 1}, {vertical_speed_50, 256}},
           {resident_800455C0, 1},
           {resident_8007778C,
            push_if_in_current_zone,
            resident_8004766C,
            resident_800455C0,
            resident_80049674,
            {landing_routine, self},
            resident_800517F8},
           {{vertical_speed_50, 0}, {hold, 0}}},
          {"held at a speed below 256",
           {{main_state, 1}, {vertical_speed_50, 255}},
           {resident_800455C0, 1},
           {resident_8007778C, push_if_in_current_zone, resident_8004766C, resident_800455C0, resident_80049674,
            resident_800517F8},
           {{vertical_speed_50, 0}}},
          {"held",
           {{main_state, 1}, {hold, 0x80}, {vertical_speed_50, -1}},
           {},
           {resident_8007778C, push_if_in_current_zone, resident_8004766C, resident_800517F8},
           {{vertical_speed_50, 0}, {y, 100}}},
          {"break-up",
           {{main_state, 2}, {self.u8(0x5E), 4}},
           {},
           {{place_record, self, 4},
            {resident_80074590, 136, 0, 0},
            {spawn_kind_3_or_5, self, 3},
            {spawn_kind_3_or_5, self, 4},
            {spawn_kind_3_or_5, self, 5}},
           only({main_state, 3})},
          {"removal", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"drop-in sub-state 0", {{main_state, 4}, {hold, 1}}, {}, {}, only({{self.u8(5), 1}, {hold, 0}})},
          {"dropping",
           {{main_state, 4}, {self.u8(5), 1}},
           {},
           {push_if_in_current_zone, resident_8004766C, resident_800455C0},
           {{vertical_speed_50, 32}, {main_state, 4}}},
          {"dropped",
           {{main_state, 4}, {self.u8(5), 1}, {vertical_speed_50, 90}},
           {resident_800455C0, 1},
           {push_if_in_current_zone, resident_8004766C, resident_800455C0, resident_80049674, resident_800517F8},
           {{vertical_speed_50, 0}, {main_state, 1}, {hold, 0}}}});
}

// Plays the routine that the fall calls as landing_routine. It works on a stack copy of the
// position, so the record keeps its own; the one field it changes is +0x66, in the suppressed
// case.
TEST(FallingObject, MakesItsImpactOnLanding) {
    // As 16.16 fixed point these words are x 16, y -16 and z 48. The negative y makes the sum in
    // the copy cross zero.
    const Scene scene{"stage-z-01", 0x8012B188, {self}, {self.u32(0x2C), {0x00100000, 0xFFF00000, 0x00300000}}};
    // The copy sits 16 bytes into a 40-byte stack frame, and +6 is the whole-number half of its y.
    // The routine adds 160 there: -16 + 160 is 144, or 0x90.
    const Place copy_y = (frame(40) + 16).u16(6);
    // A byte of 47 at +0x02 changes the second argument of resident_80074590 from -8 to -5. A
    // nonzero +0x66 leaves that call out and is cleared in the same pass, so it suppresses one
    // landing and the next makes the call again. resident_8003116C runs in the three cases alike.
    play(scene,
         {{"plain",
           {},
           {},
           {{resident_8003116C, 13, frame(40) + 16, -100, with({copy_y, 0x90})}, {resident_80074590, 50, -8, 0}},
           only()},
          {"+0x02 at 47", {self.u8(2), 47}, {}, {resident_8003116C, {resident_80074590, 50, -5, 0}}, only()},
          {"suppressed", {{self.u8(2), 47}, {self.u16(0x66), 5}}, {}, {resident_8003116C}, only({self.u16(0x66), 0})}});
}

}  // namespace
}  // namespace test
