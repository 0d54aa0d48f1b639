// The end check on a record's pending code in +0x6A, while object_gate_byte and the progress byte 0x800BF80D are 0:
// a pending code is consumed, and code 0x700 sets the record's state bytes.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-h/objects.h"

namespace stage_h::list_contacts {
namespace {

/// The code that sets the state bytes, and the values that it gives +0x00, +0x04 and +0x05.
constexpr u16 code_0x700 = 0x0700;
constexpr u8 kind_active_value = 3, main_state_value = 2, state_value = 5;

/// a0: the record. Leaves a1 at the base of the progress cells once object_gate_byte is 0.
Answer check_pending_end() {
    constexpr Ref<MainActor> record{a0};  // any record: MainActor is the declaration that names its +0x6A
    constexpr Int code{v1};

    STORES(0x8010AD24, 0x8010AD2C, 0x8010AD34, 0x8010AD3C, 0x8010AD44, 0x8010AD48, 0x8010AD4C);
    ROUTINE(0x8010ACE4, 5) {
        {
            const bool gate_set = object_gate_byte != 0;
            v0 = progress_page;
            if (gate_set) goto finish;
        }
        BLOCK(0x8010ACF8, 5);
        a1 = progress_flags;
        v0 = s32(progress_800BF80D);
        if (v0 != 0) goto finish;
        BLOCK(0x8010AD0C, 6);
        v0 = record->pending_code();
        code = v0 & pending_code_bits;
        {
            const bool pending = v0 & code_pending_bit;
            v0 = code_0x700;
            if (!pending) goto finish;
        }
        BLOCK(0x8010AD24, 3);
        record->pending_code() = 0;
        progress_800BF81E = 0;
        if (code != v0) goto finish;
        BLOCK(0x8010AD30, 8);
        record->kind_active_byte() = kind_active_value;
        record->main_state() = main_state_value;
        record->state() = state_value;
        record->sub_state() = 0;
        record->state_byte_07() = 0;
    finish:
        BLOCK(0x8010AD50, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_h::list_contacts

BODY(stage_h, func_8010ACE4, stage_h::list_contacts::check_pending_end());
BODY(stage_o, func_8010BA30, stage_h::list_contacts::check_pending_end());
