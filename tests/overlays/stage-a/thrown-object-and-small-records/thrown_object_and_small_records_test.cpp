/*
 * Runs routines of three stage overlays on prepared memory and compares the calls they make, the
 * values they leave and, in the last two tests, the stores or accesses they perform. A `play` call
 * names the overlay, the entry address, the argument records and the base memory; its rows then
 * vary that base, supply the answers of called addresses and state what must come out. The thrown
 * object is followed by its state byte from launch to rest, and the same expectations are repeated
 * for overlays whose routines differ in sign and order of the position updates.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_8007778C = 0x8007778C, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250;
// The thrown object's state is 0 for the launch, 1 while rising, 2 and 3 while falling before the
// first and second bounce, and 4 at rest. The vertical component is the middle one of three
// halfwords from +0x48, so a list written from +0x48 sets it too.
constexpr Place state = self.u8(5), speed = self.s16(0x44), vertical_component = self.s16(0x4A);

TEST(SmallRecords, AreSetUpAndWriteByte0ByTheScratchByteAndState3AfterId137) {
    constexpr Address ask_about_137 = 0x8011661C, mark_by_byte_207 = 0x80116704, resident_80040B48 = 0x80040B48;
    constexpr Place progress_800BF93D = mem.u8(0x800BF93D), scratch_1F800207 = mem.u8(0x1F800207);
    // The record is filled with 0xEE so that stores of 0, such as those at +0xD and +0x47, differ
    // from what was there. The word at +0x3C is checked at the call to 0x80077B38, where it must
    // equal the word from 0x800ECF80; its final value is left open. For id 137 an answer of 0 sets
    // bit 0x80 in the progress byte (5 becomes 0x85), while -1 leaves that byte alone; both lead
    // to state 3.
    play({"stage-a",
          ask_about_137,
          {self},
          {fill(self, 0x90, 0xEE), {progress_800BF93D, 5}, {mem.u32(0x800ECF80), 0x80150000}}},
         {
             {.name = "set up",
              .calls = {{0x80077B38, self, 0x801486EC, 3, with({self.u32(0x3C), 0x80150000})}, {0x8004B354, self, 0}},
              .holds = only({{self.u8(0xB), 16},
                             {self.u8(0xD), 0},
                             {self.u8(0x2A), 26},
                             {self.u32(0x3C), any},
                             {self.u8(0x47), 0},
                             {self.u16(0x5A), {0, 0}},
                             {self.u16(0x68), 163},
                             {self.u16(0x80), {100, 200, 40, 80}}}),
              .start = 0x80116674},
             {.name = "the scratch byte at 26",
              .given = {scratch_1F800207, 26},
              .calls = {{resident_8007778C, self}, {0x8004B374, self, 0, with({{v0, 1}, {v1, 26}})}},
              .holds = only({self.u8(0), 1}),
              .start = mark_by_byte_207},
             {.name = "another value",
              .given = {scratch_1F800207, 27},
              .holds = only({self.u8(0), 2}),
              .start = mark_by_byte_207},
             {"id 137 answered",
              {},
              {resident_80040B48, 0},
              {{resident_80040B48, 137}, {0x8004A3D4, self}},
              only({{progress_800BF93D, 0x85}, {self.u8(4), 3}}) + Values{{v1, 0x800BF870}},
              3},
             {"id 137 answers below 0", {}, {resident_80040B48, -1}, {resident_80040B48}, only({self.u8(4), 3}), 3},
         });
}

// Each flight step moves by speed times component and then adds 48 to the vertical component: from
// -1 at speed 2 the position changes by -2 and the component becomes 47. The move to state 2
// depends on the component before the addition, so -1 keeps rising and 0 starts the fall.
TEST(ThrownObject, RisesFallsAndRestsAfterTwoBounces) {
    const Values flying{{speed, 2}, {self.s16(0x48), {3, 0, 5}}};
    // Rows start afresh from the base values: "starts to fall" ends at 48, which needs the
    // component 0 from `flying` and not the 47 left by "rises". The cap is exceeded by one, 4049 +
    // 48 = 4097, to show the hold at 4096. Speed is halved by an arithmetic shift, so -5 becomes
    // -3, where a division would give -2.
    const Rows rows{
        {"launched",
         {{self.u32(0x10), parent}, {parent.s16(0x2E), {10, 0, 200, 0, 30}}, {self.u8(0x29), 1}},
         {},
         {{resident_8004766C, self}, {0x80049760, self}, {resident_8007778C, self}},
         only({{self.s16(0x2E), {10, 0, 40, 0, 30}},
               {vertical_component, -512},
               {speed, 4096},
               {self.u8(0x29), 0},
               {state, 1}})},
        {"rises",
         {{state, 1}, {vertical_component, -1}},
         {},
         {resident_8004766C, {resident_80049250, self, 0, 50}, resident_8007778C},
         {{state, 1}, {self.u8(0), 0}, {vertical_component, 47}, {self.s32(0x30), -2}}},
        {"starts to fall", {state, 1}, {}, {etc}, {{state, 2}, {self.u8(0), 1}, {vertical_component, 48}}},
        {"held at 4096",
         {{state, 2}, {vertical_component, 4049}},
         {resident_80049250, 2},
         {etc},
         {{state, 2}, {vertical_component, 4096}}},
        {"bounces",
         {{state, 3}, {speed, -5}},
         {resident_80049250, 1},
         {etc},
         {{state, 4}, {vertical_component, -256}, {speed, -3}}},
        {"at rest", {state, 4}, {resident_8007778C, 1}, {resident_8007778C, {0x80077B5C, self}}, only()},
    };
    // These shared rows name only the vertical position during flight, because the signs of the x
    // and z moves depend on the overlay; the `falling` cases check those.
    play({"stage-a", 0x80116750, {self}, flying}, rows);
    play({"stage-b-01", 0x801193D4, {self}, flying}, rows);

    // Order matters: the later 7 replaces the 0 that `flying` puts in the vertical component. The
    // products are then 2 * 3 = 6, 2 * 7 = 14 and 2 * 5 = 10.
    const Values falling{flying, {state, 2}, {vertical_component, 7}};
    play({"stage-a", 0x80116750, {self}, falling},
         {{.name = "x and z products subtracted", .holds = {self.s32(0x2C), {-6, 14, -10}}}});
    // The second row starts past the routine's head, so it has to supply the record in s0 itself.
    play({"stage-b-10", 0x801193D4, {self}, falling},
         {
             {.name = "all products added", .holds = {self.s32(0x2C), {6, 14, 10}}},
             {.name = "entered in flight",
              .given = {s0, self},
              .holds = {self.s32(0x2C), {6, 14, 10}},
              .start = 0x80119418},
         });
}

// Overlay A moves along x, z and y, overlay B along x, y and z: each store keeps its own instruction.
TEST(ThrownObject, MarksItsFlightStoresInEachOverlaysOrder) {
    const Values falling{{speed, 2}, {self.s16(0x48), {3, 0, 5}}, {state, 2}, {vertical_component, 7}};
    // The vertical component is stored last as 7 + 48 = 55, yet the move of 14 comes from the 7 it
    // held before.
    play({"stage-a", 0x80116750, {self}, falling}, {{.name = "x and z products subtracted",
                                                     .stores = {{self.s32(0x2C), -6, marked(0x80116850)},
                                                                {self.s32(0x34), -10, marked(0x80116860)},
                                                                {self.s32(0x30), 14, marked(0x80116870)},
                                                                {vertical_component, 55, marked(0x801168C0)}}}});
    play({"stage-b-10", 0x801193D4, {self}, falling}, {{.name = "all products added",
                                                        .stores = {{self.s32(0x2C), 6, marked(0x801194D4)},
                                                                   {self.s32(0x30), 14, marked(0x801194E4)},
                                                                   {self.s32(0x34), 10, marked(0x801194F4)},
                                                                   {vertical_component, 55, marked(0x80119544)}}}});
}

// The launch reads the state before its three stores; resident_8004766C finds two of the flight's products in a1 and
// a2.
TEST(ThrownObject, ReadsAndPassesInTheOrderOfItsSteps) {
    // No state is given here, and the expected load of 0 is what selects the launch. The state is
    // stored after the other fields.
    play({"stage-a", 0x80116750, {self}, {{self.u32(0x10), parent}}},
         {{.name = "launch",
           .accesses = {etc, 0x80049760, load(state, 0), store(vertical_component, -512), store(speed, 4096),
                        store(self.u8(0x29), 0), store(state, 1), etc}}});
    const Values falling{{speed, 2}, {self.s16(0x48), {3, 0, 5}}, {state, 2}, {vertical_component, 7}};
    // The 10 passed on is the z product before it is subtracted, so it stays positive although the
    // position changes by -10.
    play({"stage-a", 0x80116750, {self}, falling},
         {{.name = "x and z products subtracted", .calls = {{resident_8004766C, self, 14, 10}, etc}}});
    play({"stage-b-10", 0x801193D4, {self}, falling},
         {{.name = "all products added", .calls = {{resident_8004766C, self, 10, 14}, etc}}});

    // Where a step stores first and then advances the state, the state is read first: the instruction between the
    // stores is the only one that can add to it, and a bounce's halved speed is shifted before the state is stored.
    const Rows advances{
        {.name = "starts to fall",
         .given = {{state, 1}, {vertical_component, 0}},
         .accesses = {etc, load(vertical_component), load(state), store(self.u8(0)), store(state, 2), etc}},
        {.name = "bounces",
         .given = {{state, 3}, {speed, -5}},
         .answers = {resident_80049250, 1},
         .accesses = {etc, resident_80049250, store(vertical_component, -256), load(state), load(speed),
                      store(state, 4), store(speed, -3), etc}},
    };
    const Values flying{{speed, 2}, {self.s16(0x48), {3, 0, 5}}};
    play({"stage-a", 0x80116750, {self}, flying}, advances);
    play({"stage-b-10", 0x801193D4, {self}, flying}, advances);
}

}  // namespace
}  // namespace test
