// Palettes in video memory: six channels that each play a script of palette numbers and hold times, and the palette
// row copy, a primitive for one row of 16 colours and the point that it goes to.
#include "game/packets.h"
#include "game/row_streams.h"
#include "overlays/stage-e/stage-set-up/stage_director.h"

namespace stage_e_set_up {
namespace {

constexpr int channel_count = 6;
constexpr int palettes_stopped = 0x02;  // in progress_800BFE56: stops the palette animation, step and reset alike

constexpr Address palette_channels = 0x801352CC;
constexpr Table<s8> palette_countdowns{0x80138FD0};

// The row that is copied, and where it goes.
constexpr int row_x = 1008, row_y = 229, copy_y = 235;

constexpr Cursor<PaletteChannel> channel{s0};
constexpr Int index{s2};

Answer step_channel() {
    constexpr LocalRecord<VramRect> row{16};
    constexpr Ref<PaletteScriptPair> pair{v1};
    constexpr Int bank{a2};

    SECTION(0x80111344) {
        JOIN(0x80111344, 8);
        if (--palette_countdowns[index] > 0) return done();

        BLOCK(0x80111364, 6);
        pair = channel->script_pair();
        if (pair->palette_number() == PaletteScriptPair::jump_mark) {
            BLOCK(0x8011137C, 4);
            pair = word(pair) - pair->bytes_back();
            channel->script_pair() = pair;
        }
        JOIN(0x8011138C, 17);
        palette_countdowns[index] = pair->hold_frames();
        row->x() = channel->x();
        row->y() = channel->y();
        row->width() = row_halfwords;
        row->height() = 1;
        bank = channel->palette_bank();
        CALL(resident_80081218(row, bank + row_bytes * pair->palette_number()), 0x801113D0, 4);
        channel->script_pair() += PaletteScriptPair::size;
        return done();
    }
}

/// Takes a0 = palette_reset or palette_step. A reset leaves each script where it stands, so every channel uploads on
/// the next step.
Answer play_palette_scripts_body() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Int request{a0};

    ROUTINE(0x801112C0, 11) {
        frame.open();
        if (progress_800BFE56 & palettes_stopped) goto finish;
        BLOCK(0x801112EC, 2);
        if (request == palette_reset) {
            BLOCK(0x801112F4, 3);
            index = channel_count - 1;
            do {
                JOIN(0x80111300, 4);
                palette_countdowns[index] = 0;
            } while (--index >= 0);
            BLOCK(0x80111310, 2);
            goto finish;
        }
        BLOCK(0x80111318, 4);
        if (progress_800BF873 != 0) goto finish;
        BLOCK(0x80111328, 7);
        channel = palette_channels;
        index = 0;
        do {
            RUN(0x80111344, 0x801113D0, step_channel());
            JOIN(0x801113E0, 5);
            ++channel;
        } while (++index < channel_count);

    finish:
        BLOCK(0x801113F4, 7);
        return frame.ret();
    }
}

/// Appends the palette row copy primitive: the 24-byte rectangle primitive of the 16 by 1 area at (1008, 229) and the
/// destination point (1008, 235), linked into the current ordering table's first slot.
Answer copy_palette_row() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr LocalRecord<VramRect> row{16};
    constexpr Ref<RectPrimitive> primitive{s1};

    ROUTINE(0x80111BE0, 19) {
        frame.open();
        set_vram_rect(row, row_x, row_y, row_halfwords, 1);
        primitive = prim_buffer_ptr;
        CALL(resident_setup_rect_primitive(primitive, row, row_x, copy_y), 0x80111C2C, 4);
        CALL(resident_link_primitive(ot_base_ptr, primitive), 0x80111C3C, 7);
        prim_buffer_ptr = word(primitive) + RectPrimitive::size;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_up

BODY(stage_e, func_801112C0, stage_e_set_up::play_palette_scripts_body());
BODY(stage_e, func_80111BE0, stage_e_set_up::copy_palette_row());
