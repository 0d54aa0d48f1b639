// The breakable block's set-up: its companion, its resident set-ups, its extents, its place on the ground, and its
// first state.
#include "game/stage_objects.h"
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

constexpr Routine spawn_attached_object{0x80133E8C};
constexpr int set_up_argument = 12, set_up_id = 36, kind_24_set_up_id = 34;
constexpr u32 companion_kinds = 31;    // kinds 1 to 31 may have one
constexpr u16 delayed_end_bit = 0x20;  // of progress_800BFE56: the block takes state 4

constexpr Ref<SlidingBlock> self{s0};

Answer set_up_breakable_block() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int kind{s1}, one{s2}, answer{v0};

    ROUTINE(0x8012A0C8, 14) {
        frame.open();
        self = a0;
        one = 1;
        kind = self->variant() & BlockVariant::kind_mask;
        self->parent() = nullptr;
        if (word(kind - 1) < companion_kinds) {
            BLOCK(0x8012A100, 2);
            CALL(spawn_attached_object(self, kind), 0x8012A108, 2);
            self->parent() = Ptr<Actor>{word(answer)};
            if (!answer) {
                BLOCK(0x8012A110, 4);
                kind = 0;
                self->variant() = self->variant() & ~BlockVariant::kind_mask;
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
        a0 = self, a1 = set_up_argument;
        CALL(resident_80051B70(), 0x8012A148, 2);
        if (answer) goto exit;
        BLOCK(0x8012A150, 12);
        self->flags() = one;
        set_extents(self, 160, 320, 160, 320);
        self->half_58() = 0;
        self->half_54() = 0;
        self->speed() = 0;  // in the call's delay slot
        CALL(resident_8004766C(self), 0x8012A180, 2);
        if (!answer) goto exit;
        BLOCK(0x8012A188, 2);
        CALL(resident_80049760(self), 0x8012A190, 8);
        self->ground_angle() = 0;
        self->byte_BE() = 0;
        self->ground_reference() = scratch_1F8001A0;
        CALL(resident_8004130C(self, 0), 0x8012A1B0, 3);
        self->landing() = 0;
        CALL(settle_block_on_ground(self), 0x8012A1BC, 2);
        if (answer) {
            BLOCK(0x8012A1C4, 4);
            const u16 ground_angle = scratch_1F8001A2;  // one angle for both
            self->ground_angle() = ground_angle;
            self->half_58() = ground_angle;
        }
        JOIN(0x8012A1D4, 2);
        CALL(resident_800517F8(self), 0x8012A1DC, 11);
        self->fall() = 0;
        self->slide_flags() = 0;
        self->landing() = 0;
        self->damage_taken() = 0;
        self->started_active() = 0;
        if (progress_800BFE56 & delayed_end_bit) {
            BLOCK(0x8012A208, 2);
            if (kind != kind_24) {
                BLOCK(0x8012A218, 4);
                self->main_state() = BlockMainState::delayed_end;
                goto exit;
            }
            JOIN(0x8012A210, 2);
            self->started_active() = one;
        }
        BLOCK(0x8012A228, 1);
        self->main_state() = one;
    exit:
        JOIN(0x8012A22C, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012A0C8, set_up_breakable_block());
