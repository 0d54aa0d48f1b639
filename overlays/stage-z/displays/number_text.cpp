// The progress number text: a progress_flags byte plus one, formatted into a text and handed to resident_80079374.
#include "game/game.h"

namespace {

constexpr int resident_80079374_a0 = 128, resident_80079374_a1 = 112, resident_80079374_a2 = 0,
              fifth_argument_value = 4;

constexpr Address number_format = 0x801097F0;

/// Callers pass their record, which it does not read.
Answer progress_number_text() {
    constexpr Frame frame{64, 56, ra};
    constexpr LocalTable<char> text{24};  // 32 bytes
    constexpr Local<u32> fifth_argument{16};

    ROUTINE(0x801124AC, 9) {
        frame.open();
        CALL(resident_print_to_buffer(text, number_format, progress_800BF9CA + 1), 0x801124D0, 7);
        fifth_argument = fifth_argument_value;
        CALL(resident_80079374(resident_80079374_a0, resident_80079374_a1, resident_80079374_a2, text), 0x801124EC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801124AC, progress_number_text());
