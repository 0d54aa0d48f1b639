// The row upload streams: 25 timed byte streams, each step naming a 32-byte block that goes to resident_80081218 with
// a 16 x 1 rectangle. They stand still while the byte at 0x800BF873 is nonzero.
#include "game/game.h"
#include "game/packets.h"
#include "game/row_streams.h"

namespace stage_a_set_up {
namespace {

using namespace stage_set_up;

constexpr int stream_count = 25;

constexpr Array<StreamEntry> streams{0x80142EA8};
constexpr Table<s8> stream_timers{0x801485CC};

constexpr Cursor<StreamEntry> stream{s0, s2, 10};
constexpr Int index{s1};

Answer step_stream() {
    constexpr LocalRecord<VramRect> rect{16};
    constexpr Ref<StreamStep> step{v1};
    constexpr Int bank_base{a2};

    SECTION(0x8011535C) {
        JOIN(0x8011535C, 8);
        if (--stream_timers[index] > 0) return done();

        BLOCK(0x8011537C, 6);
        step = stream->position();
        if (step->index() == StreamStep::jump_mark) {
            BLOCK(0x80115394, 4);
            step = stream->position() = word(step) - step->bytes_back();
        }
        JOIN(0x801153A4, 17);
        stream_timers[index] = step->hold_count();
        {
            const s32 x = stream->x();  // x before y
            const s32 y = stream->y();
            set_vram_rect(rect, x, y, rectangle_width, 1);
        }
        bank_base = stream->base();
        CALL(resident_80081218(rect, word(bank_base) + row_bytes * step->index()), 0x801153E8, 4);
        stream->position() += StreamStep::size;
        return done();
    }
}

/// Takes a mode, a StreamRequest. A reset makes every next step due; it does not rewind the streams.
Answer step_row_upload_streams() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Int mode{a0};

    ROUTINE(0x801152F0, 7) {
        frame.open();
        if (mode == reset_streams) {
            BLOCK(0x8011530C, 4);
            index = stream_count - 1;
            do {
                JOIN(0x8011531C, 4);
                stream_timers[index] = 0;
            } while (--index >= 0);
            BLOCK(0x8011532C, 2);
        } else IF (AT(0x80115334, 5, !progress_800BF873)) {
            BLOCK(0x80115348, 5);
            stream = streams, index = 0, s3 = stream_timers;
            do {
                RUN(0x8011535C, 0x801153E8, step_stream());
                JOIN(0x801153F8, 5);
                ++stream;
            } while (++index < stream_count);
        }
        BLOCK(0x8011540C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_set_up

BODY(stage_a, func_801152F0, stage_a_set_up::step_row_upload_streams());
