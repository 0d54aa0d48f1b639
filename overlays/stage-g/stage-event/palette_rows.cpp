// Nine rows of sixteen colours in video memory that change by their streams, unless bit 0x4 of progress_800BFE56 is
// set.
#include "game/packets.h"
#include "game/row_streams.h"

namespace {

using namespace stage_set_up;

constexpr int stream_count = 9;
constexpr u16 streams_stop_bit = 1 << 2;  // of progress_800BFE56: while it is set, the streams do not run

constexpr Array<StreamEntry> palette_stream_table{0x80129074};
/// Calls until each stream's next change; a stream changes once its count, taken as signed, is no longer above 0.
constexpr Table<s8> palette_stream_timers{0x801390CC};

constexpr Cursor<StreamEntry> stream{s0};
constexpr Int timer_at{s1}, stream_y_at{s2}, jump_mark{s3}, timers{s4};
constexpr Int row_table{a2};  // left set for the transfer, as the game leaves it

/// Takes a StreamRequest. A reset clears the timers, so that every stream takes a step at the next call. While the
/// progress byte 0x800BF8BE is not 255, every step sends row 0 of its stream's row table.
Answer step_palette_rows() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};
    constexpr LocalRecord<VramRect> rect{16};
    constexpr Ref<StreamStep> step{v1};
    constexpr Int request{a0}, counter{v0}, row_number{a1};

    ROUTINE(0x8011321C, 10) {
        frame.open();
        if (request != stream_timers_reset) goto step_rows;
        BLOCK(0x80113244, 3);
        counter = stream_count - 1;
        do {
            JOIN(0x80113250, 4);
            palette_stream_timers[counter] = 0;
        } while (--counter >= 0);
        BLOCK(0x80113260, 2);
        goto finish;

    step_rows:
        BLOCK(0x80113268, 6);
        if (progress_800BFE56 & streams_stop_bit) goto finish;
        BLOCK(0x80113280, 9);
        stream = palette_stream_table.address, timer_at = palette_stream_timers.address;
        stream_y_at = palette_stream_table.address + 10, jump_mark = StreamStep::jump_mark;
        timers = palette_stream_timers.address, s5 = area_number.address;
        do {
            JOIN(0x801132A4, 8);
            if (--at<s8>(word(timer_at)) > 0) goto next_row;

            BLOCK(0x801132C4, 6);
            step = stream->step();
            if (step->row_number() == jump_mark) {
                BLOCK(0x801132DC, 4);
                step = word(step) - step->bytes_back();  // the step found there is used without a test
                stream->step() = step;
            }
            JOIN(0x801132EC, 5);
            row_number = 0;
            if (progress_800BF8BE == progress_255) {
                BLOCK(0x80113300, 1);
                row_number = step->row_number();
            }
            JOIN(0x80113304, 17);
            at<u8>(word(timer_at)) = step->duration();
            rect->x() = at<u16>(word(stream_y_at) - 2);
            rect->width() = row_halfwords;
            rect->height() = 1;
            rect->y() = at<u16>(word(stream_y_at));
            row_table = stream->row_table();
            CALL(resident_80081218(rect, row_table + row_bytes * row_number), 0x80113348, 4);
            stream->step() += StreamStep::size;
        next_row:
            JOIN(0x80113358, 7);
            ++stream;
            timer_at += 1;
            stream_y_at += StreamEntry::size;
        } while (s32(timer_at) < s32(timers + stream_count));

    finish:
        BLOCK(0x80113374, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_g, func_8011321C, step_palette_rows());
