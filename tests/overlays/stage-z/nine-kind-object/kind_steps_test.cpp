// The stand-alone kind steps: resident_80073328, then resident_800735F4 with the step's number, the one of 88 after the
// position restore.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Address resident_80073328 = 0x80073328, resident_800735F4 = 0x800735F4;
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);

TEST(KindSteps, CallResident80073328ThenResident800735F4) {
    play({"stage-z-01", 0x801294DC, {object}},
         {{"92", {}, {}, {{resident_80073328, object}, {resident_800735F4, object, 92}}, only()}});
    play({"stage-z-01", 0x801295F4, {object}},
         {{"110", {}, {}, {{resident_80073328, object}, {resident_800735F4, object, 110}}, only()}});
    // The three halfwords from +0x88 are the saved position. They land at +0x2E, +0x32 and +0x36,
    // four bytes apart, so the copy is no plain block move. The object's +3 is 3 here so that
    // 0x800BF817 can match it in the second case.
    const Values saved{{object.u16(0x88), {600, 7, 0xFD00}}, {object.u8(3), 3}};
    // With 0x800BF816 at 1 and 0x800BF817 equal to +3, the first and third values are shifted and
    // the middle one stays 7: 600 - 621 = -21, held as 0xFFEB, and 0xFD00, which is -768, + 916 =
    // 148, or 0x94.
    play({"stage-z-01", 0x8012952C, {object}, saved},
         {{"the saved position",
           {},
           {},
           {{resident_80073328, object}, {resident_800735F4, object, 88}},
           {},
           any,
           {{object.u16(0x2E), 600}, {object.u16(0x32), 7}, {object.u16(0x36), 0xFD00}}},
          {"with the offsets",
           {{progress_800BF816, 1}, {progress_800BF817, 3}},
           {},
           {resident_80073328, resident_800735F4},
           {},
           any,
           {{object.u16(0x2E), 0xFFEB}, {object.u16(0x32), 7}, {object.u16(0x36), 0x94}}}});
}

}  // namespace
}  // namespace test
