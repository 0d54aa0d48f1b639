/*
 * Plays the routine at 0x80117720, as countdown_call_test.cpp does, with the same scene and
 * expected calls, so a change to what that routine does has to be carried into both.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address set_model = 0x80051B04, sound = 0x80074590;
constexpr Address id_table = 0x8012460C;
constexpr Place countdown = self.u8(0x5E);

TEST(CountdownStepCall, HandsTheWordOfTheCountThenSounds) {
    const Values scene{
        {self.u32(0xC0), part}, {mem.u32(id_table), {0x11, 0x22, 0x33}}, {mem.u32(id_table + 4 * 254), 0xFF}};
    // The ra values fix the two call sites and with them the order of the calls. The answer 0x5A
    // comes back as the routine's own result, and the count is left as it was.
    const auto shows = [](const char* name, s32 count, s32 model) {
        return Row{
            name,   {countdown, count},
            {},     {{set_model, part, 12, model, with({ra, 0x80117754})}, {sound, 141, 0, 0, with({ra, 0x80117764})}},
            only(), 0x5A};
    };
    play({"stage-m", 0x80117720, {self}, scene, {sound, 0x5A}}, {
                                                                    shows("count 1 takes the first word", 1, 0x11),
                                                                    shows("count 3 the third", 3, 0x33),
                                                                    shows("count 255 the last", 255, 0xFF),
                                                                });
}

}  // namespace
}  // namespace test
