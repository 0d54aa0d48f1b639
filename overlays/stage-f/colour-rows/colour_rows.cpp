// Five rows of sixteen colours in video memory that change by their streams, while progress byte 0x800BF873 is 0.
#include "game/packets.h"
#include "game/row_streams.h"

namespace {

using namespace stage_set_up;

constexpr int colour_row_count = 5;

constexpr Array<ColourCycleRecord> colour_cycle_records{0x80132B14};
/// Frames until each row's next change; a row changes once its count, taken as signed, is no longer above 0.
constexpr Table<s8> colour_cycle_timers{0x8013FF40};

constexpr Cursor<ColourCycleRecord> row{s0};
constexpr Int index{s1}, timers{s2}, back_step{s3};
constexpr Int colour_set_base{a2}, timer_at{a3};  // the colour-set base and the timer byte, left set for the transfer

/// Takes a StreamRequest: 0 resets, clearing the timers, so the next step sends every row its current set.
Answer cycle_colour_rows() {
    constexpr Frame frame{48, 24, ra, s3, s2, s1, s0};
    constexpr LocalRecord<VramRect> rect{16};
    constexpr Ref<StreamStep> pair{v1};
    constexpr Int request{a0}, counter{v0};

    STORES(0x80113C24, 0x80113C28, 0x80113C2C, 0x80113C30, 0x80113C38, 0x80113C4C, 0x80113C9C, 0x80113CD0, 0x80113CEC,
           0x80113CF8, 0x80113D04, 0x80113D0C, 0x80113D14, 0x80113D24);
    ROUTINE(0x80113C20, 7) {
        frame.open();
        if (request != reset_streams) goto step_rows;
        BLOCK(0x80113C3C, 4);
        counter = colour_row_count - 1;
        do {
            JOIN(0x80113C4C, 4);
            colour_cycle_timers[counter] = 0;
        } while (--counter >= 0);
        BLOCK(0x80113C5C, 2);
        goto finish;

    step_rows:
        BLOCK(0x80113C64, 5);
        if (progress_800BF873) goto finish;
        BLOCK(0x80113C78, 5);
        index = 0, row = colour_cycle_records.address;
        timers = colour_cycle_timers.address, back_step = StreamStep::back_step;
        do {
            JOIN(0x80113C8C, 8);
            timer_at = timers + index;
            if (--at<s8>(word(timer_at)) > 0) goto next_row;

            BLOCK(0x80113CAC, 6);
            pair = row->stream_pointer();
            if (pair->index() == back_step) {
                BLOCK(0x80113CC4, 4);
                row->stream_pointer() = word(pair) - pair->bytes_back();  // the pair found there is used without a test
            }
            JOIN(0x80113CD4, 17);
            pair = row->stream_pointer();
            colour_set_base = row->colour_set_base();
            {
                const u32 colour_set = pair->index();
                at<u8>(word(timer_at)) = pair->duration();
                a1 = colour_set_base + row_bytes * colour_set;
            }
            rect->x() = row->x();
            rect->width() = row_halfwords;
            rect->height() = 1;
            rect->y() = row->y();
            CALL(resident_80081218(rect, a1), 0x80113D18, 4);
            row->stream_pointer() += StreamStep::size;
        next_row:
            JOIN(0x80113D28, 5);
            ++row;
        } while (++index < colour_row_count);

    finish:
        BLOCK(0x80113D3C, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_80113C20, cycle_colour_rows());
