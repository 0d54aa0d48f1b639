// Palettes in video memory that change by a script: one channel while bit 0x10 of progress_800BFE56 is clear, two
// while it is set.
#include "game/packets.h"
#include "game/row_streams.h"
#include "overlays/stage-b/stage-set-up/set_up.h"

namespace stage_b_set_up {
namespace {

// Steps each active channel's script and, when a step falls due, hands a one-row rectangle and a
// palette's address to resident_80081218. animate_palettes() chooses the channels and either
// clears their countdowns or runs step_channel() on each. The place in a script is kept in the
// channel itself, while the countdowns are kept by index, so the first channel of either set uses
// the same countdown byte.
constexpr Address bit_clear_channel = 0x8014097C, bit_set_channels = 0x80140BAC;
constexpr u32 bit_0x10 = 0x10;  // of progress_800BFE56
constexpr Table<s8> palette_anim_countdown{0x801442C8};

constexpr Cursor<PaletteAnimChannel> channel{s0};
constexpr Int index{s2}, channel_count{s3};

Answer step_channel() {
    constexpr LocalRecord<VramRect> row{16};
    constexpr Ref<StreamStep> step{v1};
    constexpr Int palettes{a2};

    SECTION(0x80116918) {
        JOIN(0x80116918, 8);
        // A duration of 3 counts 2, 1, 0, so the next step loads on the third call after. After a
        // reset the 0 becomes -1, which also counts as due.
        if (--palette_anim_countdown[index] > 0) return done();

        BLOCK(0x80116938, 6);
        step = channel->step_cursor();
        if (step->palette_number() == StreamStep::loop_mark) {
            BLOCK(0x80116950, 4);
            // The distance is taken back from the loop mark's own address. The step found there is
            // not tested for another mark, so a loop has to lead to a real step.
            channel->step_cursor() = word(step) - step->bytes_back();
        }
        JOIN(0x80116960, 17);
        step = channel->step_cursor();
        palette_anim_countdown[index] = step->duration();
        row->x() = channel->x();
        row->width() = row_halfwords;
        row->height() = 1;
        row->y() = channel->y();
        palettes = channel->palette_base();
        // Palettes lie one after another, row_bytes apart: number 0 is at the base and number 2 at
        // base + 2 * row_bytes.
        CALL(resident_80081218(row, palettes + row_bytes * step->palette_number()), 0x801169A4, 4);
        channel->step_cursor() += StreamStep::size;
        return done();
    }
}

/// Takes a StreamRequest. A reset leaves each script where it stands.
Answer animate_palettes() {
    constexpr Frame frame{48, 24, ra, s4, s3, s2, s1, s0};
    constexpr Int request{a0}, half{v0};

    ROUTINE(0x80116884, 11) {
        half = progress_800BFE56;  // read before the frame is saved
        frame.open();
        if (half & bit_0x10) {
            BLOCK(0x801168B0, 4);
            channel = bit_set_channels;
            channel_count = 2;
        } else {
            BLOCK(0x801168C0, 3);
            channel = bit_clear_channel;
            channel_count = 1;
        }
        JOIN(0x801168CC, 2);
        if (request == palette_animation_reset) {
            BLOCK(0x801168D4, 2);
            index = 0;
            BLOCK(0x801168DC, 3);
            do {
                JOIN(0x801168E8, 5);
                // Makes the next ordinary call load a step at once. Only countdowns of the set now
                // chosen are cleared, so with one channel the second byte keeps its value.
                palette_anim_countdown[index] = 0;
            } while (++index < channel_count);
            BLOCK(0x801168FC, 2);
        } else {
            BLOCK(0x80116904, 2);
            index = 0;
            BLOCK(0x8011690C, 3);
            do {
                RUN(0x80116918, 0x801169A4, step_channel());
                JOIN(0x801169B4, 5);
                ++channel;
            } while (++index < channel_count);
        }
        BLOCK(0x801169C8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_set_up

BODY(stage_b, func_80116884, stage_b_set_up::animate_palettes());
