/*
 * Checks two small routines by their stores and by the value they answer: one maps a code to a
 * value, the other plays two sequences in turn, keeping its place in the record between calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place sub_state = self.u8(6), second_stage_counter = self.u8(7), status = self.u8(0x70),
                flag_byte = self.u8(0x2B);
constexpr Address resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_80042354 = 0x80042354;

TEST(CodeValues, MapsEachBitToItsValue) {
    struct Case {
        u32 code, value;
    };
    // Only the low halfword counts, and it must equal 1, 2, 4 or 8 as a whole: 0xABCD0004 is taken
    // as 4 and gives 0x34, while 3, with two bits set, falls to 0x36.
    for (const Case c : {Case{1, 0x35}, Case{2, 0x33}, Case{0x00010002, 0x33}, Case{4, 0x34}, Case{0xABCD0004, 0x34},
                         Case{8, 0x32}, Case{0, 0x36}, Case{3, 0x36}, Case{5, 0x36}, Case{7, 0x36}, Case{9, 0x36},
                         Case{0x8000, 0x36}, Case{0xFFFF, 0x36}}) {
        SCOPED_TRACE(c.code);
        // The routine leaves the sign-extended halfword in a0, so code 0x8000 ends there as
        // 0xFFFF8000.
        play({"stage-z-01",
              0x80117154,
              {c.code},
              {},
              {{0x8011719C, runs}, {0x801171A4, runs}, {0x801171AC, runs}, {0x801171B4, runs}}},
             {{"maps", {}, {}, {}, only({a0, s32(s16(c.code))}), c.value}});
    }
    play({"stage-z-01", 0x801171B4, {}, {{v0, 77}}}, {{"keeps the value", {}, {}, {}, only(), 77}});
}

TEST(TwoStageSequence, PlaysBothOnATrigger) {
    // The answer tells the caller where the sequence stands: 3 while waiting, 2 on the trigger,
    // 0xFF for a sub_state with no code, and while running whatever resident_80041098 answered. A
    // flag byte of 2 does not trigger, 3 does. Unlike the phase 2 rows of the sequencers, the
    // trigger leaves the flag byte as it is.
    play({"stage-z-01", 0x80117894, {self}},
         {
             {"waiting", {flag_byte, 2}, {}, {}, only(), 3},
             {"triggered",
              {{flag_byte, 3}, {second_stage_counter, 4}},
              {},
              {{resident_80042354, 1, 1}, {resident_80040D68, self, 0x800A3D40}},
              only({{status, 2}, {second_stage_counter, 0}, {sub_state, 1}}),
              2},
             {"running", {{sub_state, 1}, {status, 2}}, {resident_80041098, 9}, {{resident_80041098, self}}, only(), 9},
             {"the second",
              {{sub_state, 1}, {status, 255}},
              {},
              {{resident_80040D68, self, 0x8013D2B4}, {resident_80041098, self}},
              only({{self.u8(0x7A), 12}, {status, 2}, {second_stage_counter, 1}})},
             {"both played",
              {{sub_state, 1}, {status, 255}, {second_stage_counter, 1}},
              {},
              {{resident_80041098, self}},
              only({sub_state, 0})},
             {"a counter past them",
              {{sub_state, 1}, {status, 255}, {second_stage_counter, 2}},
              {},
              {{resident_80041098, self}},
              only()},
             {"past the sub-states", {sub_state, 2}, {}, {}, only(), 0xFF},
         });
}

}  // namespace
}  // namespace test
