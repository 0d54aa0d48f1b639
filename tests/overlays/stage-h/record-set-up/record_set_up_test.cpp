#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place progress_800BFA1A = mem.u8(0x800BFA1A), main_state = self.u8(4);

/// The record's stores come before the calls that follow them.
const Calls prepared{{0x8006F0E4},
                     {{0x80055D5C, self, with({self.u8(1), 1})}},
                     {{0x80054198, self, with({{self.u16(0x142), 0}, {self.u16(0x58), 0}})}},
                     {{0x80055284, self}},
                     {{0x80054D14, self, 2, 0}},
                     {{0x8003315C, self}}};

/// The rows for a stage whose own bit of the progress byte is `bit`. With `leaves_path` the routine is held to leave
/// the tested bit, or the main state that it stored, in v0.
Rows set_up_rows(u8 bit, bool leaves_path = false) {
    const Values stores{{mem.u8(0x1F80027E), 1}, {self.u8(1), 1}, {self.u16(0x142), 0}, {self.u16(0x58), 0}};
    return {
        {.name = "bit clear",
         .given = {progress_800BFA1A, u8(~bit)},
         // The main state is stored after the last call.
         .calls = {prepared, {{0x80042354, 1, 5}}, {{0x8001CF2C, with({main_state, 7})}}},
         .holds = only(stores + Values{{main_state, 4}}),
         .result = leaves_path ? Word{4} : any,
         .stores = stores + Values{{main_state, 4}}},
        {.name = "bit set",
         .given = {progress_800BFA1A, bit},
         .calls = prepared,
         .holds = only(stores),
         .result = leaves_path ? Word{bit} : any,
         .stores = stores},
    };
}

TEST(RecordSetUp, PreparesTheRecordAndSetsMainState4WhileItsProgressBitIsClear) {
    const Values given{{main_state, 7}, {self.u16(0x142), 9}, {self.u16(0x58), 9}};
    play({"stage-h-01", 0x8010B960, {self}, given}, set_up_rows(0x20));
    play({"stage-j-01", 0x8010B338, {self}, given}, set_up_rows(0x01, true));
    play({"stage-l-01", 0x8010B450, {self}, given}, set_up_rows(0x10));
    play({"stage-o-04", 0x8010CC28, {self}, given}, set_up_rows(0x04));
}

}  // namespace
}  // namespace test
