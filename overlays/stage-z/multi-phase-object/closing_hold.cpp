// The closing hold phase: a 20-frame wait with the record at 0x800E8008 on the object, a count of the game-wide word,
// a move of progress byte 0x800BF9C9 from 63 to 255, and a final step that may release the object gate.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

enum Step : u8 { setting_up_hold, holding_still, finishing, done_with };

struct HoldObject : PhaseObject {};

constexpr int hold_frames = 20, call_when_left = 16, end_call = 16, end_call_second = 3;
constexpr u8 value_63 = 63, value_255 = 255;  // values of progress_800BF9C9

constexpr Ref<HoldObject> self{s0};

Answer closing_hold_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, left{v0}, byte_9C3{v1};

    ROUTINE(0x80125A20, 8) {
        frame.open();
        self = a0, a3 = 1;
        if ((step = self->sub_state()) != holding_still) {
            RUN(0x80125A40, 0x80125A64, section::pass_tree_of_three(step));
            SELECT(step)
            WHEN(setting_up_hold) {
                BLOCK(0x80125A6C, 5);
                self->sub_state() = a3;
                CALL(resident_80077C40(self, stage_z_motion_table, 0, a3), 0x80125A80, 3);
                self->angle_58() = 0;
                self->hold_left() = hold_frames;
                goto hold;
            }
            WHEN(finishing) {
                BLOCK(0x80125B50, 9);
                self->sub_state() = done_with;
                record_800E8008->byte_64() = 0;
                if (progress_800BF9C9 == value_255) goto epilogue;
                BLOCK(0x80125B74, 5);
                byte_9C3 = progress_800BF9C3;
                progress_800BF841 = 0;
                if (byte_9C3 & 0x80) goto release_gate;
                BLOCK(0x80125B88, 2);
                if (byte_9C3) goto epilogue;
            release_gate:
                BLOCK(0x80125B90, 1);
                object_gate_byte = 0;
            }
            goto epilogue;
        }
    hold:
        BLOCK(0x80125A8C, 8);
        if ((left = s16(--self->hold_left())) == 0) {
            BLOCK(0x80125AAC, 15);
            ++self->sub_state();
            frame_shortening = frame_shortening + 1;
            if (progress_800BF9C9 == value_63) {
                BLOCK(0x80125AE8, 3);
                progress_800BF9C9 = value_255;
            }
        } else {
            BLOCK(0x80125AF4, 2);
            if (left == call_when_left) {
                BLOCK(0x80125AFC, 4);
                CALL(resident_80074590(end_call, end_call_second, 0), 0x80125B0C, 1);
            }
        }
        JOIN(0x80125B10, 16);
        keep_record_800E8008_on(self);

    epilogue:
        BLOCK(0x80125B94, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80125A20, stage_z::phase_object::closing_hold_body());
