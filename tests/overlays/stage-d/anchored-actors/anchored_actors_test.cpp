/*
 * Plays two actors that follow a parent record and its anchors, then a routine that moves a record
 * against a height limit taken from a second record. The anchored actor picks its code through a
 * table of five addresses in memory, so that table has to be filled before a case can enter it. It
 * hangs from an anchor, bounces back to it or flies off; the dropping actor waits for its parent,
 * replaces its parent link with an anchor and falls. Some cases also fix register values or the
 * order of loads and stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), anchor_2 = record(2), anchor_3 = record(3),
                 second_record = record(4);
constexpr Address anchored_actor = 0x80118B10, fly_off = 0x801189B8, dropping_actor = 0x80118DB0,
                  resident_8007778C = 0x8007778C, resident_80077EFC = 0x80077EFC, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_80049250 = 0x80049250, resident_80077B5C = 0x80077B5C;
// The 32-bit place at +0x30 overlaps the half at +0x32, which is its upper part. One whole unit of
// height is therefore 65536 in this place, and a speed is multiplied by 256 before it is added.
constexpr Place state = self.u8(5), sub_state = self.u8(6), vertical_speed = self.s16(0x4A),
                vertical_acceleration = self.u16(0x50), fine_y = self.s32(0x30);

/// A state table that holds the five targets in address order.
const Values targets{{mem.u32(0x8010970C), {0x80118B7C, 0x80118BC8, 0x80118C6C, 0x80118D5C, 0x80118D7C}}};
// The anchors are found by index from the parent: 0xC0 + 4 * 2 = 0xC8 and 0xC0 + 4 * 3 = 0xCC. An
// anchor holds whole units in the lower halves at +0x2C, +0x30 and +0x34, unlike the actor, which
// holds them in the upper ones. The 0xFFFF above the first coordinate must not leak into the copy.
const Values parent_and_anchors{targets,
                                {self.u32(0x10), parent},
                                {parent.u32(0xC8), anchor_2},
                                {parent.u32(0xCC), anchor_3},
                                {anchor_2.u16(0x2C), {100, 0xFFFF, 2000, 0, 300}},
                                {anchor_3.u16(0x2C), {111, 0, 222, 0, 333}}};

TEST(AnchoredActor, ActivatesAndHangs) {
    constexpr Place mode = parent.u8(0x5E), parent_byte_01 = parent.u8(1);
    // State 1 places the actor when the parent's byte +0x01 is set; with that byte clear, the
    // actor's own +0x01 is cleared and its place is left alone.
    const Values hanging{{state, 1}, {parent_byte_01, 1}};
    const Values placed{{self.u16(0x2E), 100}, {self.u16(0x32), 2000 - 140}, {self.u16(0x36), 300}, {self.u8(1), 1}};
    // The selector at +0x62 chooses the anchor: 200 means index 3 and 204 index 2. The hanging
    // height is the anchor's less 140, so 2000 becomes 1860. Parent modes 2 and 3 count when the
    // parent's index equals +0x18 as a whole half: 0x102 differs from 2 although the low bytes
    // agree. A 2 in +0x2B leads to state 4 even from state 5, which has no table entry, so that
    // check does not depend on the table. The last case expects the jump to follow a changed table
    // word.
    play({"stage-d-34", anchored_actor, {self}, parent_and_anchors},
         {{"activation with index 3",
           {self.s16(0x62), 200},
           {},
           {},
           only({{state, 1}, {self.u8(0), 1}, {self.u8(0x2A), 10}, {self.u8(0x18), 3}})},
          {"activation with index 2",
           {self.s16(0x62), 204},
           {},
           {},
           only({{state, 1}, {self.u8(0), 1}, {self.u8(0x2A), 1}, {self.u8(0x18), 2}})},
          {"activation with another selector", {self.s16(0x62), 5}, {}, {}, only({{state, 1}, {self.u8(0), 1}})},
          {"parent's +0x01 clear", {{state, 1}, {self.u8(1), 1}}, {}, {}, only({self.u8(1), 0})},
          {"hangs", hanging, {}, {{resident_80077EFC, self, with({v0, 300})}}, only(placed)},
          {"hangs on anchor 3",
           {hanging, {self.s16(0x62), 200}},
           {},
           {resident_80077EFC},
           only({{self.u16(0x2E), {111, 0, 222 - 140, 0, 333}}, {self.u8(1), 1}})},
          {"parent mode 1 gives state 2", {hanging, {mode, 1}}, {}, {resident_80077EFC}, only({placed, {state, 2}})},
          {"parent mode 3 on its own anchor gives state 3",
           {hanging, {mode, 3}, {parent.s16(0x6C), 2}, {self.u8(0x18), 2}},
           {},
           {resident_80077EFC},
           only({placed, {state, 3}, {self.u8(0x47), 3}})},
          {"parent index differs from +0x18",
           {hanging, {mode, 2}, {parent.s16(0x6C), 0x102}, {self.u8(0x18), 2}},
           {},
           {resident_80077EFC},
           only(placed)},
          {"+0x2B of 2 forces state 4",
           {hanging, {self.u8(0x2B), 2}},
           {},
           {resident_80077EFC},
           only({placed, {state, 4}})},
          {"beyond the table", {{state, 5}, {self.u8(0x2B), 2}}, {}, {}, only({state, 4})},
          {"a table word that is none of the targets",
           {{state, 4}, {mem.u32(0x8010971C), 0x8011FFF0}},
           {},
           {},
           only(),
           any,
           {},
           {},
           0x8011FFF0}});
}

TEST(AnchoredActor, BouncesTwiceAndHangsAgain) {
    const Values bouncing{{state, 2}, {fine_y, 1000 << 16}};
    // Height moves by the speed from before the acceleration is added: -2048 * 256 is 8 units up,
    // while the stored speed is already -1664. Landing means going below the hanging height of
    // 1860: 1859 + 8 = 1867 lands, but exactly 1860 does not. The second bounce starts with the
    // same speed and twice the acceleration, so it is shorter. Landing from it returns to state 1
    // with sub-state 0, ready for another bounce.
    play({"stage-d-34", anchored_actor, {self}, {parent_and_anchors, bouncing}},
         {{"sub-state 0 sets up the first bounce",
           {},
           {},
           {{resident_8007778C, self}},
           only({{sub_state, 1},
                 {vertical_speed, -2048 + 384},
                 {vertical_acceleration, 384},
                 {fine_y, (1000 << 16) - 2048 * 256}})},
          {"sub-state 1, not landed",
           {{sub_state, 1}, {vertical_speed, 2048}, {vertical_acceleration, 384}},
           {},
           {resident_8007778C},
           only({{vertical_speed, 2432}, {fine_y, (1000 << 16) + 2048 * 256}})},
          {"lands",
           {{sub_state, 1}, {vertical_speed, 2048}, {vertical_acceleration, 384}, {fine_y, 1859 << 16}},
           {},
           {resident_8007778C},
           only({{sub_state, 2},
                 {vertical_speed, -2048},
                 {vertical_acceleration, 768},
                 {fine_y, (1859 << 16) + 2048 * 256}})},
          {"equal values, not landed",
           {{sub_state, 1}, {vertical_speed, 0}, {fine_y, 1860 << 16}},
           {},
           {resident_8007778C},
           only({vertical_speed, 0})},
          {"lands again",
           {{sub_state, 2}, {vertical_speed, 256}, {fine_y, 1860 << 16}},
           {},
           {resident_8007778C},
           only({{state, 1}, {sub_state, 0}, {fine_y, (1860 << 16) + 65536}})},
          {"sub-state 3", {sub_state, 3}, {}, {resident_8007778C}, only()}});
}

TEST(AnchoredActor, FliesOff) {
    // State 3 passes the parent and anchor 2 on as further arguments, and the expected return
    // address ties the call to its place in the actor. State 4 makes the first call and nothing
    // more.
    play({"stage-d-34", anchored_actor, {self}, {parent_and_anchors, {state, 3}}},
         {{"through its step",
           {},
           {},
           {{resident_8007778C, self}, {fly_off, self, parent, anchor_2, with({ra, 0x80118D74})}},
           {}},
          {"state 4: resident_8007778C only", {state, 4}, {}, {{resident_8007778C, self}}, only()}});
    // The horizontal factor at +0x44 is 100 before the step and the three halves from +0x48 are
    // the direction, with the vertical speed in the middle. The pair at +0x84 gives the probe
    // offset 2 - 5 = -3.
    const Values flying{{sub_state, 1},
                        {self.s16(0x44), 100},
                        {self.s16(0x48), {3, 10, -2}},
                        {vertical_acceleration, 16},
                        {self.u16(0x84), {5, 2}}};
    // The factor moves by 4 a step against the sign it was launched with: launched at -256 it goes
    // from 100 to 104, launched at 256 from 100 to 96. The products use the new factor, 3 * 104 *
    // 16 along x. The vertical part uses the old speed, 10 * 256, before 16 makes it 26. A nonzero
    // ground test ends the flight in sub-state 2, which makes no further calls.
    play({"stage-d-34", fly_off, {self}, flying, {{resident_80049250, 0}}},
         {{"launches",
           {sub_state, 0},
           {},
           {{resident_8004766C, self}, {resident_80049760, self}},
           only({{sub_state, 1}, {self.s16(0x44), -256}, {vertical_speed, 4096}, {vertical_acceleration, 512}})},
          {"launches the other way",
           {{sub_state, 0}, {self.u8(0x47), 2}},
           {},
           {resident_8004766C, resident_80049760},
           {self.s16(0x44), 256}},
          {.name = "flies",
           .calls = {{resident_8004766C, self, 10 * 256, 16, 3 * 104,
                      with({{v0, -2 * 104 * 16}, {v1, -2 * 104 * 16}, {t1, -2 * 104}})},
                     {resident_80049250, self, 0, -3}},
           .holds = only({{self.s16(0x44), 104},
                          {self.s32(0x2C), 3 * 104 * 16},
                          {fine_y, 10 * 256},
                          {vertical_speed, 26},
                          {self.s32(0x34), -2 * 104 * 16}})},
          {.name = "the ground test reports",
           .answers = {{resident_80049250, 1}},
           .calls = {resident_8004766C, resident_80049250},
           .holds = {sub_state, 2},
           // the x factor, then the speed once for both products
           .accesses = {etc, store(self.u16(0x44)), load(self.u16(0x48)), load(self.u16(0x44)), load(self.u16(0x4A)),
                        load(self.u16(0x50)), load(self.u16(0x4C)), load(self.u32(0x30)), etc}},
          {"the other way", {self.u8(0x47), 2}, {}, {resident_8004766C, resident_80049250}, {self.s16(0x44), 96}},
          {"done", {sub_state, 2}, {}, {}, only()}});
    // Entering past the start of the routine skips its register set-up, so the record, the
    // compared values and the saved return address on the stack have to be supplied by hand.
    play(
        {"stage-d-34", 0x801189E8, {}, {{s0, self}, {a0, 1}, {v0, 2}, {self.u8(0x47), 2}, {stack.u32(20), 0x80118D74}}},
        {{.name = "launch entered alone", .holds = {{sub_state, 1}, {self.s16(0x44), 256}}, .exit = 0x80118D74}});
}

TEST(DroppingActor, WaitsForItsParentThenDrops) {
    // The link at +0x10 names the parent at first and is overwritten with the chosen anchor when
    // the wait ends. Code after that point must not read parent fields through it.
    constexpr Place mode = parent.u8(0x5E), link = self.u32(0x10);
    const Values waiting{{state, 1}, {mode, 1}, {parent.s16(0x6C), 2}};
    // Parent mode 1 keeps the actor waiting and mode 0 lets it go. The anchor comes from the
    // parent's index 2 at that moment. The byte at +0x01 adds a call to resident_80077B5C but does
    // not end the wait.
    play({"stage-d-34", dropping_actor, {self}, {parent_and_anchors, {mode, 4}}},
         {{"notes the mode", {}, {}, {}, only({{state, 1}, {self.u8(0x47), 4}})},
          {"waits", waiting, {}, {}, only()},
          {"links to the anchor", {waiting, {mode, 0}}, {}, {}, only({{state, 2}, {self.u8(0), 1}, {link, anchor_2}})},
          {"byte +0x01 set while it waits", {waiting, {self.u8(1), 1}}, {}, {{resident_80077B5C, self}}, only()},
          {"beyond", {state, 3}, {}, {}, only()}});
    const Values linked{{state, 2}, {link, anchor_2}, {mem.u8(0x801485EE), 9}, {self.s16(0x40), -2}};
    // The drop starts 240 below the anchor's height, 2000 + 240 = 2240, with speed 4096. The -2 at
    // +0x40 is a signed index that leads to the byte holding 9. Falling again uses the old speed
    // for the move, 512 * 256, and then stores 512 + 64 = 576. The probe offset is 4 - 10 = -6,
    // and a nonzero answer moves on to sub-state 2, where the actor no longer falls.
    play({"stage-d-34", dropping_actor, {self}, {parent_and_anchors, linked}},
         {{.name = "sets up the drop",
           .calls = {{resident_8007778C, self}},
           .holds = only({{sub_state, 1},
                          {self.u8(0x2A), 9},
                          {self.u16(0x2E), 100},
                          {self.u16(0x32), 2240},
                          {self.u16(0x36), 300},
                          {vertical_speed, 4096},
                          {vertical_acceleration, 512}}),
           // the table index is read before the sub-state is stored
           .accesses = {etc, load(self.u16(0x40)), store(sub_state, 1), load(mem.u8(0x801485EE)), etc}},
          {.name = "reads the anchor's z before it stores the speeds",
           .accesses = {etc, load(anchor_2.u16(0x34)), store(vertical_speed, 4096), store(vertical_acceleration, 512),
                        store(self.u16(0x36), 300), etc}},
          {"falls",
           {{sub_state, 1}, {vertical_speed, 512}, {vertical_acceleration, 64}, {self.u16(0x84), {10, 4}}},
           {},
           {{resident_8004766C, self, 512 * 256, 64, with({{v0, 512 * 256}, {v1, 576}})},
            {resident_80049250, self, 0, -6},
            {resident_8007778C, self}},
           only({{fine_y, 512 * 256}, {vertical_speed, 576}})},
          {"the ground test reports",
           {{sub_state, 1}, {self.u8(1), 1}},
           {{resident_80049250, 1}},
           {resident_8004766C, resident_80049250, resident_8007778C, {resident_80077B5C, self}},
           {sub_state, 2}},
          {"after the ground test", {sub_state, 2}, {}, {{resident_8007778C, self}}, only()}});
}

TEST(SubStateSwitch, SwitchesOnItsSubState) {
    constexpr Place y_speed = self.s16(0x4A), speed_increment = self.u16(0x50);
    const Values moving{
        {self.u8(6), 2}, {y_speed, -512}, {speed_increment, 16}, {fine_y, 100 << 16}, {second_record.s32(0x30), 238}};
    // The limit is the second record's height less 140. Moving by -512 * 256 takes 100 to 98, and
    // 238 - 140 = 98 is not yet passed, while 237 - 140 = 97 is. Passing it resets the state to 1
    // and answers 1. Both sums wrap: 32760 + 16 is stored as -32760, and a very low second height
    // less 140 turns into a large positive limit, so the answer is 0. Sub-states 0 and 1 leave
    // through their own exits with registers prepared.
    play({"stage-d-34", 0x80119160, {self, 0, second_record}, moving},
         {{"moves", {}, {}, {}, only({{fine_y, 98 << 16}, {y_speed, -496}}), 0},
          {"past the limit",
           {second_record.s32(0x30), 237},
           {},
           {},
           only({{fine_y, 98 << 16}, {y_speed, -496}, {state, 1}, {sub_state, 0}}),
           1},
          {"speed wraps", {y_speed, 32760}, {}, {}, {y_speed, -32760}, 1},
          {"the limit wraps",
           {second_record.s32(0x30), -0x7FFFFFF6},
           {},
           {},
           only({{fine_y, 98 << 16}, {y_speed, -496}}),
           0},
          {"sub-state 3", {sub_state, 3}, {}, {}, only(), 2},
          {.name = "sub-state 0",
           .given = {sub_state, 0},
           .holds = {{v0, -2048}, {a3, self}, {t0, 1}},
           .exit = 0x801191A0},
          {.name = "sub-state 1", .given = {sub_state, 1}, .holds = {{v0, 1}, {v1, 1}}, .exit = 0x801191B0}});
    // With 5 in v1 the sub-state test would not choose the branch for 0. Entering behind it must
    // still load -2048, so the value does not depend on v1.
    play({"stage-d-34", 0x8011917C, {}, {{v1, 5}}}, {{.name = "entered past the test", .holds = {v0, -2048}}});
}

}  // namespace
}  // namespace test
