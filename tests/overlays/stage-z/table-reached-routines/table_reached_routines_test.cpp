/*
 * Checks small routines of three kinds. Four starts spawn a numbered child, one sets main actor
 * fields and then counts down, and a pair shares the word at 0x800BF868: the first keeps a
 * record's address there and the second changes that record through it. The spawning and keeping
 * routines answer 1 even when they got no record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), obtained = record(1), linked = record(2), main_actor{0x800E7E80};
constexpr Record child = record(1);  // the spawned child, whose address the routines drop

TEST(TableReachedRoutines, SpawnChildrenWithByte3Of13To16) {
    // The four starts lie 0x20 bytes apart and differ in the number they pass on.
    for (const auto& [start, number] :
         {std::pair{0x80115478u, 0}, {0x80115498u, 1}, {0x801154B8u, 2}, {0x801154D8u, 3}}) {
        play({"stage-z", start, {self}},
             {{"spawned", {}, {{0x80130D44, child}}, {{0x80130D44, self, number}}, only(), 1},
              {"no record free", {}, {{0x80130D44, 0}}, {{0x80130D44, self, number}}, only(), 1}});
    }
}

TEST(TableReachedRoutines, CountsDownAfterSettingMainActorFields) {
    constexpr Place countdown_state = self.u8(0x78), countdown = self.u16(0x40);
    // The end is the step from 0 to 0xFFFF, so after a start at 60 it is the 61st count that
    // answers 1. Counting on to 0xFFFE answers 0 again, so the 1 has to be caught in the run that
    // gives it.
    play({"stage-z", 0x801154F8, {self}, {mem.s16(0x801003F8), -300}},
         {{.name = "starts",
           .calls = {},
           .holds = only({{countdown_state, 1},
                          {countdown, 60},
                          {main_actor.u8(0x1EC), 1},
                          {main_actor.s16(0x1C2), 15082},
                          {main_actor.s16(0x1C6), -8012},
                          {main_actor.s16(0x1CA), 10342},
                          {main_actor.u16(0x1F4), {u16(-1500), 256, 576}}}),
           .result = 0},
          {"counts", {{countdown_state, 1}, {countdown, 1}}, {}, {}, only({countdown, 0}), 0},
          {"runs out", {countdown_state, 1}, {}, {}, only({countdown, 0xFFFF}), 1},
          {"goes on", {{countdown_state, 1}, {countdown, 0xFFFF}}, {}, {}, only({countdown, 0xFFFE}), 0},
          {"another state", {countdown_state, 2}, {}, {}, only(), 0}});
}

TEST(TableReachedRoutines, KeepsARecordAndSwitchesItsState) {
    constexpr Place kept_word = mem.u32(0x800BF868);
    // The halves at +0x2C, +0x30 and +0x34 of the linked record go to +0x50, +0x52 and +0x54 of
    // the obtained one, and bit 0x80 is added to +0x28, 0x11 becoming 0x91. The kept word is set
    // before 0x80074590 is called. When no record is obtained, the word keeps its earlier value.
    play({"stage-z",
          0x801155A4,
          {self},
          {{self.u32(0xDC), linked}, {linked.u16(0x2C), {1, 0, 2, 0, 3}}, {obtained.u8(0x28), 0x11}}},
         {{.name = "kept",
           .answers = {0x800310F4, obtained},
           .calls = {{0x800310F4, 1557, 0}, {0x80074590, 56, 13, 0, with({kept_word, obtained})}},
           .result = 1,
           .stores = {{obtained.u8(3), 1},
                      {obtained.u8(0x28), 0x91},
                      {obtained.u16(0x50), {1, 2}},
                      {obtained.u16(0x58), {15744, u16(-7912), 10370}},
                      {obtained.u16(0x54), 3},
                      {kept_word, obtained}}},
          {.name = "resident_800310F4 answering 0",
           .given = {kept_word, linked},
           .calls = {0x800310F4},
           .holds = only(),
           .result = 1}});
    play({"stage-z", 0x80115650, {}, {mem.u32(0x800BF868), obtained}},
         {{"switched", {}, {}, {}, only({obtained.u8(4), 3}), 1}});
}

}  // namespace
}  // namespace test
