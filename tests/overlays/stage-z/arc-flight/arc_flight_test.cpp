/*
 * Checks a record that flies from one point to another in state 1, fades in state 2 and is handed
 * to resident_8007A624 in state 3. resident_rand and resident_sin answer with fixed values, so the
 * wanted positions, sizes and fades can be written as sums.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_sin = 0x80083E80, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), arc_hold = self.u8(3), arc_progress = self.s16(0x56),
                arc_fade = self.s16(0x5E), arc_pulse_phase = self.s16(0x60), arc_size = self.s16(0x62),
                short_position = self.s16(0x2C);

const Values path = {{self.s16(0x50), {0, 1000, -2048}}, {self.s16(0x58), {2048, 1000, 2048}}};

TEST(ArcFlight, FliesAlongItsArch) {
    // Set-up runs on into the first flight step in the same call, so progress is already 68 of
    // 2048 and z has moved by 4096 * 68 / 2048 = 136. From 2040 a step would reach 2108, so
    // progress stops at 2048; with arc_hold set, state 1 then stays.
    play({"stage-z-01", 0x801399E8, {self}, path, {{resident_rand, {0x1234, 0x0205}}, {resident_sin, 100}}},
         {
             {.name = "sets up",
              .given = {main_state, 0},
              .calls = {resident_rand, {resident_sin, 68}, {resident_sin, 0x1234 + 409}, resident_rand},
              .holds = {{main_state, 1},
                        {arc_progress, 68},
                        {arc_pulse_phase, 0x1234 + 409},
                        {short_position, {68, 1000 - 4, -2048 + 136}},
                        {arc_size, 256 + 1},
                        {arc_fade, 0x205 - 511},
                        {self.u8(1), 1}}},
             {.name = "arrives",
              .given = {{main_state, 1}, {arc_progress, 2040}},
              .calls = {{resident_sin, any}, resident_rand},
              .holds = {{main_state, 2}, {arc_progress, 2048}, {short_position, {2048, 1000, 2048}}}},
             {.name = "stays at its end",
              .given = {{main_state, 1}, {arc_progress, 2048}, {arc_hold, 1}},
              .calls = {resident_sin, resident_rand},
              .holds = {{main_state, 1}, {arc_progress, 2048}, {arc_size, 512 + 3}}},
         });
}

TEST(ArcFlight, FadesOutAndHandsOver) {
    // The fade grows by 136 a call: 100 becomes 236, and 3960 lands exactly on 4096, which is
    // enough to end state 2.
    play({"stage-z-01", 0x801399E8, {self}, {{main_state, 2}}},
         {
             {"fades", {arc_fade, 100}, {}, {}, only({{arc_fade, 236}, {self.u8(1), 1}})},
             {"faded", {arc_fade, 3960}, {}, {}, only({{arc_fade, 4096}, {main_state, 3}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"main state 4 does nothing", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
