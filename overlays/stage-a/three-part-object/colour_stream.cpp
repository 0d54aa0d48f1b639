// The colour stream stepper: a byte stream of (index, duration) pairs, each index naming a 32-byte item of colour data
// that is handed to resident_80081218 with a 16 x 1 rectangle. Stage A's three-part object's driver calls it; stages
// B, E, L and Q hold it too.
#include "game/game.h"
#include "game/packets.h"
#include "game/row_streams.h"

namespace {

using namespace stage_set_up;

constexpr int entry_count = 1;

Call hand_over_next_item(Ptr<ColourStreamEntry> stream, Cell<s8> timer) {
    constexpr LocalRecord<VramRect> rectangle{16};

    if (const Ptr<ColourStreamPair> pair = stream->cursor(); pair->index() == ColourStreamPair::loop_marker) {
        stream->cursor() = pair.address - pair->bytes_back();
    }
    const Ptr<ColourStreamPair> pair = stream->cursor();
    const u32 index = pair->index();
    timer = pair->duration();
    const s32 x = stream->x();  // x before y
    const s32 y = stream->y();
    set_vram_rect(rectangle, x, y, rectangle_width, 1);
    const Address colour_data = stream->colour_data();
    return resident_80081218(rectangle, colour_data + index * item_bytes, colour_data);
}

/// Takes a StreamRequest. Mode 0 clears the timers, so that the next step takes the pair at the cursor; it leaves the
/// cursor where it is.
Answer step_colour_stream(Array<ColourStreamEntry> streams, Table<s8> timers) {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Cursor<ColourStreamEntry> stream{s0, s2, 10};
    constexpr Int mode{a0}, index{s1};

    ROUTINE(0x8012579C, 8) {
        frame.open();
        if (mode == reset_streams) {
            BLOCK(0x801257BC, 10);
            for (int i = 0; i < entry_count; ++i) timers[i] = 0;
            goto finish;
        }
        BLOCK(0x801257E4, 6);
        stream = streams, s3 = timers;
        for (index = 0; index < entry_count; ++index, ++stream) {
            JOIN(0x801257FC, 9);
            if (--timers[index] <= 0) {
                BLOCK(0x80125820, 24);
                CALL(hand_over_next_item(stream, timers[index]), 0x80125880, 4);
                stream->cursor() += ColourStreamPair::size;
            }
            JOIN(0x80125890, 4);
        }
    finish:
        BLOCK(0x801258A0, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012579C, step_colour_stream({0x8014579C}, {0x801486E8}));
// stage B: "the timed row-upload routine"
BODY(stage_b, func_80123B90, step_colour_stream({0x80141584}, {0x801442D0}));
BODY(stage_e, func_8012D6B0, step_colour_stream({0x80137B3C}, {0x80138FF8}));  // stage E: "an image-cycle script"
BODY(stage_l, func_8010BEB0, step_colour_stream({0x801181EC}, {0x80125B48}));  // stage L: "the palette animation step"
BODY(stage_q, func_8010B3A8, step_colour_stream({0x8010E260}, {0x8010E608}));
