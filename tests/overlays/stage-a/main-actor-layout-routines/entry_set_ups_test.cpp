/*
 * Checks three set-up routines by running them from prepared memory and comparing the calls they
 * make and the values they leave. The routine at 0x80112238 branches on 0x800BF871 and for some
 * values calls place_main_actor, which the second test runs by itself. That routine and the one at
 * 0x8011399C choose the main actor's position or another outcome from entry_byte, and a nonzero
 * main actor +0x181 overrides the choice. The cases of a test share one starting state, to which
 * they add their own values.
 */
#include "tests/overlays/stage-a/main-actor-layout-routines/record.h"

namespace test::stage_a_large_routines {
namespace {

constexpr Record main_actor{0x800E7E80}, mode = record(1);
constexpr Address place_main_actor = 0x80113780, resident_80044BD4 = 0x80044BD4;
constexpr Place progress_800BF871 = mem.u8(0x800BF871), entry_flag = mem.u8(0x800BF816),
                entry_byte = mem.u8(0x800BF817), progress_800BF80E = mem.u8(0x800BF80E),
                scratch_1F80019C = mem.u8(0x1F80019C), scratch_1F800184 = mem.u32(0x1F800184);

// The coordinates are signed halfwords at 0x800E7EAE and 0x800E7EB6. at_point(0, 0) serves the
// cases in which no position is written.
Values at_point(int at_x, int at_z) { return {{main_actor.s16(0x2E), at_x}, {main_actor.s16(0x36), at_z}}; }

// A nonzero 0x800BF873 cuts the run short for progress 17, while progress 3 goes on to the probe
// and state 29 with it set. When the probe answers 1, y takes the ground height of 40.
TEST(EntrySetUps, TheProgressByteChoosesTheSetUp) {
    const Calls first{{0x8006F0E4, self}, resident_80054198, 0x80055284, resident_80055D5C, 0x8003315C},
        object_state_2{{resident_object_change_state, self, 2, 0}};
    // State 2 is requested twice, before and after the placement, and both calls are expected in
    // that order.
    const Calls mode_step{first, object_state_2, 0x8001CF2C, place_main_actor, object_state_2};
    play({"stage-a", 0x80112238, {self}, {{mem.u32(0x1F800138), mode}, {ground_height, 40}}},
         {
             {"object state 2 only",
              {{mem.u32(0x1F800248), -1}, {slope, 1}, {half_58, 1}},
              {},
              {first, object_state_2},
              only({{mem.u32(0x1F800248), 0}, {self.u8(1), 1}, {slope, 0}, {half_58, 0}})},
             {"state 29",
              {{progress_800BF871, 3}, {mem.u8(0x800BF873), 1}, {half_50, 1}, {half_4A, 1}},
              {probe_ground, 1},
              {first, probe_ground, resident_80049674, {resident_object_change_state, self, 220, 0}},
              {{flag_181, 1}, {state, 29}, {sub_state, 1}, {vertical_state, 2}, {half_50, 0}, {half_4A, 0}, {y, 40}}},
             {"no ground found",
              {progress_800BF871, 17},
              {},
              {first, probe_ground, resident_object_change_state},
              {{state, 29}, {y, 0}}},
             {"0x800BF873 set",
              {{progress_800BF871, 17}, {mem.u8(0x800BF873), 1}},
              {},
              first,
              only({{self.u8(1), 1}, {y, -5132}})},
             {"mode step",
              {{progress_800BF871, 12}, {side, 1}},
              {},
              mode_step,
              {{mem.u8(0x800BF81F), 16}, {mode.u16(0x4C), {3, 1}}, {mem.u8(0x800BF818), 2}}},
             {"16", {progress_800BF871, 16}, {}, mode_step},
             {"19", {progress_800BF871, 19}, {}, mode_step},
         });
}

TEST(EntrySetUps, PlacesTheMainActorByTheEntryByte) {
    // Nine targets serve entry bytes 0 to 8. The case with 10 lies past the end and expects the
    // common work alone.
    const Values table{
        mem.u32(0x8010956C),
        {0x80113840, 0x80113854, 0x80113870, 0x80113898, 0x801138B8, 0x801138C8, 0x801138F0, 0x80113920, 0x80113978}};
    const Calls plain{{resident_80054198, main_actor}, {0x80074F24, 8}};
    // 0x1F80019C has to hold 3 at the moment of the resident_80044BD4 call. Case 3 expects 0 there
    // afterwards, so the value lasts just for the call.
    const auto registering = [](int n) {
        return Calls{
            resident_80054198, {resident_80044BD4, 0x80114C78, n, 0, 3, with({scratch_1F80019C, 3})}, 0x80074F24};
    };
    // A set +0x181 wins over the entry byte: byte 2 alone gives (11277, 5531), but with the flag
    // at 5 no position is written, the flag becomes 1 and +5 becomes 44 instead of 36. Byte 6 at
    // progress 16 and byte 7 at progress 19 also skip the position yet still register, and 19
    // drops to 18.
    play({"stage-a", place_main_actor, {}, {table, {mem.u8(0x800BF870), 8}}},
         {
             {"no such body",
              {{entry_byte, 10},
               {scratch_1F800184, 1},
               {main_actor.u8(6), 1},
               {main_actor.u8(0x16B), 1},
               {main_actor.s16(0x140), 77}},
              {},
              plain,
              only({{main_actor.u8(0x1EC), 0x80},
                    {main_actor.u8(5), {36, 0}},
                    {entry_flag, 1},
                    {scratch_1F800184, 0},
                    {main_actor.u8(0x16B), 0},
                    {mem.s16(0x1F800210), 77}})},
             {"flag_181 set",
              {{entry_byte, 2}, {main_actor.u8(0x181), 5}, {progress_800BF80E, 1}},
              {},
              plain,
              {{main_actor.u8(0), 7},
               {main_actor.u8(0x181), 1},
               {main_actor.u8(5), 44},
               {progress_800BF80E, 0},
               at_point(0, 0)}},
             {"0", {}, {}, plain, at_point(8187, 11838)},
             {"1", {entry_byte, 1}, {}, plain, {at_point(6746, 10574), {main_actor.u8(0x16B), 8}}},
             {"2", {entry_byte, 2}, {}, plain, at_point(11277, 5531)},
             {"3 with 0x800BF8AF clear", {entry_byte, 3}, {}, plain},
             {"3", {{entry_byte, 3}, {mem.u8(0x800BF8AF), 1}}, {}, registering(28), {scratch_1F80019C, 0}},
             {"4", {entry_byte, 4}, {}, registering(32)},
             {"5", {entry_byte, 5}, {}, registering(24), {{main_actor.u8(6), 5}, {main_actor.u8(0x16B), 8}}},
             {"6", {entry_byte, 6}, {}, registering(24), at_point(13952, 5604)},
             {"6 with 0x800BF871 at 16",
              {{entry_byte, 6}, {progress_800BF871, 16}},
              {},
              registering(24),
              at_point(0, 0)},
             {"7", {entry_byte, 7}, {}, registering(30), at_point(13096, 7376)},
             {"7 with 0x800BF871 at 19",
              {{entry_byte, 7}, {progress_800BF871, 19}},
              {},
              registering(30),
              {at_point(0, 0), {progress_800BF871, 18}}},
             {"8", {entry_byte, 8}, {}, plain},
         });
}

TEST(EntrySetUps, StartSetUpByTheEntryByte) {
    // 0x800E806C and 0x800E800B are main actor +0x1EC and +0x18B. Filling the six places with 1
    // beforehand exposes a missed clear, which memory starting at 0 would hide.
    const auto all = [](int value) {
        return Values{{entry_flag, value},       {mem.u8(0x800E806C), value}, {mem.u8(0x800E800B), value},
                      {scratch_1F800184, value}, {main_actor.u8(6), value},   {main_actor.u8(0x16B), value}};
    };
    const Values left{all(0), {main_actor.u8(5), 36}, {main_actor.u8(7), 0}};
    // Byte 8 writes five halfwords from 0x1F8000D2 on instead of a position: 15074 lands at
    // 0x1F8000D2, -10563 at 0x1F8000D6 and 2532 at 0x1F8000DA. For byte 5, the 5 in +6 replaces
    // the 0 that left lists for it.
    play({"stage-a", 0x8011399C, {}, {all(1), {main_actor.u8(7), 1}, {progress_800BF80E, 1}}},
         {
             {"0", {}, {}, {{resident_80054198, main_actor}}, only({left, at_point(7771, 11630)})},
             {"1", {entry_byte, 1}, {}, {resident_80054198}, at_point(6823, 10417)},
             {"5", {entry_byte, 5}, {}, {resident_80054198}, only({left, {main_actor.u8(6), 5}})},
             {"7", {entry_byte, 7}, {}, {resident_80054198}, at_point(13952, 5309)},
             {"8",
              {entry_byte, 8},
              {},
              {resident_80054198},
              only({left, {mem.s16(0x1F8000D2), {15074, 0, -10563, 0, 2532}}})},
             {"9", {entry_byte, 9}, {}, {resident_80054198}, at_point(12734, 6652)},
             {"flag_181 set",
              {{entry_byte, 2}, {main_actor.u8(0x181), 5}},
              {},
              {resident_80054198},
              only({all(0),
                    {main_actor.u8(0), 7},
                    {main_actor.u8(0x181), 1},
                    {progress_800BF80E, 0},
                    {main_actor.u8(5), 44}})},
         });
}

}  // namespace
}  // namespace test::stage_a_large_routines
