/*
 * Runs the routine at 0x80123CFC on one record and checks, state by state, which resident routines
 * it calls and what it leaves in memory. The byte at +4 picks the path: set-up stores 1 there,
 * state 1 bobs and can count down to state 3, state 2 can also pass to state 3, and state 3 hands
 * the record on. Set-up keeps the starting height at +0x64, and state 1 works y out afresh from
 * it, so the bobbing doesn't drift.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80077B38 = 0x80077B38, resident_8004766C = 0x8004766C, resident_80077B5C = 0x80077B5C,
                  resident_sin = 0x80083E80, resident_8007778C = 0x8007778C, resident_8004D4C4 = 0x8004D4C4,
                  resident_8004B0D8 = 0x8004B0D8, resident_8007A624 = 0x8007A624;
constexpr Address bobbing_object = 0x80123CFC;
constexpr Place main_state = self.u8(4), byte_01 = self.u8(1), bob_angle = self.s16(0x4A), y = self.s16(0x32),
                count_sub_state = self.s16(0x60), count = self.s16(0x62), progress_800BF9D4 = mem.u8(0x800BF9D4),
                progress_800BF936 = mem.u8(0x800BF936);

TEST(BobbingObject, SetsUpAtItsHeight) {
    // No main_state is given, so the case rests on unset memory reading as 0. y is given as signed
    // -700 while the copy at +0x64 is checked as an unsigned halfword, hence u16(-700), which is
    // 64836.
    play({"stage-e-12", bobbing_object, {self}, {{y, -700}, {mem.u32(0x800ECF80), 0x80300000}}},
         {{"set-up",
           {},
           {},
           {{resident_80077B38, self, 0x80139294, 10}, {resident_8004766C, self}},
           only({{main_state, 1},
                 {self.u8(0), 1},
                 {self.u8(3), 2},
                 {self.u8(5), 1},
                 {self.u8(6), 2},
                 {self.u8(0xB), 16},
                 {self.u8(0x5E), 1},
                 {self.u32(0x3C), 0x80300000},
                 {self.s16(0x80), {30, 60, 60, 90}},
                 {self.u16(0x64), u16(-700)}})}});
}

TEST(BobbingObject, BobsAndMovesToState3WhenByte01StaysClear) {
    // The angle starts just under the signed 16-bit limit so that its step of 64 wraps: 0x7FF0 is
    // 32752, and 32752 + 64 = 32816 reads back as -32720.
    const Values bobbing{{main_state, 1}, {self.u16(0x64), 1000}, {bob_angle, 0x7FF0}, {byte_01, 1}};
    // The sine is asked for the angle as it was before the step. This local hides test::frame, so
    // the last case has to spell out the namespace.
    const Calls frame{
        {resident_80077B5C, self}, {resident_8004766C, self}, {resident_sin, 0x7FF0}, {resident_8007778C, self}};
    // y is the base plus a 64th of the sine, fraction dropped: 1000 - 4096 / 64 = 936, and 4095 /
    // 64 gives 63, hence 1063. The call that starts the count stores 90 without taking one off.
    // State 3 comes when the count reaches -1, so going from 1 to 0 still stays in state 1.
    play({"stage-e-12", bobbing_object, {self}, bobbing},
         {
             {"sine -4096: y 64 less", {}, {resident_sin, -4096}, frame, only({{y, 936}, {bob_angle, -32720}})},
             {"sine 4095: y 63 more", {}, {resident_sin, 4095}, frame, {{y, 1063}}},
             {"byte +0x01 clear starts the count",
              {byte_01, 0},
              {resident_sin, 0},
              frame,
              {{count_sub_state, 1}, {count, 90}}},
             {"byte +0x01 set stops it",
              {{count_sub_state, 1}, {count, 5}},
              {resident_sin, 0},
              frame,
              {{count_sub_state, 0}, {count, 5}}},
             {"the count below 0 gives state 3",
              {{byte_01, 0}, {count_sub_state, 1}, {count, 0}},
              {resident_sin, 0},
              frame,
              only({{y, 1000}, {bob_angle, -32720}, {count, -1}, {main_state, 3}, {progress_800BF9D4, 0}})},
             {"the count at 0 goes on",
              {{byte_01, 0}, {count_sub_state, 1}, {count, 1}, {progress_800BF9D4, 1}},
              {resident_sin, 0},
              frame,
              {{count, 0}, {main_state, 1}, {progress_800BF9D4, 1}}},
             {.name = "the count tests what it stored",
              .given = {{byte_01, 0}, {count_sub_state, 1}, {count, 1}},
              .answers = {resident_sin, 0},
              .accesses = {etc, load(count), store(count, 0), load(test::frame(4).u32(0)), etc}},
         });
}

TEST(BobbingObject, State2OrState3) {
    // In state 2 byte +0x05 decides: at 3 both progress bytes and main_state change, at 1 the
    // record just gets its resident_8007778C call. State 3 makes a different call instead.
    play({"stage-e-12", bobbing_object, {self}, {{main_state, 2}, {progress_800BF9D4, 1}, {progress_800BF936, 1}}},
         {
             {"state 2 with byte +0x05 at 3",
              {self.u8(5), 3},
              {},
              {{resident_8004D4C4, 65, 1}, {resident_8004B0D8, self}, {resident_8007778C, self}},
              only({{progress_800BF9D4, 0}, {progress_800BF936, 5}, {main_state, 3}})},
             {"state 2 with byte +0x05 at 1", {self.u8(5), 1}, {}, {{resident_8007778C, self}}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"no state beyond", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
