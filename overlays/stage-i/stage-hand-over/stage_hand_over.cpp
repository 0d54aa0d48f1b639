// The stage hand-over sequence: the byte 0x800BF818 of progress_flags, then the byte 0x800BF80F, each raised and
// waited for until something else clears it, and then the game handed on: the mode level +0x4C and the half +0x4E of
// the mode record, the flag byte and the progress byte 0x800BF871 set, and the counter 0x800BFA26 cleared.
#include "game/game.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_i::stage_hand_over {
namespace {

struct HandOverRecord : Record {
    FIELD(u8, sequence_step, 0x07)
};

/// The sequence step: 0, 1 and 2, then 3 when done.
enum : u8 { step_0, step_1, step_2, step_done };

/// What the hand-over stores in the mode level +0x4C and the half +0x4E, and the values of the flag byte and the
/// progress byte 0x800BF871.
constexpr u16 mode_level_value = 6, value_4E = 0;
constexpr u8 raised_80F = 2, flag_byte_128 = 128, byte_871_value = 4;
/// progress_800BF850 is 2 while progress_800BF8FA is 255, else 1.
constexpr u8 byte_8FA_255 = 255;
constexpr s32 word_850_at_255 = 2;
/// Bases of the flag stores, as the code keeps them in a0.
constexpr Address step_0_base = progress_flags;

/// a0: the record. 1 on the call that hands the game on, else 0.
Answer hand_over() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HandOverRecord> self{a0};
    // s0 keeps the 1 that is stored in +7 at step 0, in 0x800BF818, in progress_800BF850 while progress_800BF8FA is
    // not 255 and in 0x800BF880.
    constexpr Int step{v1}, one{s0};

    ROUTINE(0x80113C50, 8) {
        frame.open();
        one = 1;
        step = self->sequence_step();
        if (step == step_1) goto await_818;
        BLOCK(0x80113C70, 2);
        if (s32(step) < 2) goto raise;
        BLOCK(0x80113C78, 3);
        v0 = 0;
        if (step == step_2) goto await_80F;
        BLOCK(0x80113C84, 2);
        goto epilogue;

    raise:
        BLOCK(0x80113C8C, 4);
        self->sequence_step() = u8(one);
        CALL(resident_80042310(), 0x80113C9C, 10);
        a0 = step_0_base;
        object_gate_byte = object_gate_2;
        progress_800BF818 = u8(one);
        if (progress_800BF8FA != byte_8FA_255) goto not_255;
        BLOCK(0x80113CC4, 4);
        progress_800BF850 = word_850_at_255;
        v0 = 0;
        goto epilogue;
    not_255:
        BLOCK(0x80113CD4, 3);
        progress_800BF850 = s32(one);
        v0 = 0;
        goto epilogue;

    await_818:
        BLOCK(0x80113CE0, 4);
        v0 = 0;
        if (progress_800BF818 != 0) goto epilogue;
        BLOCK(0x80113CF0, 6);
        self->sequence_step() = step_2;
        progress_800BF80F = raised_80F;
        v0 = 0;
        goto epilogue;

    await_80F:
        BLOCK(0x80113D08, 5);
        v0 = 0;
        if (progress_800BF80F != 0) goto epilogue;
        BLOCK(0x80113D1C, 20);
        self->sequence_step() = step_done;
        a0 = area_number.address;
        item_count = 0;
        {
            Ptr<ModeRecord> mode = mode_record_ptr;
            mode->mode_level_4C() = mode_level_value;
            mode->half_4E() = value_4E;
        }
        outcome_flag_byte = flag_byte_128;
        progress_800BF871 = byte_871_value;
        progress_800BF880 = u8(one);
        half_16E_copy = u16(main_actor->half_16E());
        v0 = one;

    epilogue:
        JOIN(0x80113D6C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::stage_hand_over

BODY(stage_i, func_80113C50, stage_i::stage_hand_over::hand_over());
