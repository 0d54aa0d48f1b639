/*
 * Runs small routines that apply the 16-bit operand at 0x72 of a record, or a fixed or register
 * value, to one byte or word. They share no order among themselves. Each returns 1 when it has
 * stored its value, and the one that tests a byte first returns 0 when it stores nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place operand = self.u16(0x72), byte_5E = self.u8(0x5E), step = self.u8(7);
constexpr Place byte_841 = mem.u8(0x800BF841), word_850 = mem.u32(0x800BF850);

TEST(OperandRoutines, Byte841TakesTheOperandsLowByte) {
    play({"stage-k", 0x8010D460, {self}},
         {
             {"sets", {operand, 0x0107}, {}, {}, only({byte_841, 7}), 1, {{byte_841, 7}}},
             {"clears", {{operand, 0}, {byte_841, 9}}, {}, {}, only({byte_841, 0}), 1},
         });
}

TEST(OperandRoutines, StepByteAddsTheOperandAndWraps) {
    // Only the low byte of the sum is kept: 3 + 0xFF05 gives 8, and 250 + 10 = 260 gives 4.
    play({"stage-k", 0x8010D474, {self}},
         {
             {"adds", {{step, 3}, {operand, 0xFF05}}, {}, {}, only({step, 8}), 1, {{step, 8}}},
             {"wraps", {{step, 250}, {operand, 10}}, {}, {}, only({step, 4}), 1},
         });
}

// Both copies count up the byte at +4 + operand.
const Rows counted_bytes{
    {"main state", {{operand, 0}, {self.u8(4), 1}}, {}, {}, only({self.u8(4), 2}), 1, {{self.u8(4), 2}}},
    {"sub-state", {{operand, 1}, {self.u8(5), 7}}, {}, {}, only({self.u8(5), 8}), 1},
    {"before +4", {{operand, -4}, {self.u8(0), 255}}, {}, {}, only({self.u8(0), 0}), 1},
    {"far", {{operand, 0x100}, {self.u8(0x104), 0x41}}, {}, {}, only({self.u8(0x104), 0x42}), 1},
};

TEST(OperandRoutines, CountsUpTheByteTheOperandNames) {
    // The operand is a signed offset from + 4, so -4 reaches the byte at + 0 and 0x100 the one at
    // + 0x104. The byte wraps from 255 to 0 without a carry into its neighbour.
    play({"stage-k", 0x8010DB44, {self}}, counted_bytes);
    play({"stage-k", 0x8010DF90, {self}}, counted_bytes);
}

TEST(OperandRoutines, Byte5EIsSet) {
    play({"stage-k", 0x8010DFB4, {self}}, {{"sets", {byte_5E, 0}, {}, {}, only({byte_5E, 1}), 1, {{byte_5E, 1}}}});
    // This entry stores whatever v0 holds on arrival, so the row must set it: 0x1234 leaves 0x34.
    play({"stage-k", 0x8010DFE0, {self}},
         {
             {"low byte of v0", {{v0, 0x1234}, {byte_5E, 0}}, {}, {}, only({byte_5E, 0x34}), 1, {{byte_5E, 0x34}}},
         });
    // Any nonzero value lets the store happen, such as 0x80, but the byte stored is 1 and not a
    // copy of the value tested.
    play({"stage-k", 0x8010DFC4, {self}},
         {
             {"byte clear", {{byte_841, 0}, {byte_5E, 9}}, {}, {}, only(), 0, {}},
             {"byte set", {{byte_841, 0x80}, {byte_5E, 9}}, {}, {}, only({byte_5E, 1}), 1, {{byte_5E, 1}}},
         });
}

TEST(OperandRoutines, Word800BF850TakesTheOperandWithItsSign) {
    // The operand is widened with its sign, so 0xFFFF becomes 0xFFFFFFFF and not 0x0000FFFF.
    play({"stage-k", 0x8010E51C, {self}},
         {
             {"negative", {operand, 0xFFFF}, {}, {}, only({word_850, 0xFFFFFFFF}), 1, {{word_850, 0xFFFFFFFF}}},
             {"positive", {{operand, 0x7FFF}, {word_850, 5}}, {}, {}, only({word_850, 0x7FFF}), 1},
         });
}

}  // namespace
}  // namespace test
