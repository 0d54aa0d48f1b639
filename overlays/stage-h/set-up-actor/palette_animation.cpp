// Colour tables in video memory that step through lists of (frame, duration) pairs: twelve in stages H and D, nine in
// stage Q, five in stage J, each over its own tables.
#include "game/packets.h"
#include "game/row_streams.h"
#include "game/services.h"

namespace stage_h::set_up_actor {
namespace {

using namespace stage_set_up;

constexpr Cursor<PaletteAnimEntry> channel{s0, s2, 10};
constexpr Int channel_number{s1}, timer{a3};

Answer step_channel(Table<s8> palette_anim_timers) {
    constexpr LocalRecord<VramRect> rectangle{16};
    constexpr Ref<StreamStep> step{a0}, current{v0};
    constexpr Int frames{a2}, source{a1};

    SECTION(0x8010DFB8) {
        JOIN(0x8010DFB8, 8);
        timer = word(s3) + channel_number;
        if (--palette_anim_timers[channel_number] > 0) return done();

        BLOCK(0x8010DFD8, 6);
        step = channel->cursor();
        if (step->frame_number() == StreamStep::loop_marker) {
            BLOCK(0x8010DFF0, 4);
            channel->cursor() = word(step) - step->bytes_back();
        }
        JOIN(0x8010E000, 17);
        // The step is read again, whether a loop marker moved it or not; the rectangle's y is stored last.
        current = channel->cursor();
        frames = channel->frame_0();
        source = word(frames) + row_bytes * current->frame_number();
        palette_anim_timers[channel_number] = current->duration();
        rectangle->x() = channel->x();
        rectangle->width() = row_halfwords;
        rectangle->height() = 1;
        rectangle->y() = channel->y();
        CALL(resident_80081218(rectangle, source, frames), 0x8010E044, 4);
        channel->cursor() += StreamStep::size;
        return done();
    }
}

/// Takes a0 = 0 to reset, nonzero to step. A reset makes every next step due; it does not move the cursors back.
Answer animate_palettes(Array<PaletteAnimEntry> palette_anim_table, Table<s8> palette_anim_timers, int channel_count) {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Int request{a0}, timer_byte{v0};  // timer_byte walks the timers down in a reset

    // The copies share the code, and with it the places of its stores.
    STORES(0x8010DF60, 0x8010DF64, 0x8010DF68, 0x8010DF6C, 0x8010DF74, 0x8010DF88, 0x8010DFC8, 0x8010DFFC, 0x8010E018,
           0x8010E024, 0x8010E030, 0x8010E038, 0x8010E040, 0x8010E050);
    ROUTINE(0x8010DF5C, 7) {
        frame.open();
        if (request == palette_anim_reset) {
            BLOCK(0x8010DF78, 4);
            channel_number = channel_count - 1;
            timer_byte = word(palette_anim_timers) + (channel_count - 1);
            do {
                JOIN(0x8010DF88, 4);
                timer_byte.table<u8>()[0] = 0;
                timer_byte -= 1;
            } while (--channel_number >= 0);
            BLOCK(0x8010DF98, 2);
        } else {
            BLOCK(0x8010DFA0, 6);
            channel = palette_anim_table, channel_number = 0, s3 = palette_anim_timers;
            do {
                RUN(0x8010DFB8, 0x8010E044, step_channel(palette_anim_timers));
                JOIN(0x8010E054, 5);
                ++channel;
            } while (++channel_number < channel_count);
        }
        BLOCK(0x8010E068, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::set_up_actor

BODY(stage_h, func_8010DF5C, stage_h::set_up_actor::animate_palettes({0x8011AE60}, {0x801297A8}, 12));
// Stage D: the routine that steps 12 channels.
BODY(stage_d, func_80115B88, stage_h::set_up_actor::animate_palettes({0x80147D84}, {0x8014C4F0}, 12));
// Stage J: the colour-row animation.
BODY(stage_j, func_8010B9AC, stage_h::set_up_actor::animate_palettes({0x8011937C}, {0x801278CC}, 5));
// Stage Q: the rectangle animation.
BODY(stage_q, func_8010A060, stage_h::set_up_actor::animate_palettes({0x8010E0DC}, {0x8010E5FC}, 9));
