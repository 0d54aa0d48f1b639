/*
 * Tests the routine that cycles five rows of colours, called with 0 to reset and 1 to step. A row
 * has a 12-byte record holding its stream pointer, its sets and its position, plus a separate
 * timer byte. When a timer runs out, the step reads a pair of set number and duration from the
 * stream, reloads the timer, moves the pointer on by two bytes and sends the chosen set to
 * resident_80081218.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address cycle_colour_rows = 0x80113C20, resident_80081218 = 0x80081218;
constexpr Address colour_cycle_records = 0x80132B14, colour_cycle_timers = 0x8013FF40, stream = 0x80140000,
                  sets = 0x80150000;
constexpr Place progress_800BF873 = mem.u8(0x800BF873);

Place timer(int i) { return mem.u8(colour_cycle_timers + i); }
Place stream_of(int i) { return mem.u32(colour_cycle_records + 12 * i); }

/// Row i reads its pairs from stream + 16 i, its sets from sets + 0x1000 i, and lies at (16 i, 480 + i).
Values rows() {
    Values values;
    for (int i = 0; i < 5; ++i) {
        // Row i starts with the pair (i, 10 + i), so a row that used a neighbour's stream, set or
        // duration would give a different value.
        values = values
                 + Values{{stream_of(i), stream + 16 * i},
                          {mem.u32(colour_cycle_records + 12 * i + 4), sets + 0x1000 * i},
                          {mem.u16(colour_cycle_records + 12 * i + 8), 16 * i},
                          {mem.u16(colour_cycle_records + 12 * i + 10), 480 + i},
                          {mem.u8(stream + 16 * i), {u8(i), u8(10 + i)}}};
    }
    return values;
}

TEST(ColourRows, ResetClearsEveryTimer) {
    const Values set{{timer(0), {5, 6, 7, 8, 9}}, {progress_800BF873, 1}};
    // The expected stores run from timer 4 down to timer 0. The stream pointers are not rewound,
    // so a step after a reset goes on from where the rows stood.
    play({"stage-f-01", cycle_colour_rows, {0}, set},
         {{"even while progress_800BF873 is set",
           {},
           {},
           {},
           only({timer(0), {0, 0, 0, 0, 0}}),
           any,
           {{timer(4), 0}, {timer(3), 0}, {timer(2), 0}, {timer(1), 0}, {timer(0), 0}}}});
}

TEST(ColourRows, StepSendsTheRowsWhoseTimeIsUp) {
    Calls all_rows;
    Values after;
    for (int i = 0; i < 5; ++i) {
        // A set takes 32 bytes, so set i of row i lies 32 * i past that row's base.
        all_rows += Calls{{resident_80081218, halves({16 * i, 480 + i, 16, 1}), sets + 0x1000 * i + 32 * i,
                           sets + 0x1000 * i, colour_cycle_timers + i}};
        after = after + Values{{timer(i), 10 + i}, {stream_of(i), stream + 16 * i + 2}};
    }
    const Values waiting{{timer(0), {5, 5, 5, 5, 5}}};
    // A timer at 1 reaches 0 and changes its row in the same step, and one at 0 changes too. The
    // count is read as signed: 0x90 is negative and fires at once instead of counting down from
    // 144. In a back-step, 255 marks the pair and 6 is the distance in bytes: from stream + 22
    // back to stream + 16, where (3, 9) is used, leaving the pointer at stream + 18.
    play({"stage-f-01 stage-f-02", cycle_colour_rows, {1}, rows()},
         {
             {"after a reset", {}, {}, all_rows, only(after)},
             {"progress_800BF873 set", {progress_800BF873, 1}, {}, {}, only()},
             {.name = "reads the pair's set before its duration",
              .given = Values{waiting} + Values{{timer(2), 1}},
              .accesses = {etc, load(mem.u32(colour_cycle_records + 24 + 4)), load(mem.u8(stream + 32)),
                           load(mem.u8(stream + 33)), store(timer(2), 12), load(mem.u16(colour_cycle_records + 24 + 8)),
                           etc}},
             {"counting down", waiting, {}, {}, only({timer(0), {4, 4, 4, 4, 4}})},
             {"at one", Values{waiting} + Values{{timer(2), 1}}, {}, {all_rows[2]}, {{timer(2), 12}, {timer(1), 4}}},
             {"a negative count changes at once", Values{waiting} + Values{{timer(4), 0x90}}, {}, {all_rows[4]}},
             {"a back-step",
              Values{waiting}
                  + Values{{timer(1), 1},
                           {stream_of(1), stream + 16 + 6},
                           {mem.u8(stream + 16 + 6), {255, 6}},
                           {mem.u8(stream + 16), {3, 9}}},
              {},
              {{resident_80081218, any, sets + 0x1000 + 32 * 3}},
              {{timer(1), 9}, {stream_of(1), stream + 16 + 2}}},
         });
}

}  // namespace
}  // namespace test
