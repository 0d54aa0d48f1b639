/*
 * Checks an item actor from its creation to its end. The main state selects set-up, the running
 * step of its kind, the finishing table or the final hand-over, and the kind selects between
 * rising, placed, drifting and attached motion. Items share a byte of collected bits, and drifting
 * ones also share a count and an in-use flag, so the finishing, drifting and spawning tests depend
 * on the same globals. Steps reached through the behaviour are also run by their own address where
 * both entries matter.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), position = record(2);
constexpr Address item_behaviour = 0x8013E910, rise = 0x8013E510, move_placed_item = 0x8013E64C, drift = 0x8013E790,
                  resident_8007778C = 0x8007778C, resident_8004D4C4 = 0x8004D4C4, resident_80040B48 = 0x80040B48,
                  resident_80040C00 = 0x80040C00, resident_sin = 0x80083E80, resident_actor_alloc = 0x80072DDC;
// Main state and sub-state are adjacent bytes, so {main_state, {2, 6}} sets both. The finishing
// table holds one word for each sub-state.
constexpr Place item_index = self.u8(3), main_state = self.u8(4), sub_state = self.u8(5), kind = self.u8(0x5E),
                timer = self.s16(0x40), item_bits = mem.u8(0x800BFA0C), drifting_item_count = mem.u8(0x800BFA0D),
                drifting_item_flag = mem.u32(0x800BF858), finishing_table = mem.u32(0x8010A4F8);

TEST(ItemActor, RunsItsKind) {
    // The finishing table has seven entries: sub-state 6 reads 0x8010A4F8 + 6 * 4 = 0x8010A510,
    // and 7 does nothing. The word found is jumped to as it stands, which the row with a foreign
    // word shows. Main state 3 skips resident_8007778C.
    play({"stage-b-01", item_behaviour, {self}, {main_state, 1}},
         {
             {.name = "sets up",
              .given = {main_state, 0},
              .calls = {},
              .stores = {{self.u8(0xB), 22},
                         {self.u32(0x7C), 0x8013CC28},
                         {self.u8(0xD), 1},
                         {self.u8(0), 1},
                         {self.u32(0x78), 0},
                         {self.s16(0x80), {40, 80, 40, 80}},
                         {main_state, 1}}},
             {"rising", {}, {}, {{resident_8007778C, self}, {rise, self}}},
             {"placed", {kind, 1}, {}, {resident_8007778C, {move_placed_item, self}}},
             {"drifting", {kind, 2}, {}, {resident_8007778C, {drift, self}}},
             {"no such kind", {kind, 4}, {}, {resident_8007778C}, only()},
             {"finishing entry 0x8013EB20",
              {{main_state, 2}, {finishing_table, 0x8013EB20}},
              {},
              {resident_8007778C},
              only({sub_state, 3})},
             {"entry 0x8013EBCC returns",
              {{main_state, {2, 6}}, {mem.u32(0x8010A510), 0x8013EBCC}},
              {},
              {resident_8007778C},
              only()},
             {"beyond the table", {main_state, {2, 7}}, {}, {resident_8007778C}, only()},
             {.name = "foreign word", .given = {{main_state, 2}, {finishing_table, nowhere}}, .exit = nowhere},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(ItemActor, RunsTheAttachedItemStep) {
    // The third argument is the word read through the parent at offset 0xDC, so the parent pointer
    // has to be set before this step runs.
    const Call call_8004BD64 = {0x8004BD64, self, 1, 0x80031234, 0, self + 0x60};
    for (const Address start : {item_behaviour, Address{0x8013ECF8}}) {
        // Sub-state 0 falls through into the countdown, so the timer is stored as 60 and then as
        // 59 within one call. The step that brings it from 1 to 0 still makes the call and only
        // then moves to sub-state 2.
        play({"stage-b-01",
              start,
              {self},
              {{main_state, 1}, {kind, 3}, {self.u32(0x10), parent}, {parent.u32(0xDC), 0x80031234}},
              {},
              {resident_8007778C}},
             {
                 {.name = "sub-state 0 starts the countdown",
                  .calls = {call_8004BD64},
                  .stores = {{timer, 60}, {self.s16(0x60), {0, -32, 0}}, {sub_state, 1}, {timer, 59}}},
                 {"last step", {{sub_state, 1}, {timer, 1}}, {}, {call_8004BD64}, only({{timer, 0}, {sub_state, 2}})},
                 {"sub-state 2",
                  {sub_state, 2},
                  {},
                  {{resident_8004D4C4, 117, 1, parent}, {resident_80040B48, 109}},
                  only({main_state, 3})},
                 {"unknown sub-state", {sub_state, 3}, {}, {}, only()},
             });
    }
}

TEST(ItemActor, RunsTheFinishingStep) {
    // Nothing is finished while this value is 0, so the common setup makes it nonzero and one row
    // clears it.
    constexpr Place main_actor_16E = mem.s16(0x800E7FEE);
    // These are expected calls, not given values; the order matters, and the call for a complete
    // set goes in front of them.
    const Calls given = {{resident_80040B48, 109}, {resident_8004D4C4, 117, 1}};
    for (const Address start : {item_behaviour, Address{0x8013EDD8}}) {
        // Item 2 sets bit 1 << 2, turning 0x0B into 0x0F. Only the low five bits decide
        // completeness: 0x9B becomes 0x9F, whose low bits are 0x1F, and that brings the extra
        // call. A drifting item changes the count and flag instead of the bits, and the count is
        // loaded before the flag is cleared.
        play({"stage-b-01",
              start,
              {self},
              {{main_state, 2},
               {finishing_table, 0x8013EB2C},
               {main_actor_16E, 256},
               {item_index, 2},
               {drifting_item_flag, 1}},
              {},
              {resident_8007778C}},
             {
                 {"main actor +0x16E at 0", {main_actor_16E, 0}, {}, {}, only()},
                 {"one of five", {item_bits, 0x0B}, {}, given, only({{item_bits, 0x0F}, {main_state, 3}})},
                 {"the last of five",
                  {item_bits, 0x9B},
                  {},
                  {{resident_80040C00, 108}, given},
                  only({{item_bits, 0x9F}, {main_state, 3}})},
                 {.name = "drifting",
                  .given = {{kind, 2}, {drifting_item_count, 4}},
                  .calls = given,
                  .stores = {{drifting_item_flag, 0}, {drifting_item_count, 5}, {main_state, 3}},
                  .accesses = {etc, load(drifting_item_count), store(drifting_item_flag, 0),
                               store(drifting_item_count, 5), etc}},
             });
    }
}

// Positions are 32-bit with the whole part in the upper 16 bits, so a move of one unit adds 65536.
constexpr Place x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34), sine_sample = self.s16(0x44),
                sway_phase = self.s16(0x4E), vertical_step = self.s16(0x4A);
// The factors differ in size and sign so that swapping x and z would show. The fraction 0x1234 in
// y has to survive vertical moves.
const Values factors = {{self.s16(0x48), 3}, {self.s16(0x4C), -2}, {self.s16(0x80), 40}, {y, 0x1234}};

// The last call's 40 comes from the value that the factors put at offset 0x80.
Calls motion_calls(s32 angle) {
    return {{0x8004766C, self}, {0x80049760, self}, {resident_sin, angle}, {0x8004954C, self, 40, 0}};
}

/// Each kind moves by the sine sample as it reads it back from the record, and moves its sway phase on before, between
/// or after the reads of the x and z factors.
Row sway_read_back(Accesses order) {
    // The load must follow the store directly; other accesses are allowed only before and after
    // the listed run.
    return {.name = "the sine sample is read back",
            .given = {sub_state, 1},
            .accesses = {etc, store(sine_sample), load(sine_sample), order, etc}};
}
// The three tests put these fragments in different orders: rising steps the phase last, bobbing
// steps it between the factors, and drifting steps it first.
const Accesses step_phase{load(sway_phase), store(sway_phase)}, x_factor{load(self.s16(0x48))},
    z_factor{load(self.s16(0x4C))};

TEST(ItemActor, RisesUntilBit0x80OfTheItemBitsIsSet) {
    // Starting also performs the first move: the sine is taken at phase 2048, and 64 is added
    // afterwards, giving 2112. When bit 0x80 is found, the item still makes its move in that call
    // before it becomes kind 1 in sub-state 0.
    play({"stage-b-01", rise, {self}, {factors, {item_index, 4}}, {resident_sin, 1000}},
         {
             {"starts",
              {},
              {},
              motion_calls(2048),
              only({{sub_state, 1},
                    {self.u8(0x2A), 4},
                    {vertical_step, -12},
                    {sine_sample, 1000},
                    {sway_phase, 2112},
                    {x, {3 * 488, -12 * 65536 + 0x1234, -2 * 488}}})},
             {"bit 0x80 set",
              {{sub_state, 1}, {item_bits, 0x80}, {sway_phase, -64}},
              {},
              motion_calls(-64),
              {{kind, 1}, {sub_state, 0}}},
             sway_read_back({x_factor, z_factor, step_phase}),
             {"unknown sub-state", {sub_state, 2}, {}, {}, only()},
         });
}

TEST(ItemActor, BobsAtItsPlace) {
    constexpr Address resident_rand = 0x8009A450;
    // The bob's phase advances by 32 before its sine is taken, while the sway's sine is taken
    // first and its phase then gains 128, from 3072 to 3200. A bob sample of 100 adds 100 * 64 =
    // 6400 to y. The sway sample is halved and rounded down, so -4095 is stored as -2048.
    play({"stage-b-01",
          move_placed_item,
          {self},
          {factors, {item_index, 2}, {mem.s16(0x801442B4), {10, 20, 30}}},
          {{resident_rand, 7}, {resident_sin, {100, -4095}}}},
         {
             {"starts",
              {},
              {},
              {resident_rand, {resident_sin, 1056}, {resident_sin, 3072}},
              only({{sub_state, 1},
                    {sine_sample, -2048},
                    {sway_phase, {3200, 1056}},
                    {x, {(10 << 16) - 3 * 2048, (20 << 16) + 0x1234 + 6400, (30 << 16) + 2 * 2048}}})},
             {"goes on", {sub_state, 1}, {}, {{resident_sin, 32}, {resident_sin, 0}}, {y, 0x1234 + 6400}},
             sway_read_back({x_factor, step_phase, z_factor}),
             {"unknown sub-state", {sub_state, 2}, {}, {}, only()},
         });
}

TEST(ItemActor, DriftsUntilItsTimeIsUp) {
    // Starting clears the old timer and phase, so 200 becomes 1 and the sine is taken at 0. The
    // sample is shifted by 1024 either way: 1000 gives 2024 forward and -24 backward. The item
    // ends once the timer exceeds 150: 149 counts to 150 and stays, 150 counts to 151 and ends,
    // unless the hold byte is set. An unknown sub-state moves nothing but still checks the timer.
    play({"stage-b-01", drift, {self}, {factors, {drifting_item_flag, 1}}, {resident_sin, 1000}},
         {
             {"forward",
              {{timer, 200}, {sway_phase, 5}, {mem.u16(0x1F80017C), 2}},
              {},
              motion_calls(0),
              only({{sub_state, 1},
                    {vertical_step, -4},
                    {sine_sample, 1000},
                    {sway_phase, 64},
                    {timer, 1},
                    {x, {3 * 2024, -4 * 65536 + 0x1234, -2 * 2024}}})},
             {.name = "backward",
              .given = {mem.u16(0x1F80017C), 3},
              .holds = {{self.u8(0x46), 1}, {x, -3 * 24}, {z, 2 * 24}}},
             {.name = "nearly over",
              .given = {{sub_state, 1}, {timer, 149}},
              .holds = {{main_state, 0}, {drifting_item_flag, 1}}},
             {.name = "over",
              .given = {{sub_state, 1}, {timer, 150}},
              .holds = {{main_state, 3}, {drifting_item_flag, 0}}},
             {.name = "hold byte set",
              .given = {{sub_state, 1}, {timer, 150}, {self.u8(1), 1}},
              .holds = {main_state, 0}},
             sway_read_back({step_phase, x_factor, z_factor}),
             {"unknown sub-state",
              {{sub_state, 2}, {timer, 151}},
              {},
              {},
              only({{main_state, 3}, {drifting_item_flag, 0}})},
         });
}

TEST(ItemActor, IsSpawned) {
    // The third argument lands in the item index as a single byte, so parent + 8 is expected there
    // as 8.
    const auto made = [&](int value, Word third) {
        return Values{{self.u32(0x1C), item_behaviour}, {kind, value}, {item_index, third}};
    };
    // Only the second half of each coordinate pair is the whole part, so 11, 12 and 13 arrive in
    // the upper halves of the new position.
    const Values positioned = {{self.s16(0x2E), 11}, {self.s16(0x32), 12}, {self.s16(0x36), 13}, {self.u8(0x2A), 9}};
    // The default arguments ask for a drifting item. It needs a clear flag, a count below 10 and a
    // sum with the following byte of at most 10: {9, 1} passes, while {5, 6} and a count of 10 are
    // refused without a change. The flag is set before the allocation, so it stays 1 even when no
    // record is available and the result is 0.
    play({"stage-b-19",
          0x8013EBE4,
          {position, 2, 4},
          {{position.s16(0), {1, 11, 2, 12, 3, 13}}, {mem.u8(0x800E7EAA), 9}},
          {resident_actor_alloc, self}},
         {
             {.name = "rising",
              .given = {a1, 0},
              .calls = {{resident_actor_alloc, 0, 0, 2, 71}},
              .result = self,
              .stores = {made(0, 4), positioned}},
             {.name = "placed", .given = {a1, 1}, .result = self, .stores = made(1, 4)},
             {.name = "attached",
              .given = {a1, {3, parent + 8}},
              .result = self,
              .stores = {made(3, 8), {self.u32(0x10), parent + 8}}},
             {.name = "drifting",
              .given = {drifting_item_count, {9, 1}},
              .result = self,
              .stores = {{drifting_item_flag, 1}, made(2, 4), positioned}},
             {"a drifting item exists", {drifting_item_flag, 0x100}, {}, {}, only(), 0},
             {"too many in all", {drifting_item_count, {5, 6}}, {}, {}, only(), 0},
             {"count 10", {drifting_item_count, 10}, {}, {}, only(), 0},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only({drifting_item_flag, 1}), 0},
         });
}

}  // namespace
}  // namespace test
