/*
 * Runs the behaviour routine itself, which branches first on the lifecycle: 0 sets the object up,
 * 1 runs the entry of its state, 2 handles being pushed, thrown off or collapsed, and 3 passes it
 * to resident_8007A624. Within lifecycles 1 and 2 the state indexes a table of code addresses in
 * memory, so the tests must place those tables before a call can reach an entry. The link is made,
 * moved or released in the same call, after the entry has run. Calls into the workers are checked
 * only by address and argument here.
 */
#include "tests/overlays/stage-e/behaviour-set-f/set_f.h"

namespace test::set_f {
namespace {

constexpr Address behaviour = 0x801222FC, resident_80051B70 = 0x80051B70, resident_80041194 = 0x80041194,
                  resident_8007778C = 0x8007778C, resident_8007703C = 0x8007703C, resident_80051844 = 0x80051844,
                  resident_8007A624 = 0x8007A624, resident_80080750 = 0x80080750, flight_worker = 0x8012212C,
                  collapse_worker = 0x80121F54, resident_80026100 = 0x80026100;
// main_byte_2A and main_direction_flag belong to one record at 0x800E7E80, at +0x2A and +0x147.
// The pushed fall keeps its speed at +0x50, not at +0x4A as the thrown-off flight does.
constexpr Place byte_01 = object.u8(1), hold_counter = object.u8(0x2B), contact = object.u8(0x29),
                fall_speed = object.s16(0x50), fine_y = object.s32(0x30), main_byte_2A = mem.u8(0x800E7EAA),
                main_direction_flag = mem.u8(0x800E7FC7), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF841 = mem.u8(0x800BF841);

// The first table holds eight words, for states 0 to 7 of lifecycle 1, and fills 0x20 bytes, so
// the second, for lifecycle 2, starts directly behind it. An entry's position is its state number;
// reordering the words would send states to the wrong code.
const Values tables{{mem.u32(0x80109B40),
                     {0x80122594, 0x801225A4, 0x80122648, 0x80122658, 0x80122668, 0x80122678, 0x80122688, 0x80122698}},
                    {mem.u32(0x80109B60), {0x80122728, 0x80122748, 0x80122960, 0x801229A4, 0x801229B4, 0x801229BC}},
                    {object.u32(0xC0), second_record}};
const Values placed{{x, 100}, {y, 200}, {z, 300}, {link_vertical_offset, -20}, {link_value, 160}};
// The link sits at the object's position with the vertical offset added to y: 200 - 20 is 180.
const Values link_placed{{link.u16(0x2C), 100}, {link.u16(0x2E), 180}, {link.u16(0x30), 300}};

// While resident_80051B70 answers nonzero nothing is written, so the lifecycle stays 0 and the
// next call tries again. The byte passed to resident_80041194 comes from a table with six bytes
// per kind: kind 2, column 5 is 0x80137214 + 17. Set-up leaves the object in state 7, the wake
// entry.
TEST(StageESetF, SetsUpOnceResident80051B70AnswersZero) {
    play({"stage-e-01", behaviour, {object}, tables + Values{{life, 0}, {glow_phase, 2}, {facing_flag, 1}}},
         {
             {"resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, object, 12, 20}},
              only()},
             {"set up",
              {mem.u8(0x80137214 + 6 * 2 + 5), 9},
              {},
              {{resident_80051B70, object, 12, 20},
               {resident_80041194, object, 0, 9, 0},
               {resident_8004130C, object, 1}},
              only({{object.u16(0x80), {120, 240, 60, 60}},
                    {link_value, 160},
                    {object.u16(0xB8), {4096, 4096, 4096}},
                    {life, 1},
                    {glow_phase, 0},
                    {object.u8(0), 1},
                    {kind_index, 2},
                    {second_record.u16(0x0A), 0xFC00},
                    {state, 7},
                    {object.u8(0x47), 1}})},
             {"other lifecycles do nothing", {life, 4}, {}, {}, only()},
             {"lifecycle 3 calls resident_8007A624", {life, 3}, {}, {{resident_8007A624, object}}, only()},
         });
}

// The link mark, not the pointer, decides whether a link is made. A failed attempt stores 0 over
// the stale pointer and leaves the mark at 0, so the next call tries again. Once byte +1 is 0, the
// link is marked with 3 at its own +4 and both pointer and mark are cleared, unless the no-link
// flag holds it. In the last row the hold counter goes from 5 to 4 and the chooser for state 0 is
// not called.
TEST(StageESetF, MakesReleasesAndMovesTheLink) {
    // State 8 is past the table, so no entry runs and the changes seen come from the link handling
    // alone.
    const Values no_entry = tables + placed + Values{{life, 1}, {state, 8}};
    play({"stage-e-01", behaviour, {object}, no_entry},
         {
             {"made",
              {byte_01, 1},
              {resident_8003116C, link},
              {{resident_8007778C, object}, {resident_8003116C, 515, 0, 0}, {resident_80051844, object}},
              only({link_placed,
                    {link.u32(0x10), object},
                    {link_word, link},
                    {link.u32(0x34), (160 << 16) + 256},
                    {link_mark, 1}})},
             {"none to be had",
              {{byte_01, 1}, {link_word, 0x80010000}},
              {},
              {resident_8007778C, resident_8003116C, resident_80051844},
              only({link_word, 0})},
             {"made once", {{byte_01, 1}, {link_mark, 1}}, {}, {resident_8007778C, resident_80051844}, only()},
             {"released while +1 is 0",
              {{link_mark, 1}, {link_word, link}},
              {},
              {resident_8007778C},
              only({{link.u8(4), 3}, {link_word, 0}, {link_mark, 0}})},
             {"kept while the no-link flag is set",
              {{link_mark, 1}, {link_word, link}, {no_link, 1}},
              {},
              {resident_8007778C},
              only(link_placed)},
             {"kind 3 under byte +0x2A = 16 calls resident_8007703C",
              {{kind_index, 3}, {main_byte_2A, 16}},
              {},
              {resident_8007703C},
              only()},
             {"kind 3 elsewhere", {{kind_index, 3}, {main_byte_2A, 15}}, {}, {resident_8007778C}, only()},
             {"held", {{hold_counter, 5}, {state, 0}}, {}, {resident_8007778C}, only({hold_counter, 4})},
         });
}

TEST(StageESetF, RunsTheEntryOfItsState) {
    // contact starts at 1 because the dispatcher clears it on these calls, even when the state has
    // no entry.
    const Values active = tables + Values{{life, 1}, {contact, 1}};
    const auto worker = [](const char* name, s32 value, Address routine) {
        return Row{name, {state, value}, {}, {resident_8007778C, {routine, object}}, only({contact, 0})};
    };
    // State 1 has no row here because its wait makes different calls; the next test covers it.
    const Rows rows{worker("chooser", 0, 0x80120DA0),
                    worker("look-around", 2, 0x80120F00),
                    worker("patrol", 3, 0x801210A4),
                    worker("decision", 4, 0x801213F4),
                    worker("run", 5, 0x80121678),
                    worker("extend", 6, 0x80121BAC),
                    worker("wake", 7, 0x80120C34),
                    {"no entry past the table", {state, 8}, {}, {resident_8007778C}, only({contact, 0})}};
    play({"stage-e-01", behaviour, {object}, active}, rows);
}

// The counter is lowered before it is compared with 0. From 1 it reaches 0 and the wait ends, but
// from 0 it wraps to 0xFFFF and a full round follows. The companion pointer is checked before 3 is
// written to its byte +4, so a wait without a companion ends normally. A random 6 picks the table
// byte after the one that 5 picks.
TEST(StageESetF, WaitsARandomTimeWithItsCompanion) {
    const Values waiting = tables + Values{{life, 1}, {state, 1}, {object.u32(0x14), companion}};
    play({"stage-e-12", behaviour, {object}, waiting},
         {
             {"start",
              {mem.u8(0x80137232), 3},
              {resident_rand, 6},
              {resident_8007778C, {spawn_ahead_actor, object}, resident_rand, {phase_step, object}},
              only({{wait_counter, 192}, {sub_state, 1}})},
             {"a table byte of 0 waits 65536 calls",
              {{sub_state, 1}, {wait_counter, 0}},
              {},
              {resident_8007778C, phase_step},
              only({wait_counter, 0xFFFF})},
             {"ends",
              {{sub_state, 1}, {wait_counter, 1}},
              {},
              {resident_8007778C, phase_step},
              only({{wait_counter, 0}, {state, 2}, {sub_state, 0}, {companion.u8(4), 3}})},
             {"ends without a companion",
              {{sub_state, 1}, {wait_counter, 1}, {object.u32(0x14), 0}},
              {},
              {resident_8007778C, phase_step},
              only({{wait_counter, 0}, {state, 2}, {sub_state, 0}})},
             {"done", {sub_state, 2}, {}, {resident_8007778C, phase_step}, only()},
         });
}

// The start runs the first move in the same call. There y goes from 200 to 211: 8 units, plus 3
// from the fall speed of 768 / 256. With contact the fall speed drops to 0 and just the 8 remain,
// giving 208. The fall speed is capped at 12288, and main_direction_flag gives both the sign of
// the speed and the facing flag. Either holding byte stops the movement, yet phase_step still
// runs. State 0 returns the object to lifecycle 1.
TEST(StageESetF, IsPushedAndFalls) {
    const Values pushed =
        tables + placed + Values{{life, 2}, {state, 1}, {sub_state, 1}, {second_record.u16(0x3A), 4096}};
    // The calls of one move, in order, shared by each row that moves. The third argument of
    // resident_8004954C is left open; only the object and -90 are fixed.
    const Calls push_moves{{resident_8004130C, object, 0},        {resident_80041A1C, object, 0},
                           {resident_8004954C, object, any, -90}, resident_80041AC0,
                           {resident_80041938, object, 0, 0},     phase_step};
    play({"stage-e-01", behaviour, {object}, pushed},
         {
             {"reset",
              {state, 0},
              {},
              {resident_8007778C},
              only({{life, 1}, {object.u8(0), 1}, {state, 0}, {sub_state, 0}})},
             {"start",
              {{sub_state, 0}, {heading, 10}, {base_heading, 20}},
              {resident_turn_direction, 1},
              {resident_8007778C,
               {resident_turn_direction, 10, 20, 0},
               {resident_8004130C, object, 0},
               {resident_80051B04, second_record, 12, 45},
               {resident_80026100, 4},
               push_moves},
              {{sub_state, 1},
               {glow_phase, 2},
               {facing_flag, 0},
               {speed, 9216},
               {y, 211},
               {fall_speed, 768},
               {fine_y, 211 << 16},
               {object.u16(0x84), 100},
               {object.u16(0x86), 100}}},
             {"main actor +0x147 set: the negative speed",
              {main_direction_flag, 1},
              {},
              {resident_8007778C, push_moves},
              {{speed, -9216}, {facing_flag, 1}}},
             {"at the fall limit", {fall_speed, 11800}, {}, {resident_8007778C, push_moves}, {fall_speed, 12288}},
             {"+0x29 set",
              {fall_speed, 11800},
              {resident_80041938, sets({contact, 1}, 0)},
              {resident_8007778C, push_moves},
              {{fall_speed, 0}, {y, 208}, {fine_y, 208 << 16}}},
             {"held by the gate",
              {object_gate_byte, 1},
              {},
              {resident_8007778C, phase_step},
              only({{object.u16(0x84), 100}, {object.u16(0x86), 100}})},
             {"held by byte 0x800BF841",
              {progress_800BF841, 1},
              {},
              {resident_8007778C, phase_step},
              {{sub_state, 1}, {y, 200}}},
             {"kind 3 at 15247 is clamped to 15246",
              {{kind_index, 3}, {z, 15247}},
              {},
              {resident_8007778C, push_moves},
              {z, 15246}},
             {"kind 3 at 15246 stays", {{kind_index, 3}, {z, 15246}}, {}, {resident_8007778C, push_moves}, {z, 15246}},
             {"finish",
              {sub_state, 2},
              {},
              {resident_8007778C, {resident_80051B04, second_record, 12, 47}},
              only({{object.u16(0xB8), {4096, 4096, 4096}}, {sub_state, 3}})},
         });
}

// The flight check comes before the flight: an answer of 1 sets lifecycle 3 and releases the link,
// and the flight worker is not called. Otherwise the link is placed after the worker, so that it
// follows the position of this call. Unlike in lifecycle 1, byte +1 with the mark at 0 makes no
// new link here.
TEST(StageESetF, IsThrownOffOrEnded) {
    const Values thrown = tables + placed + Values{{life, 2}, {state, 2}, {byte_01, 1}, {link_word, link}};
    play({"stage-e-01", behaviour, {object}, thrown},
         {
             {"the flight check answers 1: ended",
              {},
              {resident_80080750, 1},
              {resident_8007778C, {resident_80080750, object, 0, 0}, resident_80051844},
              only({{life, 3}, {link.u8(4), 3}, {link_word, 0}})},
             {"else the flight",
              {},
              {},
              {resident_8007778C, resident_80080750, {flight_worker, object}, {resident_80051844, object}},
              only({{state, 2}, link_placed})},
             {"collapses",
              {state, 4},
              {},
              {resident_8007778C, {collapse_worker, object}, resident_80051844},
              only(link_placed)},
             {"nothing", {{state, 5}, {byte_01, 0}}, {}, {resident_8007778C}, only()},
         });
}

// A table word that names none of a table's cases leaves for that word, and leaves it in v0.
TEST(StageESetF, LeavesForAForeignTableWord) {
    // The address must differ from every known case, or the routine would run that case instead of
    // leaving.
    constexpr Address foreign = 0x80100000;
    // The index is read once, for its bound and for the word.
    const auto leaves = [](const char* name, Address start, Place index, s32 at, Address word, Values given,
                           Accesses before) {
        // The table word is planted at word + 4 * at, four bytes per entry. The routine must leave
        // to that address with the same value as its result, and its reads must end with one load
        // of the index followed by one load of the word.
        return Row{.name = name,
                   .given = given + Values{{index, at}, {mem.u32(word + 4 * at), foreign}},
                   .result = foreign,
                   .exit = foreign,
                   .start = start,
                   .accesses = {before, load(index), load(mem.u32(word + 4 * at))}};
    };
    // Each row plants just the one word it needs, so the full tables are not given here. For the
    // patrol, sub_state 4 reads 0x80109AF0 + 16, which is 0x80109B00. State 9 of lifecycle 2 reads
    // 0x80109B84, beyond the six words placed in the other tests, so the bound there is wider than
    // those six.
    play({"stage-e-01", behaviour, {object}},
         {
             leaves("the active entries", behaviour, state, 3, 0x80109B40, {life, 1}, {etc, load(object.u8(0x2B))}),
             leaves("the pushed-or-thrown entries", behaviour, state, 9, 0x80109B60, {life, 2},
                    {etc, resident_8007778C}),
             leaves("the look-around", 0x80120F00, sub_state, 2, 0x80109AD8, {}, {}),
             leaves("the patrol", 0x801210A4, sub_state, 4, 0x80109AF0, {}, {}),
             leaves("the run", 0x80121678, sub_state, 1, 0x80109B08, {}, {}),
             leaves("the extend", 0x80121BAC, sub_state, 6, 0x80109B20, {}, {}),
         });
}

}  // namespace
}  // namespace test::set_f
