#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address passable = 0x80124F14, barred = 0x801250B8;
constexpr Place countdown = self.s16(0x40), delay = self.s16(0x42);

const Values passable_states = {
    {mem.u32(0x80109C00), {0x80124F54, 0x80124F9C, 0x80124FC4, 0x80124FD4, 0x80124FF8, 0x80125088}}};

TEST(BitSetWorker, LetsTheMainActorThrough) {
    play({"stage-e-07", passable, {self}, {passable_states}},
         {
             {"came in through it",
              {{matched_area_section, 9}, {section, 9}},
              {},
              {{set_up_call, self}},
              only({{countdown, 15}, {swing, 1024}, {state, 1}, {flags, 2}})},
             {"came in elsewhere", {{matched_area_section, 9 - 256}, {section, 9}}, {}, {}, only({state, 4})},
             {"counts down", {{state, 1}, {countdown, 3}}, {}, {}, only({countdown, 2})},
             {"has counted down", {{state, 1}, {countdown, 0}}, {}, {}, only({{countdown, -1}, {state, 2}})},
             {"shuts", {state, 2}, {swing_shut, 1}, {{swing_shut, self}}, only({state, 3})},
             {"the main actor leaves its zone", {{state, 3}, {zone, 4}}, {}, {}, only({{flags, 1}, {state, 4}})},
             {.name = "the main actor is back and free",
              .given = {{state, 4}, {destination, 0x0A03}, {main_sub, 0}},
              .calls = {{sound, 23, 0, 15}},
              .stores = {{flags, 2},
                         {state, 5},
                         {gate, 2},
                         {boundary_request, 1},
                         {transition, 2},
                         {style, 1},
                         {exit_to, 0x0A03}}},
             {"busy, and not touched", {{state, 4}, {main_sub, 7}}, {}, {}, only()},
             {"busy, and touched", {{state, 4}, {main_sub, 7}, {contact, 1}}, {}, {etc}, {state, 5}},
             {"opens", {state, 5}, {swing_open, 1}, {{swing_open, self}}, only({state, 6})},
             {"past the table", {state, 6}, {}, {}, only()},
         });
}

TEST(BitClearWorker, TurnsTheMainActorAway) {
    play({"stage-e-07", barred, {self}, {{side, 1}}},
         {
             {.name = "bars it",
              .calls = {{0x80054198, 0x800E7E80, self, 1}, {resident_8004ED94, 43, 65}, {sound, 25, 0, 0}},
              .stores = {{delay, 8}, {state, 1}, {gate, 2}, {main_sub, 0}, {main_step, 0}, {mem.u8(0x800E7E87), 0}}},
             {"not in its zone", {zone, 1}, {}, {}, only()},
             {"counts", {{state, 1}, {delay, 8}}, {}, {}, only({delay, 7})},
             {"turns it away",
              {{state, 1}, {delay, 0}, {gate, 2}},
              {},
              {},
              only({{delay, -1}, {state, 2}, {main_state, 4}, {main_sub, 36}, {gate, 0}, {side_flag_byte, 16}})},
             {"waits for it to leave", {state, 2}, {}, {}, only()},
             {"it has left", {{state, 2}, {zone, 3}}, {}, {}, only({state, 0})},
         });
}

}  // namespace
}  // namespace test::set_g
