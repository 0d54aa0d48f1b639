/*
 * Checks a controller that goes by the state byte at +4. State 0 moves to 1 before it calls
 * spawn_table, so that call already sees the new state. State 1 asks resident_80026AD0 whether a
 * list is due, spawns it on a nonzero answer, and ends with resident_80026A68 either way.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_spawn_controller = 0x8010D76C, spawn_table = 0x8010D5F4, resident_80026AD0 = 0x80026AD0,
                  resident_80026A68 = 0x80026A68, resident_8007ADD0 = 0x8007ADD0;
constexpr Place main_state = self.u8(4), spawn_list_index = self.u8(3);

TEST(SpawnController, SetsUpOnceThenSpawnsWhenAListIsDue) {
    // The list 0xC7 has to arrive as 0xC7, so the byte is passed on unsigned, and an answer of -1
    // counts as due just like 1. States from 4 up to 255 fall through without a call.
    play(
        {"stage-o-04", run_spawn_controller, {self}},
        {
            {.name = "sets up with the state already running",
             .calls = {{spawn_table, self, 0, with({main_state, 1})}, {0x800752B4, 0}, {0x80075D24, 0x1FFF}},
             .holds = only({main_state, 1}),
             .stores = {{main_state, 1}}},
            {"no list due: nothing spawned, still handed on",
             {main_state, 1},
             {},
             {{resident_80026AD0, self}, {resident_80026A68, self}},
             only()},
            {"the list that the record names",
             {{main_state, 1}, {spawn_list_index, 0xC7}},
             {resident_80026AD0, 1},
             {{resident_80026AD0, self}, {spawn_table, self, 0xC7}, {resident_80026A68, self}},
             only()},
            {"any nonzero answer",
             {main_state, 1},
             {resident_80026AD0, -1},
             {{resident_80026AD0, self}, {spawn_table, self, 0}, {resident_80026A68, self}},
             only()},
            {"state 2 idles", {main_state, 2}, {}, {}, only()},
            {"state 3 hands the record to resident_8007ADD0", {main_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
            {"state 4 does nothing", {main_state, 4}, {}, {}, only()},
            {"nor does state 255", {main_state, 255}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test
