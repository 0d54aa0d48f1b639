/*
 * Steps nine independent row animations, each with a timer byte and a 12-byte table entry. An
 * argument of 0 zeroes the timers, and 1 advances them. When a timer runs out, the entry's stream
 * gives a row number and a duration, the row is sent to the entry's rectangle through
 * resident_80081218, and the stream pointer moves on by two bytes. The helpers lay out a table
 * whose entries all differ, so a mix-up between entries shows in the expected values.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address step_palette_rows = 0x8011321C, resident_80081218 = 0x80081218;
constexpr Address palette_stream_table = 0x80129074, palette_stream_timers = 0x801390CC, stream = 0x80140000,
                  row_tables = 0x80150000;
constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), progress_800BF8BE = mem.u8(0x800BF8BE);
constexpr int stream_count = 9;

Place timer(int i) { return mem.u8(palette_stream_timers + i); }
// A table entry is 12 bytes: stream pointer at +0, row table at +4, and the rectangle's x and y as
// halves at +8 and +10.
Place stream_of(int i) { return mem.u32(palette_stream_table + 12 * i); }

/// Entry i reads its steps from stream + 16 i, its rows from row_tables + 0x1000 i, and its rectangle lies at
/// (16 i, 480 + i); its first step names row i + 1 for 10 + i calls. Byte 0x800BF8BE reads 255, so the rows are taken
/// from the streams.
Values streams() {
    Values values{{progress_800BF8BE, 255}};
    for (int i = 0; i < stream_count; ++i) {
        values = values
                 + Values{{stream_of(i), stream + 16 * i},
                          {mem.u32(palette_stream_table + 12 * i + 4), row_tables + 0x1000 * i},
                          {mem.u16(palette_stream_table + 12 * i + 8), 16 * i},
                          {mem.u16(palette_stream_table + 12 * i + 10), 480 + i},
                          {mem.u8(stream + 16 * i), {u8(i + 1), u8(10 + i)}}};
    }
    return values;
}

Values every_timer(u8 value) {
    Values values;
    for (int i = 0; i < stream_count; ++i) values = values + Values{{timer(i), value}};
    return values;
}

TEST(PaletteRows, ResetClearsEveryTimerFromTheLast) {
    Values stores;
    // The condition tests i before lowering it, so the body sees 8 down to 0. That order matters
    // because stores is compared as a sequence.
    for (int i = stream_count; i--;) stores = stores + Values{{timer(i), 0}};
    play({"stage-g-01", step_palette_rows, {0}, every_timer(5) + Values{{progress_800BFE56, 4}}},
         {{"even while the stop bit is set", {}, {}, {}, only(every_timer(0)), any, stores}});
}

TEST(PaletteRows, StepSendsTheRowsWhoseTimeIsUp) {
    Calls all_rows;
    Values after;
    for (int i = 0; i < stream_count; ++i) {
        // A row is 32 bytes, matching a rectangle 16 halves wide and 1 high. Entry 2 sends row 3
        // from 0x80150000 + 0x2000 + 96 = 0x80152060 to (32, 482).
        all_rows += Calls{{resident_80081218, halves({16 * i, 480 + i, 16, 1}), row_tables + 0x1000 * i + 32 * (i + 1),
                           row_tables + 0x1000 * i}};
        after = after + Values{{timer(i), 10 + i}, {stream_of(i), stream + 16 * i + 2}};
    }
    // At 5 a timer only drops to 4, which keeps the other entries silent while a row tests one of
    // them.
    const Values waiting = every_timer(5);
    // The timer is lowered first and the entry steps if the result, taken as signed, is 0 or less:
    // 1 gives 0 and steps, 2 gives 1 and waits, 0x81 gives -128 and steps. The stop bit is 4,
    // which 0xFFFB leaves clear. A step of 255, 6 moves the stream back 6 bytes from itself, and
    // the step found there is used in the same call. Sending row 0 still takes the duration from
    // the stream, so timer 3 becomes 13.
    play({"stage-g-01 stage-g-08", step_palette_rows, {1}, streams()},
         {
             {"after a reset", {}, {}, all_rows, only(after)},
             {"the stop bit set", {progress_800BFE56, 0xFFFF}, {}, {}, only()},
             {"other bits of progress_800BFE56 set",
              Values{waiting} + Values{{progress_800BFE56, 0xFFFB}},
              {},
              {},
              only(every_timer(4))},
             {"counting down", waiting, {}, {}, only(every_timer(4))},
             {"at one", Values{waiting} + Values{{timer(2), 1}}, {}, {all_rows[2]}, {{timer(2), 12}, {timer(1), 4}}},
             {"at two", Values{waiting} + Values{{timer(8), 2}}, {}, {}, {timer(8), 1}},
             {"a timer of 0x81 steps at once", Values{waiting} + Values{{timer(8), 0x81}}, {}, {all_rows[8]}},
             {"byte 0x800BF8BE below 255 sends row 0",
              Values{waiting} + Values{{timer(3), 1}, {progress_800BF8BE, 254}},
              {},
              {{resident_80081218, any, row_tables + 0x3000}},
              {{timer(3), 13}, {stream_of(3), stream + 48 + 2}}},
             {"a jump step",
              Values{waiting}
                  + Values{{timer(1), 1},
                           {stream_of(1), stream + 16 + 6},
                           {mem.u8(stream + 16 + 6), {255, 6}},
                           {mem.u8(stream + 16), {3, 9}}},
              {},
              {{resident_80081218, any, row_tables + 0x1000 + 32 * 3}},
              {{timer(1), 9}, {stream_of(1), stream + 16 + 2}}},
             {.name = "an entry's step reads the step once, then the rectangle, then the row table",
              .given = Values{waiting} + Values{{timer(0), 1}},
              .accesses = {etc, load(timer(0)), store(timer(0)), load(stream_of(0)), load(mem.u8(stream)),
                           load(progress_800BF8BE), load(mem.u8(stream)), load(mem.u8(stream + 1)), store(timer(0)),
                           load(mem.u16(palette_stream_table + 8)), load(mem.u16(palette_stream_table + 10)),
                           load(mem.u32(palette_stream_table + 4)), resident_80081218, load(stream_of(0)),
                           store(stream_of(0)), etc}},
         });
}

TEST(PaletteRows, EntersAfterATransfer) {
    // The host comes back after the last row's transfer: the stream steps on and the walk ends.
    const Address last = palette_stream_table + 12 * 8;
    // The registers hold the walk's place at entry 8: s0 is the entry, s1 its timer and s2 its y
    // half. The timer does not change here because its new duration is stored before the transfer,
    // while the stream pointer is stored after it.
    play({"stage-g-08",
          0x80113348,
          {},
          streams()
              + Values{{s0, last},
                       {s1, palette_stream_timers + 8},
                       {s2, last + 10},
                       {s3, 255},
                       {s4, palette_stream_timers}}},
         {{"the last row", {}, {}, {}, only({stream_of(8), stream + 16 * 8 + 2})}});
}

}  // namespace
}  // namespace test
