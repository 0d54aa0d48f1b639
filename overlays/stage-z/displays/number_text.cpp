// The progress number text: a progress_flags byte plus one, formatted into a text and handed to the resident text
// routine.
#include "game/game.h"

namespace {

constexpr int text_x = 128, text_y = 112, text_style = 0, text_layer = 4;

constexpr Address number_format = 0x801097F0;

/// Callers pass their record, which it does not read.
Answer progress_number_text() {
    constexpr Frame frame{64, 56, ra};
    constexpr LocalTable<char> text{24};  // 32 bytes
    constexpr Local<u32> layer{16};

    ROUTINE(0x801124AC, 9) {
        frame.open();
        CALL(resident_print_to_buffer(text, number_format, progress_counter + 1), 0x801124D0, 7);
        layer = text_layer;
        CALL(draw_text(text_x, text_y, text_style, text), 0x801124EC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801124AC, progress_number_text());
