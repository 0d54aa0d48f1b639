/*
 * Plays two workers that step through states kept in the actor's byte +5, one ending for good and
 * one starting over. The first indexes a six-entry jump table and, once the main actor qualifies,
 * copies the actor's +0x7A into progress_800BF83A. The second starts while the group bytes match,
 * counts down, writes the main actor's state bytes and re-arms when the group bytes differ.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address bit_set_worker = 0x80124F14, bit_clear_worker = 0x801250B8;
// Both counters are signed halfwords that end at -1, so a start value of n takes n + 1 counting
// calls.
constexpr Place countdown = self.s16(0x40), countdown_42 = self.s16(0x42), half_50 = self.u16(0x50);

// The table must be seeded because the worker jumps through it; its six entries serve states 0 to
// 5, and state 6 falls outside and does nothing.
const Values bit_set_states = {
    {mem.u32(0x80109C00), {0x80124F54, 0x80124F9C, 0x80124FC4, 0x80124FD4, 0x80124FF8, 0x80125088}}};

// The match compares +0x7C as a signed halfword with a byte: 9 - 256 is 0xFF09, whose low byte is
// 9, yet it counts as different and skips to state 4. In state 4 a nonzero main_byte_05 blocks the
// path unless flag_29 is set. The stores are listed in the order they must happen, with
// progress_800BF83A last.
TEST(BitSetWorker, RunsItsSixStates) {
    play({"stage-e-07", bit_set_worker, {self}, {bit_set_states}},
         {
             {"+0x7C matches progress_800BF871",
              {{match_for_800BF871, 9}, {progress_800BF871, 9}},
              {},
              {{resident_80072EFC, self}},
              only({{countdown, 15}, {half_50, 1024}, {state, 1}, {kind_active_byte, 2}})},
             {"+0x7C differs in its high byte",
              {{match_for_800BF871, 9 - 256}, {progress_800BF871, 9}},
              {},
              {},
              only({state, 4})},
             {"counts down", {{state, 1}, {countdown, 3}}, {}, {}, only({countdown, 2})},
             {"has counted down", {{state, 1}, {countdown, 0}}, {}, {}, only({{countdown, -1}, {state, 2}})},
             {"resident_80072F14 answers",
              {state, 2},
              {resident_80072F14, 1},
              {{resident_80072F14, self}},
              only({state, 3})},
             {"the group bytes differ",
              {{state, 3}, {group_byte, 4}},
              {},
              {},
              only({{kind_active_byte, 1}, {state, 4}})},
             {.name = "the group bytes match, the main actor's +5 is 0",
              .given = {{state, 4}, {value_for_800BF83A, 0x0A03}, {main_byte_05, 0}},
              .calls = {{resident_80074590, 23, 0, 15}},
              .stores = {{kind_active_byte, 2},
                         {state, 5},
                         {object_gate_byte, 2},
                         {progress_800BF839, 1},
                         {progress_800BF80F, 2},
                         {scratch_1F800236, 1},
                         {progress_800BF83A, 0x0A03}}},
             {"+5 nonzero, +0x29 clear", {{state, 4}, {main_byte_05, 7}}, {}, {}, only()},
             {"+5 nonzero, +0x29 set", {{state, 4}, {main_byte_05, 7}, {flag_29, 1}}, {}, {etc}, {state, 5}},
             {"resident_80072E60 answers",
              {state, 5},
              {resident_80072E60, 1},
              {{resident_80072E60, self}},
              only({state, 6})},
             {"past the table", {state, 6}, {}, {}, only()},
         });
}

// countdown_42 starts at 8 and reaches -1 on the ninth counting call, which gives the main actor
// its +4 and +5 values and reopens object_gate_byte from 2 to 0. State 2 then holds until the
// group bytes differ, so the worker cannot start again while they still match.
TEST(BitClearWorker, StartsCountsAndWaits) {
    play({"stage-e-07", bit_clear_worker, {self}, {{byte_5F, 1}}},
         {
             {.name = "starts",
              .calls = {{0x80054198, 0x800E7E80, self, 1}, {resident_8004ED94, 43, 65}, {resident_80074590, 25, 0, 0}},
              .stores = {{countdown_42, 8},
                         {state, 1},
                         {object_gate_byte, 2},
                         {main_byte_05, 0},
                         {main_byte_06, 0},
                         {mem.u8(0x800E7E87), 0}}},
             {"the group bytes differ", {group_byte, 1}, {}, {}, only()},
             {"counts", {{state, 1}, {countdown_42, 8}}, {}, {}, only({countdown_42, 7})},
             {"sets the main actor's states",
              {{state, 1}, {countdown_42, 0}, {object_gate_byte, 2}},
              {},
              {},
              only({{countdown_42, -1},
                    {state, 2},
                    {main_byte_04, 4},
                    {main_byte_05, 36},
                    {object_gate_byte, 0},
                    {progress_800BF81F, 16}})},
             {"waits for the group bytes to differ", {state, 2}, {}, {}, only()},
             {"they differ", {{state, 2}, {group_byte, 3}}, {}, {}, only({state, 0})},
         });
}

}  // namespace
}  // namespace test::set_g
