/*
 * Checks an effect emitter that is driven by the state byte at +4. State 0 plays a timeline
 * against a frame counter and from frame 30 creates six companions and goes idle in state 5. State
 * 1 emits effects at random intervals until the progress byte sends it to state 3, and states 2
 * and 3 both end the actor. The table, random numbers and created records are supplied by the
 * tests, so positions and delays are exact.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1), other = record(2);
constexpr Record companions[] = {record(3), record(4), record(5), record(6), record(7), record(8)};
constexpr Address emitter = 0x801158E0, resident_8003116C = 0x8003116C, resident_800310F4 = 0x800310F4,
                  resident_rand = 0x8009A450;
constexpr Place state = self.u8(4), frame_counter = self.u8(5), emission_delay = self.u16(0x0A),
                progress_800BF9E0 = mem.u8(0x800BF9E0);
constexpr Record effect_timeline_table{0x80146F0C};

/// Entries of key, effect, a2 value and position.
Values entries(std::initializer_list<std::array<s16, 6>> rows) {
    // Each entry is six 16-bit values, 12 bytes in all, and the entries lie back to back. An empty
    // list leaves just the terminator.
    Values values;
    Record at = effect_timeline_table;
    for (const auto& row : rows) {
        values += {at.s16(0), {row[0], row[1], row[2], row[3], row[4], row[5]}};
        at = at + 12;
    }
    // A negative key ends the table. The emitter tests use -1 here and -5 in the row without a
    // timeline.
    return values + Values{at.s16(0), -1};
}

// The whole table is scanned: at frame 3 the entry with key 5 is passed over and the one behind it
// still fires. Coordinates go into the upper halves of 32-bit words, and the lower halves are not
// checked. In these rows the byte at +3 of the new record matches the low bit of the a2 value, 1
// for 1 and 0 for 2. The counter advances even when nothing is made.
TEST(EffectEmitter, PlaysItsTimeline) {  // the key of 259 never fires
    // The low byte of 259 is 3, so a key cut to 8 bits would wrongly match the frame counter of 3.
    const Values table = entries({{3, 256, 0, 1, 2, 3}, {5, 9, 0, 0, 0, 0}, {3, 7, 1, 4, 5, 6}, {259, 9, 0, 0, 0, 0}});
    play({"stage-d-12", emitter, {self}, {table, {frame_counter, 3}}, {{resident_8003116C, {made, other}}}},
         {{.name = "both entries of the frame",
           .calls = {{resident_8003116C, 256, halves({any, 1, any, 2, any, 3}), 0},
                     {resident_8003116C, 7, halves({any, 4, any, 5, any, 6}), 1}},
           .holds = only({{made.u8(3), 0}, {other.u8(3), 1}, {frame_counter, 4}})},
          {.name = "numbered by its index",
           .given = entries({{9, 9, 0, 0, 0, 0}, {3, 256, 1, 0, 0, 0}}),
           .calls = {{resident_8003116C, 256}},
           .holds = only({{made.u8(3), 1}, {frame_counter, 4}})},
          {.name = "an even a2 value",
           .given = entries({{3, 8, 2, 0, 0, 0}}),
           .calls = {{resident_8003116C, 8}},
           .holds = only({{made.u8(3), 0}, {frame_counter, 4}}),
           // the effect before the a2 value
           .accesses = {etc, load(effect_timeline_table.u16(2)), load(effect_timeline_table.u16(4)), resident_8003116C,
                        etc}},
          {"none made", {}, {{resident_8003116C, 0}}, {resident_8003116C, resident_8003116C}, only({frame_counter, 4})},
          {"progress byte at 28", {progress_800BF9E0, 28}, {}, {}, only({frame_counter, 4})},
          {"no timeline", {effect_timeline_table.s16(0), -5}, {}, {}, only({frame_counter, 4})}});
}

// The test is for 30 or more, as a counter of 200 still creates them and 29 does not. Storing
// state 5 keeps the next pass from creating six more. A companion's number follows its place in
// the calls, so when the second one fails the third still gets 3.
TEST(EffectEmitter, CreatesSixCompanionsAtThirty) {
    Values numbered;
    for (int i = 0; i < 6; ++i) numbered += {companions[i].u8(3), i + 1};
    const Calls six{{resident_800310F4, 262, -11}, {resident_800310F4, 262, -10}, {resident_800310F4, 262, -31},
                    {resident_800310F4, 262, -30}, {resident_800310F4, 262, -30}, {resident_800310F4, 262, -30}};
    play({"stage-d-12",
          emitter,
          {self},
          {entries({}), {frame_counter, 30}},
          {{resident_800310F4,
            {companions[0], companions[1], companions[2], companions[3], companions[4], companions[5]}}}},
         {{"at thirty", {}, {}, six, only({numbered, {state, 5}, {emission_delay, 5}, {frame_counter, 31}})},
          {"late, and the timeline skipped",
           {{frame_counter, 200}, {progress_800BF9E0, 30}},
           {},
           six,
           {frame_counter, 201}},
          {"twenty-nine", {frame_counter, 29}, {}, {}, only({frame_counter, 30})},
          // A companion answered as 0 is not numbered: nothing is written at address 3.
          {"resident_800310F4 answering 0",
           {},
           {{resident_800310F4, {companions[0], 0, companions[2], 0, 0, companions[5]}}},
           six,
           only({{companions[0].u8(3), 1},
                 {companions[2].u8(3), 3},
                 {companions[5].u8(3), 6},
                 {state, 5},
                 {emission_delay, 5},
                 {frame_counter, 31}})},
          {"idle", {state, 5}, {}, {}, only()}});
}

// The delay is lowered before it is tested: 1 reaches 0 and emits, while 0 wraps to 0xFFFF and
// waits. Three random numbers go into the position. The fourth, drawn after the effect is made,
// sets the next delay: 2 plus the low three bits of 0xF gives 9. A set byte at 0x800BF816, or 1 at
// 0x800E7FEB, holds the countdown still.
TEST(EffectEmitter, EmitsFromTheBoxEveryTwoToNineFrames) {
    const Values emitting{{state, 1}, {emission_delay, 1}};
    play({"stage-d-12", emitter, {self}, emitting, {{resident_rand, {0x1FF, 0x12, 0x7F, 0xF}}}},
         {{.name = "emits",
           .calls = {resident_rand,
                     resident_rand,
                     resident_rand,
                     {resident_8003116C, 257, halves({any, 10160, any, -2115, any, 5956}), -20},
                     resident_rand},
           .holds = only({emission_delay, 9})},
          {"counts down", {emission_delay, 2}, {}, {}, only({emission_delay, 1})},
          {"wraps", {emission_delay, 0}, {}, {}, only({emission_delay, 0xFFFF})},
          {"byte 0x800BF816 set", {mem.u8(0x800BF816), 1}, {}, {}, only()},
          {"+0x16B at 1", {mem.u8(0x800E7FEB), 1}, {}, {}, only()},
          {"+0x16B at 2",
           {mem.u8(0x800E7FEB), 2},
           {},
           {resident_rand, resident_rand, resident_rand, resident_8003116C, resident_rand},
           {emission_delay, 9}},
          {"to the ending state at 16", {progress_800BF9E0, 16}, {}, {}, only({state, 3})}});
}

// State 5, stored after the companions are made, falls in the idle range from 4 up, where nothing
// is called or written.
TEST(EffectEmitter, EndsOrIdles) {
    play({"stage-d-12", emitter, {self}}, {{"ending", {state, 2}, {}, {{0x8007ADD0, self}}, only()},
                                           {"ending too", {state, 3}, {}, {{0x8007ADD0, self}}, only()},
                                           {"4 and up, idle", {state, 4}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
