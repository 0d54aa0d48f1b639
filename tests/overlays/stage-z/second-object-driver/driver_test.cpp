// The second object driver: its states, the start routine with its companion actor, and the finishing routine.
#include "tests/support/machine.h"

namespace test {
namespace {

// The object holds the address of linked_record at +0xC0. The start writes through that link, and
// the finish reads a word from it.
constexpr Record self = record(0), linked_record = record(1);
// stage Z: spawn_once_only_actor creates "the companion actor".
constexpr Address resident_8007778C = 0x8007778C, resident_800518FC = 0x800518FC, start = 0x801274F8, rest = 0x8012761C,
                  oscillate = 0x801279B4, stay_held = 0x80127C4C, hop = 0x80127D70, swing = 0x80127734,
                  take_variant_81 = 0x80128040, take_variant_82 = 0x80127FD0, finish = 0x80127C9C,
                  resident_8007A624 = 0x8007A624, resident_80051B70 = 0x80051B70, update_size_values = 0x80127F7C,
                  resident_80048750 = 0x80048750, spawn_once_only_actor = 0x80127168, resident_80027144 = 0x80027144,
                  resident_80074590 = 0x80074590, resident_80040B48 = 0x80040B48, resident_8004ED94 = 0x8004ED94;
// Main_state picks the phase: 0 starts, 1 is active, 2 hands over and 3 calls resident_8007A624.
// State chooses the work inside phases 1 and 2.
constexpr Place main_state = self.u8(4), state = self.u8(5), variant_flag = self.s16(0x62), flag_29 = self.u8(0x29);

TEST(SecondObjectDriver, DrivesItsStates) {
    const Values active{
        {main_state, 1}, {variant_flag, 1}, {flag_29, 5}, {mem.u32(0x80109C5C), {0x801274B8, 0x801274C8, 0x801274E0}}};
    // Both calls follow the state's own routine, and they are made even in states 2 and 5, which
    // have none.
    const Calls hop_and_swing{{hop, self}, {swing, self}};
    // An active pass clears flag_29, even if variant_flag is 0 and nothing more is done. A
    // take_variant_81 that answers 1 ends the pass before rest, hop and swing. In main state 2,
    // state 0 takes variant 82, state 1 finishes, and 2 and 9 return with nothing changed, so
    // flag_29 keeps its 5.
    play({"stage-z-01", 0x80127340, {self}, active},
         {{"state 0",
           {},
           {},
           Calls{resident_8007778C, {take_variant_81, self}, {rest, self}} + hop_and_swing,
           only({flag_29, 0})},
          {"state 0, func_80128040 answering 1", {}, {{take_variant_81, 1}}, {resident_8007778C, take_variant_81}},
          {"state 0, byte +1 set",
           {self.u8(1), 1},
           {},
           Calls{resident_8007778C, take_variant_81, rest} + hop_and_swing + Calls{{resident_800518FC, self}}},
          {"state 3", {state, 3}, {}, Calls{resident_8007778C, {oscillate, self}} + hop_and_swing},
          {"state 4", {state, 4}, {}, Calls{resident_8007778C, {stay_held, self}} + hop_and_swing},
          {"state 2", {state, 2}, {}, Calls{resident_8007778C} + hop_and_swing},
          {"state 5", {state, 5}, {}, Calls{resident_8007778C} + hop_and_swing},
          {"variant flag 0", {variant_flag, 0}, {}, {resident_8007778C}, only({flag_29, 0})},
          {"byte 0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {resident_8007778C}},
          {"starts", {main_state, 0}, {}, {{start, self}}, only()},
          {"back to variant 82", {{main_state, 2}, {state, 0}}, {}, {{take_variant_82, self}}, only()},
          {"finishes", {{main_state, 2}, {state, 1}}, {}, {{finish, self}}},
          {.name = "returns at once", .given = {{main_state, 2}, {state, 2}}, .holds = only()},
          {.name = "beyond the hand-over", .given = {{main_state, 2}, {state, 9}}, .holds = only()},
          {"main state 3", {main_state, 3}, {}, {{resident_8007A624, self}}},
          {.name = "beyond its states", .given = {main_state, 4}, .calls = {}, .holds = only()}});
}

TEST(SecondObjectDriver, StartsInEitherVariant) {
    // The second halfword is wider than 12 bits on purpose: 0x1456 is stored as 0x456, while 0x123
    // passes unchanged.
    const Values link_and_scratchpad{{self.u32(0xC0), linked_record}, {mem.u16(0x1F8001A0), {0x123, 0x1456}}};
    // Expected after a full start; main_state 1 makes the next pass an active one.
    const Values set{{linked_record.s16(0x38), {4096, 4096, 4096}},
                     {self.s16(0x64), {4096, 4096}},
                     {self.s16(0xB8), {4096, 4096, 4096}},
                     {self.s16(0x40), 20},
                     {self.u8(0), 1},
                     {main_state, 1}};
    // The value 0x20 at 0x800BFE56 selects variant 82 with variant_flag 1; without it the start
    // takes variant 81 and turns the flag from 7 to 0. A zero from resident_80048750 keeps the two
    // scratchpad values out, so +0x56 stays 9. A nonzero answer from resident_80051B70 stops the
    // start before anything is written, main_state included.
    play({"stage-z-01", start, {self}, link_and_scratchpad, {{resident_80051B70, 0}, {resident_80048750, 1}}},
         {{"variant 82",
           {mem.u16(0x800BFE56), 0x20},
           {},
           {{resident_80051B70, self, 12, 82},
            {update_size_values, self},
            {resident_80048750, self},
            {resident_800518FC, self},
            {spawn_once_only_actor, self, 0}},
           set + Values{{variant_flag, 1}, {self.u16(0x56), 0x123}, {self.u16(0x58), 0x456}}},
          {"variant 81", {variant_flag, 7}, {}, {{resident_80051B70, self, 12, 81}, etc}, {variant_flag, 0}},
          {.name = "resident_80048750 answering 0",
           .given = {self.u16(0x56), 9},
           .answers = {{resident_80048750, 0}},
           .holds = {self.u16(0x56), 9}},
          {"resident_80051B70 answering nonzero", {}, {{resident_80051B70, 1}}, {resident_80051B70}, only()}});
}

TEST(SecondObjectDriver, Finishes) {
    const Values link_and_counter{{self.u32(0xC0), linked_record},
                                  {linked_record.u32(0x40), 0x80150000},
                                  {self.s16(0x32), 200},
                                  {mem.u8(0x800BFA31), 8}};
    // The value at +0x32 drops by 150, from 200 to 50, between the two calls of resident_80027144.
    // Both get the same address, self + 0x2C, and +0x32 lies 6 bytes past it, so the order of the
    // store and the second call matters.
    const Calls finish_calls{{resident_80027144, 0x80150000, self + 0x2C, 2560, 36},
                             {resident_80074590, 12, 0, 0},
                             {resident_80027144, 0x80150000, self + 0x2C, 2560, 44, with({self.s16(0x32), 50})},
                             {resident_80074590, 12, 0, 0}};
    // The answer of resident_80040B48 decides whether the finish is recorded. If it is negative,
    // the byte at 0x800BF9CC and the counter stay as they were, but main_state still becomes 3, so
    // the object ends either way. The extra call comes when the counter goes from 9 to 10, not
    // from 8 to 9, and 255 wraps to 0 without it.
    play({"stage-z-01", finish, {self}, link_and_counter},
         {{"records the finish",
           {},
           {},
           finish_calls + Calls{{resident_80040B48, 127}},
           only({{self.s16(0x32), 50}, {mem.u8(0x800BF9CC), 0x80}, {mem.u8(0x800BFA31), 9}, {main_state, 3}})},
          {"the counter reaching 10",
           {mem.u8(0x800BFA31), 9},
           {},
           finish_calls + Calls{resident_80040B48, {resident_8004ED94, 110, 65}},
           {mem.u8(0x800BFA31), 10}},
          {"wrapping", {mem.u8(0x800BFA31), 255}, {}, finish_calls + Calls{resident_80040B48}, {mem.u8(0x800BFA31), 0}},
          {"resident_80040B48 answering negative",
           {},
           {{resident_80040B48, -1}},
           finish_calls + Calls{resident_80040B48},
           only({{self.s16(0x32), 50}, {main_state, 3}})}});
}

}  // namespace
}  // namespace test
