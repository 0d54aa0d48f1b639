/*
 * Plays the routine at 0x80117720, which uses the count byte +0x5E to pick a word from a table,
 * hands it to resident_80051B04 with the linked record, calls resident_80074590 and returns that
 * call's answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590;
constexpr Address countdown_id_table = 0x8012460C;
constexpr Place countdown_5E = self.u8(0x5E);

TEST(CountdownStepCall, HandsTheWordOfTheCountToResident80051B04) {
    // The table is read at 4 * (count - 1), so count 3 takes the word at +8, 0x33. The word at 4 *
    // 254 is filled in for the largest count a byte can hold.
    const Values scene{{self.u32(0xC0), linked},
                       {mem.u32(countdown_id_table), {0x11, 0x22, 0x33}},
                       {mem.u32(countdown_id_table + 4 * 254), 0xFF}};
    const auto shows = [](const char* name, s32 count, s32 id_word) {
        return Row{name,
                   {countdown_5E, count},
                   {},
                   {{resident_80051B04, linked, 12, id_word, with({ra, 0x80117754})},
                    {resident_80074590, 141, 0, 0, with({ra, 0x80117764})}},
                   only(),
                   0x5A};
    };
    play({"stage-m", 0x80117720, {self}, scene, {resident_80074590, 0x5A}},
         {
             shows("count 1 takes the first word", 1, 0x11),
             shows("count 3 the third", 3, 0x33),
             shows("count 255 the word at 4 x 254", 255, 0xFF),
         });
}

}  // namespace
}  // namespace test
