// The breakable block's set-up: its companion, its resident set-ups, its extents, its place on the ground, and its
// first state.
#include "game/stage_objects.h"
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

// Prepares a block record and picks the state it goes on to: active, or the delayed end when a
// progress bit is set and the kind is not 24. Two of the resident calls can end it early, before a
// state is chosen. The extents, tilt, ground reference and landing flags are written ahead of the
// ground settling, which reads them, and the landing flags it leaves are cleared afterwards.
constexpr Routine spawn_attached_object{0x80133E8C};  // stage Z: it answers "the companion record"
constexpr int set_up_argument = 12, set_up_id = 36, kind_24_set_up_id = 34;
constexpr u32 companion_kinds = 31;    // kinds 1 to 31 may have one
constexpr u16 delayed_end_bit = 0x20;  // of progress_800BFE56: the block takes state 4

constexpr Ref<BlockRecord> record{s0};

Answer set_up_breakable_block() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int kind{s1}, one{s2}, answer{v0};

    ROUTINE(0x8012A0C8, 14) {
        frame.open();
        record = a0;
        one = 1;
        kind = record->kind_byte() & KindByte::kind_mask;
        record->companion_record() = nullptr;
        // The mask limits the kind to 0 to 31 and kind 0 wraps round in the subtraction, so 0 is
        // the one kind that asks for no companion.
        if (word(kind - 1) < companion_kinds) {
            BLOCK(0x8012A100, 2);
            CALL(spawn_attached_object(record, kind), 0x8012A108, 2);
            record->companion_record() = Ptr<Actor>{word(answer)};
            if (!answer) {
                BLOCK(0x8012A110, 4);
                kind = 0;
                // Only the kind bits go and the flags stay: 0x98, which is no_slide with kind 24,
                // becomes 0x80. The local kind is zeroed too, so the later tests no longer take
                // the block for kind 24.
                record->kind_byte() = record->kind_byte() & ~KindByte::kind_mask;
            }
        }
        JOIN(0x8012A120, 3);
        if (kind == kind_24) {
            BLOCK(0x8012A12C, 3);
            a2 = kind_24_set_up_id;
            goto first_set_up;
        }
        BLOCK(0x8012A138, 2);
        a2 = set_up_id;
    first_set_up:
        JOIN(0x8012A140, 2);
        a0 = record, a1 = set_up_argument;
        CALL(resident_80051B70(), 0x8012A148, 2);
        // The two checks have opposite senses: a nonzero answer ends the set-up here, a zero
        // answer ends it after resident_8004766C.
        if (answer) goto exit;
        BLOCK(0x8012A150, 12);
        record->kind_active_byte() = one;
        set_extents(record, 160, 320, 160, 320);
        record->half_58() = 0;
        record->half_54() = 0;
        record->speed() = 0;  // in the call's delay slot
        CALL(resident_8004766C(record), 0x8012A180, 2);
        if (!answer) goto exit;
        BLOCK(0x8012A188, 2);
        CALL(resident_80049760(record), 0x8012A190, 8);
        record->tilt() = 0;
        record->byte_BE() = 0;
        record->ground_reference() = scratch_1F8001A0;
        CALL(resident_8004130C(record, 0), 0x8012A1B0, 3);
        record->landing() = 0;
        CALL(settle_block_on_ground(record), 0x8012A1BC, 2);
        // The speed was set to 0 above, below the 768 from which the settling takes the tilt from
        // the ground itself, so the set-up copies the angle for a block that has landed.
        if (answer) {
            BLOCK(0x8012A1C4, 4);
            const u16 ground_angle = scratch_1F8001A2;  // one angle for both
            record->tilt() = ground_angle;
            record->half_58() = ground_angle;
        }
        JOIN(0x8012A1D4, 2);
        CALL(resident_800517F8(record), 0x8012A1DC, 11);
        record->fall_accumulator() = 0;
        record->slide_flags() = 0;
        record->landing() = 0;
        record->damage_total() = 0;
        record->half_66() = 0;
        if (progress_800BFE56 & delayed_end_bit) {
            BLOCK(0x8012A208, 2);
            if (kind != kind_24) {
                BLOCK(0x8012A218, 4);
                record->main_state() = BlockMainState::delayed_end;
                goto exit;
            }
            JOIN(0x8012A210, 2);
            record->half_66() = one;
        }
        BLOCK(0x8012A228, 1);
        // This write, like the delayed_end one above, replaces a breaking state that the settling
        // may have set.
        record->main_state() = one;
    exit:
        JOIN(0x8012A22C, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012A0C8, set_up_breakable_block());
